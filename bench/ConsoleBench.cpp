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

#include <cstdio>

namespace bench {

namespace {

FormPaints* consolePaints = nullptr;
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
    const int paintsBefore = consolePaints->Count();
    tst::Seams().modal.Expect(QStringLiteral("frmLPPlant"), [paintsBefore](QDialog& console) {
        if (!consolePaints->WaitForMoreThan(paintsBefore))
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
    // Whichever instance of the console is loaded.
    FormPaints paints([]() -> const QObject* { return frmLPPlant.IsLoaded() ? &frmLPPlant.Get() : nullptr; });
    consolePaints = &paints;
    unpainted = 0;
    bool met = Compare("console reopen to its first paint (in node steps)", 3.0, 100, {CloseBox, ReopenTheConsole},
                       NodeStepSide());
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
