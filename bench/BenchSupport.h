#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

// What the benchmarks share: a copy of the game folder as the build made it (full-size pictures), the doubles for
// the outside world, and the one way every goal is measured: the thing measured and its yardstick timed in turns,
// round after round, and the median of their ratios printed against the goal.
namespace bench {

// The program in the copied game folder with a new game under way, its window not shown.
void FreshProcess();

// Puts the player at a node with its area's location file read.
void PlaceAt(int16_t world, int16_t position, int16_t heading);

// A copy of a game-folder picture (relative to the program folder, "hallo\\firsto5a.CRJ") with its opening
// repaired, in a scratch folder: the file as the game has it while it decodes it.
QString RepairedPictureCopy(const QString& relativePath);

// One decode of a picture file, as plainly as Qt does it: the yardstick of every picture load.
QPixmap DecodePicture(const QString& path);

// Counts the paints a form's own window receives, whichever instance of the form is loaded at the time, from its
// making to its end.
class FormPaints final : public QObject {
public:
    // `window` is the form's window while it is loaded, nullptr otherwise.
    explicit FormPaints(std::function<const QObject*()> window);
    ~FormPaints() override;
    FormPaints(const FormPaints&) = delete;
    FormPaints& operator=(const FormPaints&) = delete;

    int Count() const { return count_; }
    // Waits as a modal loop does, asleep until the window system has something for the process, which on a busy
    // machine may take a while, until the window has received more than `before` paints or ten seconds have passed;
    // answers whether it has.
    bool WaitForMoreThan(int before);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<const QObject*()> window_;
    int count_ = 0;
    std::function<void()> painted_;  // called at each paint while a wait runs
};

// A top-level window of the main window's size that paints one picture opaquely: the yardstick of a repaint.
class PictureWindow final : public QWidget {
public:
    PictureWindow();
    void SetPicture(const QPixmap& picture) { picture_ = picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// One side of a comparison: `prepare` runs before each timed `run`, untimed.
struct Side {
    std::function<void()> prepare;
    std::function<void()> run;
};

// Times `measured` and `yardstick` alternately (A B A B ...), `rounds` times each after a few untimed rounds, as
// CPU time of this thread, and prints one line:
//   <measure>: <ratio> (p10 <a>, p90 <b>; goal <= <g>) pass|FAIL
// where the ratio is the median of the rounds' ratios. True when the goal is met.
bool Compare(const std::string& measure, double goal, int rounds, const Side& measured, const Side& yardstick);

// The goals, one line each.
bool WholeTurn();
bool NodeStepWithRepaint();
bool ConsoleReopen();
bool ManySavedGames();

// A step ahead as the game makes it, from a fixed node: the yardstick of the console's reopening, and the thing
// measured against a decode and a paint.
Side NodeStepSide();
// The picture that step shows.
inline constexpr const char* kStepPicture = "hallo\\firsto8a.CRJ";

}  // namespace bench
