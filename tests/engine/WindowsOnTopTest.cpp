#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "platform/widgets/QtModalShow.h"
#include "tests/support/GameFixture.h"
#include "tests/support/XServer.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/ProcessState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr const char* kChildVariable = "TESSARINE_WINDOWS_ON_TOP_CHECK";
const QRgb kMainWindowColour = qRgb(255, 0, 0);
// How long a window may take to come up, be drawn or take the keyboard on a busy machine.
constexpr int kPatienceMs = 20000;

QRgb ScreenCentre()
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return screen.pixel(screen.width() / 2, screen.height() / 2);
}

TEST(WindowsOnTop, WithoutAWindowManagerTheMovieWindowShownAgainComesUpAboveTheMainWindowWithTheKeyboard)
{
    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        // Again in a child process on an X server of its own, where no window manager runs.
        tst::RerunOnOwnDisplay(kChildVariable);
        return;
    }
    ResetProcessState();
    vb::QtModalShow modal;
    vb::ModalShowService* const previousModal = vb::ModalShows::Install(&modal);

    // The start-up logo makes the movie window before the main window shows.
    QTimer::singleShot(200, frmSequence.operator->(), [] { frmSequence->hide(); });
    vb::ShowModal(*frmSequence);

    // The main window covers the screen in a colour of its own.
    QPixmap red(1024, 768);
    red.fill(QColor::fromRgb(kMainWindowColour));
    frmMain->SetPicture(red);
    frmMain->setGeometry(0, 0, 1024, 768);
    frmMain->show();
    frmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return ScreenCentre() == kMainWindowColour; }, kPatienceMs))
        << "the main window is on screen";

    // Now the introduction: the same movie window again. While it is up, it is looked at until it covers the
    // main window with the keyboard, or until the patience runs out; then it closes.
    QRgb centre = kMainWindowColour;
    bool keyboard = false;
    QTimer look;
    QElapsedTimer looking;
    QObject::connect(&look, &QTimer::timeout, frmSequence.operator->(), [&] {
        centre = ScreenCentre();
        keyboard = QApplication::activeWindow() == frmSequence.operator->();
        if ((centre != kMainWindowColour && keyboard) || looking.elapsed() > kPatienceMs)
            frmSequence->hide();
    });
    looking.start();
    look.start(20);
    vb::ShowModal(*frmSequence);
    look.stop();

    EXPECT_NE(centre, kMainWindowColour) << "the movie window is under the main window";
    EXPECT_TRUE(keyboard) << "the movie window does not have the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == frmMain.operator->(); }, kPatienceMs))
        << "the keyboard goes back to the main window";

    frmMain->hide();
    ResetProcessState();
    vb::ModalShows::Install(previousModal);
}

}  // namespace
