#include "engine/ModGlobal.h"
#include "mainwindow/FrmMain.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/ErrorModes.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vb::kAppTitle));

    vb::QtMessageBoxes messageBoxes;
    vb::QtModalShow modalShow;
    vb::RealProcess process;
    vb::LinearRandom random;
    vb::SystemClock clock;
    vb::MessageBoxes::Install(&messageBoxes);
    vb::ModalShows::Install(&modalShow);
    vb::Process::Install(&process);
    vb::RandomNumbers::Install(&random);
    vb::Clocks::Install(&clock);

    // The game opens straight onto the crater: the start-up window and the main menu come later.
    vb::RunHandler(QStringLiteral("frmMain.Form_Load"), [] {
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
