// The plant console, the largest of the desk consoles, opened again after the player closed it with its close box,
// which unloads it: the form is built anew, loads its desk picture, paints its settings from the game and shows.
// Against a node step.
#include "bench/BenchSupport.h"

#include "windows/mainwindow/FrmMain.h"
#include "windows/plant/FrmLPPlant.h"

#include <QApplication>

namespace bench {

namespace {

// The close box unloads the console; its window goes once the events that follow have run.
void CloseBox()
{
    if (frmLPPlant.IsLoaded())
        frmLPPlant->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// What the plant's hot spot does, up to the console's first paint.
void ReopenTheConsole()
{
    frmLPPlant->SetupForm();
    frmLPPlant->show();
    frmLPPlant->repaint();
}

}  // namespace

bool ConsoleReopen()
{
    FreshProcess();
    frmMain->show();
    const bool met = Compare("console reopen (in node steps)", 3.0, 100, {CloseBox, ReopenTheConsole}, NodeStepSide());
    CloseBox();
    frmMain->hide();
    return met;
}

}  // namespace bench
