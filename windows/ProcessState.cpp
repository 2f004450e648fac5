#include "windows/ProcessState.h"

#include "engine/GameState.h"
#include "platform/widgets/VbForm.h"
#include "windows/mainwindow/FrmMain.h"

#include <QCoreApplication>
#include <QEvent>

void ResetProcessState()
{
    ResetModules();
    // The main window first, then every other loaded form in the order it was loaded.
    frmMain.Unload();
    vb::UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
