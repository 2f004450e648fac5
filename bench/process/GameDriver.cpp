#include "bench/process/GameDriver.h"

#include "bench/process/OnScreen.h"
#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "engine/Node.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace bench {

namespace {

constexpr const char* kRunVariable = "TESSARINE_BENCH_RUN";
// How long the menu stands before a new game: long enough for its music, when it plays, to have started.
constexpr int kMenuPauseMs = 1000;
// How often a move in progress is looked at.
constexpr int kMovePollMs = 10;

bool MovesUnderWay()
{
    return frmMain->tmrTurn->Enabled() || frmMain->tmrSlide->Enabled();
}

// Runs `then` once no move is under way.
void WhenStill(std::function<void()> then)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, then = std::move(then)] {
        if (MovesUnderWay())
            return;
        poll->deleteLater();
        then();
    });
    poll->start(kMovePollMs);
}

engine::Node Standing()
{
    return {modGlobal.intWorld, modGlobal.intPosition, modGlobal.intFacing};
}

// The clicks that changed the node or the heading: a step ahead where there is no way on goes nowhere.
int movesMade = 0;

// Turns and steps, as a player walks: two turns to the right, then a step ahead.
void MakeMoves(int left)
{
    // Ended rather than quit: quitting closes the main window first, which asks the player whether to leave.
    if (left == 0) {
        std::printf("moved %d\n", movesMade);
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return;
    }
    const engine::Node before = Standing();
    if (left % 3 == 0)
        frmMain->imgAhead_Click();
    else
        frmMain->imgRight_Click();
    WhenStill([left, before] {
        if (Standing() != before)
            ++movesMade;
        MakeMoves(left - 1);
    });
}

void Say(const char* word)
{
    std::puts(word);
    std::fflush(stdout);
}

void Run(const QString& run)
{
    if (run == QLatin1String("menu")) {
        EndOnceOnScreen(*frmMain->lblMenu(0)->window());
    } else if (run == QLatin1String("sound")) {
        modSounds.Play_Click1();
        Say("ready");
    } else if (run == QLatin1String("node")) {
        frmMain->lblMenu_Click(0);
        WhenStill([] {
            modSounds.Play_Click1();
            Say(vb::IsVisible(*frmMain->imgLeft) ? "ready" : "failed");
        });
    } else if (run.startsWith(QLatin1String("moves="))) {
        const int moves = run.mid(6).toInt();
        QTimer::singleShot(kMenuPauseMs, qApp, [moves] {
            frmMain->lblMenu_Click(0);
            WhenStill([moves] { MakeMoves(moves); });
        });
    } else {
        std::fprintf(stderr, "%s: unknown run \"%s\"\n", kRunVariable, qPrintable(run));
        QCoreApplication::exit(2);
    }
}

// Waits for the first paint of the main menu's first item, and runs once that paint is done.
class MenuPainted final : public QObject {
public:
    explicit MenuPainted(QString run) : QObject(qApp), run_(std::move(run)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && frmMain.IsLoaded() && watched == frmMain->lblMenu(0)) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [run = run_] { Run(run); });
            deleteLater();
        }
        return false;
    }

private:
    QString run_;
};

}  // namespace

void StartGameDriver()
{
    if (!qEnvironmentVariableIsSet(kRunVariable))
        return;
    qApp->installEventFilter(new MenuPainted(qEnvironmentVariable(kRunVariable)));
}

}  // namespace bench
