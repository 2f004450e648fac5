#include "engine/ModGlobal.h"
#include "mainwindow/FrmMain.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/DisplayModes.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/QtMedia.h"
#include "platform/Random.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vb::kAppTitle));

    vb::QtMessageBoxes messageBoxes;
    vb::QtModalShow modalShow;
    vb::RealProcess process;
    vb::LinearRandom random;
    vb::SystemClock clock;
    vb::QtMedia media;
    vb::MessageBoxes::Install(&messageBoxes);
    vb::ModalShows::Install(&modalShow);
    vb::Process::Install(&process);
    vb::RandomNumbers::Install(&random);
    vb::Clocks::Install(&clock);
    vb::Media::Install(&media);
    // Before any window: the layer chooses how the display is switched on this machine.
    const std::unique_ptr<vb::DisplayModeService> display = vb::OpenDisplayModes(1024, 768);
    vb::DisplayModes::Install(display.get());

    // The game opens straight onto the crater: the start-up window and the main menu come later.
    vb::RunHandler(QStringLiteral("frmMain.Form_Load"), [] {
        if (vb::FileExists(vb::AppPath() + QStringLiteral("settings.ini"))) {
            modGlobal.LoadINIFIle();
        } else {
            modGlobal.SetDefaultSettings();
            modGlobal.WriteINIFile();
        }
        modGlobal.ApplyStartValues();
        for (vb::VbLabel* label : frmMain->lblMenu)
            vb::SetVisible(*label, false);
        for (vb::VbLabel* label : frmMain->lblText)
            vb::SetVisible(*label, false);
        frmMain->show();
        modGlobal.StartTheGame();
    });
    return QApplication::exec();
}
