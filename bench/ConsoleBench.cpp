// The plant console, the largest of the desk consoles, opened again after the player closed it with its close box,
// which unloads it: the form is built anew, loads its desk picture, paints its settings from the game and shows,
// up to its first paint. Against a node step.
#include "bench/BenchSupport.h"

#include "platform/ModalShow.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/plant/FrmLPPlant.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace bench {

namespace {

// Counts the paints the console's own window receives, whichever instance of the form is loaded.
class ConsolePaints final : public QObject {
public:
    int count = 0;
    std::function<void()> painted;  // called at each of them

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && frmLPPlant.IsLoaded() && watched == &frmLPPlant.Get()) {
            ++count;
            if (painted)
                painted();
        }
        return false;
    }
};

ConsolePaints* consolePaints = nullptr;
// Reopenings whose paint never came.
int unpainted = 0;

// The close box unloads the console; its window goes once the events that follow have run.
void CloseBox()
{
    if (frmLPPlant.IsLoaded())
        frmLPPlant->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// What the plant's hot spot does: the console readies itself for the visit and shows modally; the player closes it
// once it has painted.
void ReopenTheConsole()
{
    const int paintsBefore = consolePaints->count;
    tst::Seams().modal.Expect(QStringLiteral("frmLPPlant"), [paintsBefore](QDialog& console) {
        // Waits as the modal loop does, asleep until the window system has something for it, which on a busy
        // machine may take a while; the paint ends the wait once it is done.
        if (consolePaints->count == paintsBefore) {
            QEventLoop loop;
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            consolePaints->painted = [&loop] { loop.quit(); };
            loop.exec();
            consolePaints->painted = nullptr;
        }
        if (consolePaints->count == paintsBefore)
            ++unpainted;
        console.hide();
    });
    frmLPPlant->PrepareForVisit();
    vb::ShowModal(*frmLPPlant);
}

}  // namespace

bool ConsoleReopen()
{
    FreshProcess();
    frmMain->show();
    ConsolePaints paints;
    consolePaints = &paints;
    unpainted = 0;
    qApp->installEventFilter(&paints);
    bool met = Compare("console reopen to its first paint (in node steps)", 3.0, 100, {CloseBox, ReopenTheConsole},
                       NodeStepSide());
    qApp->removeEventFilter(&paints);
    consolePaints = nullptr;
    if (unpainted > 0) {
        std::printf("console reopen: %d of the reopenings never painted FAIL\n", unpainted);
        met = false;
    }
    CloseBox();
    frmMain->hide();
    return met;
}

}  // namespace bench
