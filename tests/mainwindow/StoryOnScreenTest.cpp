// The story pages and endings on a real X display: their texts inside the window and readable, a click back to
// the menu; and the elevator panel above the main window with the keyboard. The check runs in a child process of
// this test executable on an Xvfb display of its own; with TESSARINE_SCREENSHOTS set to a folder, it leaves a
// screenshot of each page there.
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/QtModalShow.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "tests/support/XServer.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/panels/FrmElevatorPanel.h"
#include "windows/ProcessState.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr const char* kChildVariable = "TESSARINE_STORY_ON_SCREEN_CHECK";

FrmMain& Main()
{
    return *frmMain;
}

// How long a page may take to be drawn on a busy machine.
constexpr int kPatienceMs = 20000;

// Whether the screen shows text inside the label's rectangle.
bool ShowsText(const QImage& screen, const vb::VbLabel& label)
{
    const QRect onScreen(label.mapToGlobal(QPoint(0, 0)), label.size());
    int bright = 0;
    for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
        for (int x = onScreen.left(); x <= onScreen.right(); ++x)
            bright += screen.pixelColor(x, y).lightness() > 160;
    return bright > 20;
}

// The whole X screen as a person sees it, once the labels `drawn` show there (or the patience has run out); saved
// under `name` when screenshots are asked for.
QImage Screen(const char* name, std::initializer_list<const vb::VbLabel*> drawn)
{
    Main().repaint();
    QImage shot;
    // Whether they came within the patience is for the caller's checks of the screen to tell.
    (void)QTest::qWaitFor(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return std::all_of(drawn.begin(), drawn.end(),
                               [&](const vb::VbLabel* label) { return ShowsText(shot, *label); });
        },
        kPatienceMs);
    const QString folder = qEnvironmentVariable("TESSARINE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    return shot;
}

// A label of the story is readable when its whole text fits its rectangle, the rectangle lies inside the window
// and the screen shows text there.
void ExpectReadable(const QImage& screen, const vb::VbLabel& label)
{
    SCOPED_TRACE(label.objectName().toStdString());
    EXPECT_TRUE(vb::IsVisible(label));
    EXPECT_TRUE(Main().rect().contains(label.geometry()));
    EXPECT_LE(label.heightForWidth(label.width()), label.height()) << "the text runs out of its label";
    EXPECT_TRUE(ShowsText(screen, label)) << "no text to be seen";
}

void ShowTheWindow()
{
    Main().move(0, 0);
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
}

void RunTheChecks()
{
    const TempGameFolder folder;
    ResetProcessState();
    vb::SetGameFolder(folder.path());
    vb::InstallGameFonts(folder.file(QStringLiteral("fonts")));
    vb::SubstituteFreeFonts();
    modGlobal.ApplyStartValues();
    ShowTheWindow();

    // The text introduction's three pages.
    frmMain->ShowMainMenu();
    modGlobal.blnPlayIntro = false;
    modGlobal.blnOldIntro = true;
    QTest::mouseClick(Main().lblMenu(0), Qt::LeftButton);
    const QImage titlePage = Screen("intro-0", {Main().lblIntro(0), Main().lblNext});
    ExpectReadable(titlePage, *Main().lblIntro(0));
    ExpectReadable(titlePage, *Main().lblNext);
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& window) { window.hide(); });
    QTest::mouseClick(Main().lblNext, Qt::LeftButton);
    Main().tmrVideo_Timer();
    const QImage firstPage = Screen("intro-1", {Main().lblIntro(1), Main().lblIntro(2), Main().lblIntro(3)});
    for (int i = 1; i <= 3; ++i)
        ExpectReadable(firstPage, *Main().lblIntro(i));
    QTest::mouseClick(Main().lblNext, Qt::LeftButton);
    const QImage secondPage =
        Screen("intro-2", {Main().lblIntro(4), Main().lblIntro(5), Main().lblIntro(6), Main().lblStart});
    for (int i = 4; i <= 6; ++i)
        ExpectReadable(secondPage, *Main().lblIntro(i));
    ExpectReadable(secondPage, *Main().lblStart);
    QTest::mouseClick(Main().lblStart, Qt::LeftButton);
    EXPECT_FALSE(vb::IsVisible(*Main().imgIntro));
    modGlobal.blnOldIntro = false;

    // Departures by ship: the ordinary layout and the tall one.
    for (const int16_t ending : {int16_t{1}, int16_t{3}}) {
        SCOPED_TRACE(ending);
        frmMain->ShowMainMenu();
        Main().HideMainMenu();
        modTransition.ShowDecoration(Main(), QStringLiteral("starfield.CRJ"));
        modGlobal.blnGameInProgress = true;
        modGlobal.MoveTo({1, 1, 3});
        modText.intEnding = ending;
        Main().ContinueAfterMovie(FrmMain::Continuation::ShipDeparture);
        Main().tmrVideo_Timer();
        const QImage page = Screen(ending == 1 ? "ship-ending-1" : "ship-ending-3",
                                   {Main().lblEnding, Main().lblTheEnd(0), Main().lblTheEnd(1)});
        for (const vb::VbLabel* label : {Main().lblEnding, Main().lblTheEnd(0), Main().lblTheEnd(1)})
            ExpectReadable(page, *label);

        QTest::mouseClick(Main().lblTheEnd(1), Qt::LeftButton);
        const QImage menu = Screen(ending == 1 ? "ship-ending-1-menu" : "ship-ending-3-menu", {Main().lblMenu(0)});
        EXPECT_TRUE(vb::IsVisible(*Main().lblMenu(0)));
        EXPECT_FALSE(vb::IsVisible(*Main().lblEnding));
        EXPECT_FALSE(vb::IsVisible(*Main().lblMenu(1))) << "no way back under the ending";
        ExpectReadable(menu, *Main().lblMenu(0));
    }

    // Through the transporter with the text ending: two pages, then the menu.
    Main().HideMainMenu();
    modTransition.ShowDecoration(Main(), QStringLiteral("starfield.CRJ"));
    modGlobal.blnGameInProgress = true;
    modGlobal.blnTransporterOn = true;
    modGlobal.blnOldGoodEnding = true;
    modGlobal.MoveTo({12, 3, 1});
    Main().ContinueAfterMovie(FrmMain::Continuation::TransportEnding);
    Main().tmrVideo_Timer();
    const QImage first = Screen("transport-text-ending-1",
                                {Main().lblTheEnd(2), Main().lblNext, Main().lblTheEnd(4), Main().lblTheEnd(5),
                                 Main().lblTheEnd(6), Main().lblTheEnd(7), Main().lblTheEnd(8), Main().lblTheEnd(9),
                                 Main().lblTheEnd(10)});
    ExpectReadable(first, *Main().lblTheEnd(2));
    ExpectReadable(first, *Main().lblNext);
    for (int i = 4; i <= 10; ++i)
        ExpectReadable(first, *Main().lblTheEnd(i));

    QTest::mouseClick(Main().lblNext, Qt::LeftButton);
    const QImage second = Screen("transport-text-ending-2", {Main().lblTheEnd(1), Main().lblTheEnd(2),
                                                               Main().lblTheEnd(3), Main().lblTheEnd(11),
                                                               Main().lblTheEnd(12), Main().lblTheEnd(13)});
    for (int i : {1, 2, 3, 11, 12, 13})
        ExpectReadable(second, *Main().lblTheEnd(i));

    QTest::mouseClick(Main().lblTheEnd(1), Qt::LeftButton);
    const QImage afterText = Screen("transport-text-ending-menu", {Main().lblMenu(10)});
    ExpectReadable(afterText, *Main().lblMenu(10));

    // Through the transporter with the movies: finale, credits, and the menu of a finished game.
    modGlobal.blnOldGoodEnding = false;
    modGlobal.blnGameInProgress = true;
    for (int movie = 0; movie < 2; ++movie)
        tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& window) { window.hide(); });
    Main().ContinueAfterMovie(FrmMain::Continuation::TransportEnding);
    Main().tmrVideo_Timer();
    const QImage menu = Screen("transport-ending-menu", {Main().lblMenu(10)});
    EXPECT_TRUE(vb::IsVisible(*Main().lblMenu(10)));
    EXPECT_FALSE(vb::IsVisible(*Main().lblMenu(1)));
    EXPECT_FALSE(vb::IsVisible(*Main().lblMenu(8)));
    ExpectReadable(menu, *Main().lblMenu(10));

    // The elevator panel over the main window, as the game shows it.
    vb::QtModalShow realModal;
    vb::ModalShowService* const scripted = vb::ModalShows::Install(&realModal);
    modGlobal.intElevatorPanel = 2;
    // While it is up, it is looked at until it is on top with the keyboard, or until the patience runs out.
    bool onTop = false;
    bool hasKeyboard = false;
    QTimer look;
    QElapsedTimer looking;
    QObject::connect(&look, &QTimer::timeout, [&] {
        FrmElevatorPanel& panel = *frmElevatorPanel;
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QPoint centre = panel.mapToGlobal(panel.rect().center());
        onTop = QGuiApplication::topLevelAt(centre) == panel.windowHandle() ||
                shot.pixelColor(panel.mapToGlobal(QPoint(2, 2))) != shot.pixelColor(QPoint(1023, 767));
        hasKeyboard = QGuiApplication::focusWindow() == panel.windowHandle();
        if ((onTop && hasKeyboard) || looking.elapsed() > kPatienceMs) {
            Screen("elevator-panel", {});
            panel.Hide();
        }
    });
    looking.start();
    look.start(20);
    vb::ShowModal(*frmElevatorPanel);
    look.stop();
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(hasKeyboard);
    vb::ModalShows::Install(scripted);

    ResetProcessState();
    vb::RemoveGameFonts();
}

TEST(StoryOnScreen, StoryTextsShowInsideTheWindowAClickReturnsToTheMenuAndThePanelComesUpOnTop)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        RunTheChecks();
        return;
    }

    tst::RerunOnOwnDisplay(kChildVariable);
}

}  // namespace
