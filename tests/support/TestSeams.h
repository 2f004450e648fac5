#pragma once

#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "platform/UrlOpening.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/MediaDouble.h"

#include <QDate>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QDialog;

// Doubles for every seam of the outside world. The test main installs one set and resets it before
// each test; after each test every expectation must have been met.
namespace tst {

struct ShownBox {
    QString text;
    vb::MsgStyle style;
};

// Answers message boxes from a script. A box that the test did not expect fails the test.
class ScriptedMessageBoxes final : public vb::MessageBoxService {
public:
    // The next box must have exactly this text and style; it is answered with `answer`.
    void Expect(const QString& text, vb::MsgStyle style, vb::MsgResult answer = vb::MsgResult::Ok);
    // Like Expect, for a box whose text starts with `prefix` (for long fixed texts).
    void ExpectStartingWith(const QString& prefix, vb::MsgStyle style, vb::MsgResult answer = vb::MsgResult::Ok);

    vb::MsgResult Show(const QString& text, vb::MsgStyle style) override;

    const std::vector<ShownBox>& Shown() const { return shown_; }
    void Reset();
    void VerifyAllShown();

private:
    struct Expected {
        QString text;
        bool prefixOnly;
        vb::MsgStyle style;
        vb::MsgResult answer;
    };
    std::deque<Expected> expected_;
    std::vector<ShownBox> shown_;
};

// Modal shows of forms: each expected show runs a script while the form is up; the script must hide
// the form, as the player would close it. An unexpected show fails the test.
class ScriptedModalShow final : public vb::ModalShowService {
public:
    using WhileShown = std::function<void(QDialog& form)>;
    // The next modal show must be of the form with this object name.
    void Expect(const QString& formName, WhileShown whileShown);

    void ShowModal(QDialog& form) override;

    const std::vector<QString>& Shown() const { return shown_; }
    void Reset();
    void VerifyAllShown();

private:
    std::deque<std::pair<QString, WhileShown>> expected_;
    std::vector<QString> shown_;
};

// Records the end of the process and stops the calling code by throwing vb::ProcessEnded.
class RecordingProcess final : public vb::ProcessService {
public:
    void EndProcess(int exitCode) override;
    std::optional<int> EndedWith() const { return endedWith_; }
    void Reset() { endedWith_.reset(); }

private:
    std::optional<int> endedWith_;
};

// Gives queued numbers first, then a fixed repeatable sequence.
class ScriptedRandom final : public vb::RandomSource {
public:
    void Queue(std::initializer_list<float> numbers) { queued_.insert(queued_.end(), numbers); }
    void Seed(double seed) override { seeds_.push_back(seed); }
    float Next() override;
    const std::vector<double>& Seeds() const { return seeds_; }
    void Reset();

private:
    std::deque<float> queued_;
    std::vector<double> seeds_;
    vb::LinearRandom fallback_;
};

class FixedClock final : public vb::ClockService {
public:
    QDate date = DefaultDate();
    double seconds = kDefaultSeconds;

    QDate Today() override { return date; }
    double SecondsSinceMidnight() override { return seconds; }
    void Reset();

private:
    static QDate DefaultDate() { return QDate(2024, 3, 15); }
    static constexpr double kDefaultSeconds = 43200.25;
};

// The mouse pointer stands where the test puts it (screen pixels).
class PlacedCursor final : public vb::CursorService {
public:
    QPoint position;

    QPoint Position() override { return position; }
    void Reset() { position = QPoint(); }
};

// Records every address handed to the desktop; answers as `succeeds` says.
class RecordingUrlOpening final : public vb::UrlOpeningService {
public:
    bool succeeds = true;

    bool OpenUrl(const QUrl& url) override;
    const std::vector<QUrl>& Opened() const { return opened_; }
    void Reset();

private:
    std::vector<QUrl> opened_;
};

struct TestSeams {
    ScriptedMessageBoxes boxes;
    ScriptedModalShow modal;
    RecordingProcess process;
    ScriptedRandom random;
    FixedClock clock;
    PlacedCursor cursor;
    ScriptedDisplay display;
    MediaDouble media;
    RecordingUrlOpening urls;
};

// The installed doubles; fresh for every test.
TestSeams& Seams();

// Installs the doubles and registers the per-test reset and verification with GoogleTest.
void InstallTestSeams();
// Installs the doubles alone, for a program that is not a GoogleTest run (the benchmarks).
void InstallDoubles();

}  // namespace tst
