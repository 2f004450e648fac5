#include "engine/ProgramIcon.h"
#include "platform/Allocator.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/DisplayModes.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "platform/UrlOpening.h"
#include "platform/widgets/QtMedia.h"
#include "platform/widgets/QtMessageBoxes.h"
#include "platform/widgets/QtModalShow.h"
#include "windows/mainwindow/FrmBlack.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/WindowViews.h"

#ifdef TESSARINE_BENCH_DRIVER
#include "bench/process/GameDriver.h"
#endif

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char** argv)
{
    // Before anything is allocated: every move decodes a picture of a few megabytes and frees the one before.
    vb::SetProcessAllocatorThresholds();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vb::kAppTitle));
    // Every window of the game, and the task list, show the game's own icon.
    QApplication::setWindowIcon(ProgramIcon());

    vb::QtMessageBoxes messageBoxes;
    vb::QtModalShow modalShow;
    vb::RealProcess process;
    vb::LinearRandom random;
    vb::SystemClock clock;
    vb::QtCursor cursor;
    vb::QtMedia media;
    vb::DesktopUrlOpening urlOpening;
    vb::MessageBoxes::Install(&messageBoxes);
    vb::ModalShows::Install(&modalShow);
    vb::Process::Install(&process);
    vb::RandomNumbers::Install(&random);
    vb::Clocks::Install(&clock);
    vb::Cursors::Install(&cursor);
    vb::Media::Install(&media);
    vb::UrlOpenings::Install(&urlOpening);
    InstallWindowViews();
    // Before any window: the layer chooses how the display is switched on this machine.
    const std::unique_ptr<vb::DisplayModeService> display = vb::OpenDisplayModes(1024, 768);
    vb::DisplayModes::Install(display.get());

    // The fonts the screens are drawn in, before any window asks for them.
    vb::InstallGameFonts(QDir(vb::GameFolder()).filePath(QStringLiteral("fonts")));
    vb::SubstituteFreeFonts();

    // The black start-up window opens the main window, whose start-up brings the game up to its main menu.
    frmBlack->show();
#ifdef TESSARINE_BENCH_DRIVER
    bench::StartGameDriver();
#endif
    // However the event loop ends (the bench driver ends it), the program leaves as the game's End does: a thread of
    // the sound may still wait inside the media framework for a sound server that hangs, and the libraries' teardown
    // at exit would race it.
    vb::End(QApplication::exec());
}
