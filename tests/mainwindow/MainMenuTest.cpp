/*
 * Google Test cases that drive the main window's menu through FrmMain's click, hover, close and
 * key handlers, then check which items and controls show, which dialogs and boxes come up, and how
 * the music and screen mode change. The fixture puts the default settings back with sounds on.
 * InGame builds a game under way at hall node (3, 5, 1) with its location file and picture loaded.
 * Box answers and modal-dialog callbacks are queued on tst::Seams() before the call that brings
 * them up; each callback runs while its dialog is shown, checks the state at that moment and hides
 * the form so the call can return.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmLoadGame.h"
#include "windows/frontend/FrmNewGame.h"
#include "windows/frontend/FrmOrrindel.h"
#include "windows/frontend/FrmSaveGame.h"
#include "windows/frontend/FrmSettings.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/ProcessState.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using vb::MsgResult;
using vb::MsgStyle;
using Mode = tst::ScriptedDisplay::Mode;

// These are compared with Colour(), which returns the BGR form of a label's text colour, so the
// constants are written in that form.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLit = 0xFF8080;
constexpr uint32_t kPageButton = 0xC0FFC0;

// The texts must match the boxes seam word for word. The tests expect kLeaveUnsaved for a game in
// progress that is not saved, and kLeave otherwise.
const QString kLeaveUnsaved =
    QStringLiteral("You are currently playing a game! Are you sure you want to leave without saving it?");
const QString kLeave = QStringLiteral("Are you sure you want to leave Kessenmoor?");
const QString kAbandon = QStringLiteral("Are you sure you want to abandon your current game and start a new one?");

FrmMain& Main()
{
    return *frmMain;
}

// Reads the WindowText colour from the label's palette and turns it into a BGR integer, so it can
// be compared with kWhite, kLit and kPageButton.
uint32_t Colour(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// Walks lblMenu from LBound to UBound and keeps the visible indices in ascending order, so
// EXPECT_EQ checks the order as well as the set; the result is empty when no item shows.
std::vector<int> VisibleItems()
{
    std::vector<int> items;
    for (int32_t i = Main().lblMenu.LBound(); i <= Main().lblMenu.UBound(); ++i)
        if (vb::IsVisible(*Main().lblMenu(i)))
            items.push_back(i);
    return items;
}

// The range is fixed at 0..10, the items these tests use. For example, AllItemsBut({1}) gives {0,
// 2, 3, ..., 10}, which is ten items.
std::vector<int> AllItemsBut(std::vector<int> hidden)
{
    std::vector<int> items;
    for (int i = 0; i <= 10; ++i)
        if (std::find(hidden.begin(), hidden.end(), i) == hidden.end())
            items.push_back(i);
    return items;
}

// The last file opened, or "" when none was.
QString LastOpened()
{
    const std::vector<QString>& opened = tst::Seams().media.Opened();
    return opened.empty() ? QString() : opened.back();
}

// Counts every opened path that ends with the name, so the game-path prefix does not matter and
// repeats are counted. Two hovers over different items give 2.
size_t Opened(const char* file)
{
    const std::vector<QString>& opened = tst::Seams().media.Opened();
    return static_cast<size_t>(std::count_if(opened.begin(), opened.end(),
                                             [&](const QString& path) { return path.endsWith(QLatin1String(file)); }));
}

// Sets only the three position globals. Nothing is loaded or redrawn here, so InGame loads the
// location file and image itself after calling this.
void Place(int16_t world, int16_t position, int16_t heading)
{
    modGlobal.intWorld = world;
    modGlobal.intPosition = position;
    modGlobal.intFacing = heading;
}

void MoveMouseOver(QWidget& widget)
{
    // The move lands at local (2, 2) with no buttons. sendEvent delivers it synchronously, so a
    // test can assert colours and clicks right after the call.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

class MainMenu : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Default settings first, then sounds on, so a hover opens beep1.wav and Opened() can
        // count the clicks.
        modGlobal.SetDefaultSettings();
        modGlobal.blnPlaySounds = true;
    }

    // A game under way in the hall, the arrows up.
    static void InGame()
    {
        // The flag is set before StartTheGame and checked by the fresh-start case. That case shows
        // item 1 missing when no game is under way.
        modGlobal.blnGameInProgress = true;
        modGlobal.blnUseTransitions = false;
        modGlobal.StartTheGame();
        Place(3, 5, 1);
        // The location file is taken for world 3, so it must match the world given to Place just
        // above.
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(3));
        modTransition.LoadImage();
    }
};

TEST_F(MainMenu, ShowsTheItemsTheGameAllowsAndHidesTheGame)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<int> items;
    };
    // Item 1 is Return to Game and item 10 is View Animations. The fresh start has neither, nor
    // item 8, the save dialog. A finished game adds only 10, and a game under way shows all eleven
    // unless Return is barred.
    const Case cases[] = {
        {"fresh start", [] {}, {0, 2, 3, 4, 5, 6, 7, 9}},
        {"in game", [] { InGame(); }, AllItemsBut({})},
        {"after the transport ending", [] { modGlobal.blnGameFinished = true; }, {0, 2, 3, 4, 5, 6, 7, 9, 10}},
        {"before the transporter", [] { InGame(); Place(12, 3, 1); }, AllItemsBut({1})},
        {"under an ending's text",
         [] {
             InGame();
             vb::SetVisible(*Main().lblEnding, true);
         },
         AllItemsBut({1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset process and start values, so the game built by one case
        // cannot leak into the next.
        ResetProcessState();
        modGlobal.ApplyStartValues();
        // Set to 1 and lblTheEnd(3) made visible beforehand, so that showing the menu is seen to
        // zero the one and hide the other.
        modGlobal.intMusicState = 1;
        c.before();
        vb::SetVisible(*Main().lblTheEnd(3), true);

        frmMain->ShowMainMenu();

        EXPECT_EQ(VisibleItems(), c.items);
        EXPECT_TRUE(vb::IsVisible(*Main().lblText(0)));
        EXPECT_TRUE(vb::IsVisible(*Main().lblText(1)));
        EXPECT_FALSE(vb::IsVisible(*Main().lblText(2)));
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 Main().imgLeft, Main().imgRight, Main().imgAhead, Main().imgPanel, Main().imgRed, Main().imgGreen,
                 Main().imgBlue, Main().frmZip, Main().fCompass, Main().lblEnding, Main().lblTheEnd(3)})
            EXPECT_FALSE(vb::IsVisible(*hidden)) << hidden->objectName().toStdString();
        // Picture() must hold the menu backdrop even though every game control is hidden.
        EXPECT_FALSE(Main().Picture().isNull()) << "the backdrop";
        EXPECT_EQ(modGlobal.intMusicState, 0);
    }
}

TEST_F(MainMenu, ShowingTheMenuStopsASlideUnderWay)
{
    InGame();
    // A slide under way is faked by a running tmrSlide and a nonzero transition. The menu must
    // clear both or the slide would keep drawing over it.
    modTransition.intTransition = 1;
    Main().tmrSlide->SetEnabled(true);

    frmMain->ShowMainMenu();

    EXPECT_FALSE(Main().tmrSlide->Enabled());
    EXPECT_EQ(modTransition.intTransition, 0);
}

TEST_F(MainMenu, HoverLightsTheItemUnderTheMouseWithOneClickPerEntry)
{
    frmMain->ShowMainMenu();
    vb::VbLabel& first = *Main().lblMenu(0);
    vb::VbLabel& second = *Main().lblMenu(2);

    // Two moves inside the same item must count one beep, because the click only sounds when the
    // lit item changes.
    MoveMouseOver(first);
    MoveMouseOver(first);
    EXPECT_EQ(Colour(first), kLit);
    EXPECT_EQ(Opened("beep1.wav"), 1u) << "moving within an item clicks no more";

    MoveMouseOver(second);
    EXPECT_EQ(Colour(first), kWhite);
    EXPECT_EQ(Colour(second), kLit);
    EXPECT_EQ(Opened("beep1.wav"), 2u);

    modGlobal.blnPlaySounds = false;
    MoveMouseOver(first);
    EXPECT_EQ(Colour(first), kLit);
    EXPECT_EQ(Opened("beep1.wav"), 2u) << "with sounds off only the colour changes";

    // Hovering the title label unlights every item without lighting another.
    MoveMouseOver(*Main().lblText(0));
    EXPECT_EQ(Colour(first), kWhite) << "the title puts every item back";

    // The bare window does too, and puts back the story's page buttons; an ahead arrow left over the menu goes.
    MoveMouseOver(first);
    // The page buttons are forced to white first, so the move over the bare window is seen to give
    // them back kPageButton.
    Main().lblNext->SetForeColor(kWhite);
    Main().lblTheEnd(1)->SetForeColor(kWhite);
    vb::SetVisible(*Main().imgAhead, true);
    MoveMouseOver(Main());
    EXPECT_EQ(Colour(first), kWhite);
    EXPECT_EQ(Colour(*Main().lblNext), kPageButton);
    EXPECT_EQ(Colour(*Main().lblTheEnd(1)), kPageButton);
    EXPECT_FALSE(vb::IsVisible(*Main().imgAhead));
}

TEST_F(MainMenu, ExitAsksTheQuestionThatFitsAndNoKeepsTheMenu)
{
    InGame();
    // A saved game selects kLeave rather than kLeaveUnsaved.
    modGlobal.blnGameSaved = true;
    frmMain->ShowMainMenu();
    Main().StartMenuMusic();

    tst::Seams().boxes.Expect(kLeave, MsgStyle::YesNo, MsgResult::No);
    Main().lblMenu_Click(5);
    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
    EXPECT_TRUE(vb::IsVisible(*Main().lblText(0)));
    EXPECT_TRUE(Main().tmrMusicLoop->Enabled()) << "the menu music plays on";

    // Back in the game the game counts as unsaved again.
    Main().lblMenu_Click(1);
    // Return to Game cleared blnGameSaved, as the Return test checks, so this time the unsaved
    // question comes.
    frmMain->ShowMainMenu();
    tst::Seams().boxes.Expect(kLeaveUnsaved, MsgStyle::YesNo, MsgResult::No);
    Main().lblMenu_Click(5);
    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());

    // The window's close button is the same way out.
    tst::Seams().boxes.Expect(kLeaveUnsaved, MsgStyle::YesNo, MsgResult::No);
    // The window is shown first so that close() has something to close. The No answer must leave
    // it shown and the process running.
    Main().show();
    Main().close();
    EXPECT_FALSE(Main().isHidden());
    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
}

TEST_F(MainMenu, ExitStopsTheMusicPutsTheScreenBackAndEnds)
{
    struct Case {
        const char* what;
        bool confirm;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Yes to the question", true, [] { EXPECT_THROW(Main().lblMenu_Click(5), vb::ProcessEnded); }},
        {"no question asked", false, [] { EXPECT_THROW(Main().lblMenu_Click(5), vb::ProcessEnded); }},
        {"the close button", true, [] { Main().close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the exit code recorded by the previous case, so EndedWith() == 0 belongs to this
        // case.
        tst::Seams().process.Reset();
        // A 1024x768 screen with the changed flag and an old 800x600 mode, so the exit must switch
        // the display back to 800x600.
        tst::Seams().display.SetScreen(1024, 768);
        modGlobal.blnResolutionChanged = true;
        modGlobal.intOldScreenWidth = 800;
        modGlobal.intOldScreenHeight = 600;
        modGlobal.blnConfirmExit = c.confirm;
        frmMain->ShowMainMenu();
        Main().StartMenuMusic();
        if (c.confirm)
            tst::Seams().boxes.Expect(kLeave, MsgStyle::YesNo, MsgResult::Yes);

        c.leave();

        EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
        EXPECT_EQ(tst::Seams().display.Screen(), (Mode{800, 600}));
        EXPECT_FALSE(Main().tmrMusicLoop->Enabled());
        EXPECT_EQ(tst::Seams().media.LastOpened().state, tst::FakeMediaPlayer::State::Stopped);
    }
}

TEST_F(MainMenu, ANewGameAsksForDifficultyAndIntroductionAndStartsAtTheCrater)
{
    struct Case {
        const char* what;
        bool playIntro;
        bool fullScreen;
        const char* button;  // of the new-game dialog; none when it is not shown
        int16_t difficulty;
        bool movie;
    };
    const Case cases[] = {
        {"with the introduction, full screen", true, true, "cmdIntro", 2, true},
        {"with the introduction, small", true, false, "cmdIntro", 0, true},
        {"skipping it", true, true, "cmdSkipIntro", 2, false},
        {"without the dialog", false, true, nullptr, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProcessState();
        modGlobal.ApplyStartValues();
        modGlobal.SetDefaultSettings();
        modGlobal.blnPlayIntro = c.playIntro;
        modGlobal.blnFullScreen = c.fullScreen;
        modGlobal.blnStartWithIntro = true;
        modGlobal.blnPowerPlantOn = true;
        frmMain->ShowMainMenu();
        Main().StartMenuMusic();
        tst::FakeMediaPlayer& menuMusic = tst::Seams().media.LastOpened();
        ASSERT_TRUE(menuMusic.file.endsWith(QStringLiteral("mainmenu.mp3")));
        // imgRight is shrunk to 15 by 15 twips so the callback can see that starting a new game
        // restores its geometry before the dialog shows.
        vb::SetTwipsGeometry(*Main().imgRight, 0, 0, 15, 15);
        if (c.button)
            tst::Seams().modal.Expect(QStringLiteral("frmNewGame"), [&](QDialog&) {
                EXPECT_EQ(menuMusic.state, tst::FakeMediaPlayer::State::Stopped) << "the menu music stops first";
                EXPECT_FALSE(Main().tmrMusicLoop->Enabled());
                EXPECT_FALSE(modGlobal.blnStartWithIntro);
                EXPECT_FALSE(modGlobal.blnPowerPlantOn) << "the game is reset before the dialog";
                EXPECT_FALSE(vb::IsVisible(*Main().imgLeft));
                EXPECT_EQ(Main().imgRight->geometry(), QRect(776, 110, 249, 549));
                frmNewGame->optDifficulty(c.difficulty)->setChecked(true);
                QTest::mouseClick(frmNewGame->findChild<QWidget*>(QString::fromLatin1(c.button)), Qt::LeftButton);
            });
        if (c.movie)
            tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog& movie) {
                EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QStringLiteral("movies\\revintro.CRM"));
                // The theater fills the 1024x768 screen in full-screen mode and is 640x480
                // otherwise.
                EXPECT_EQ(frmSequence->pctTheater->size(), c.fullScreen ? QSize(1024, 768) : QSize(640, 480));
                EXPECT_TRUE(frmSequence->tmrPlay->Enabled());
                EXPECT_FALSE(vb::IsVisible(*Main().lblMenu(0))) << "the menu is gone behind the movie";
                movie.hide();
            });

        // With blnPlayIntro off no dialog is queued. The game then starts at once with difficulty
        // 1, as the last case expects.
        Main().lblMenu_Click(0);

        EXPECT_TRUE(modGlobal.blnGameInProgress);
        EXPECT_EQ(modGlobal.intDifficulty, c.difficulty);
        EXPECT_EQ(modGlobal.intWorld, 1);
        EXPECT_EQ(modGlobal.intPosition, 1);
        EXPECT_EQ(modGlobal.intFacing, 1);
        EXPECT_TRUE(vb::IsVisible(*Main().imgLeft));
        EXPECT_TRUE(VisibleItems().empty());
        EXPECT_FALSE(vb::IsVisible(*Main().lblText(0)));
    }
}

TEST_F(MainMenu, ANewGameDuringAGameAsksFirstAndNoChangesNothing)
{
    InGame();
    modGlobal.blnPowerPlantOn = true;
    frmMain->ShowMainMenu();
    tst::Seams().boxes.Expect(kAbandon, MsgStyle::YesNo, MsgResult::No);

    // Answering No must return before any reset. The plant stays on, the world stays 3 and the
    // full in-game menu remains.
    Main().lblMenu_Click(0);

    EXPECT_TRUE(modGlobal.blnPowerPlantOn);
    EXPECT_EQ(modGlobal.intWorld, 3);
    EXPECT_EQ(VisibleItems(), AllItemsBut({}));
}

TEST_F(MainMenu, TheOldIntroductionOpensOnItsFirstPageInsteadOfTheGame)
{
    modGlobal.blnPlayIntro = false;
    modGlobal.blnOldIntro = true;
    // The page is set to 3 so the test can see the click rewind it to page 0.
    modGlobal.intIntroPage = 3;
    frmMain->ShowMainMenu();

    Main().lblMenu_Click(0);

    EXPECT_TRUE(vb::IsVisible(*Main().imgIntro));
    EXPECT_FALSE(Main().imgIntro->Picture().isNull()) << "the launch picture";
    EXPECT_TRUE(vb::IsVisible(*Main().lblIntro(0)));
    EXPECT_TRUE(vb::IsVisible(*Main().lblNext));
    EXPECT_EQ(modGlobal.intIntroPage, 0);
    // World 0 shows that no node was entered; the game begins only from the intro's last page.
    EXPECT_EQ(modGlobal.intWorld, 0) << "the game starts from the last page";
    EXPECT_FALSE(vb::IsVisible(*Main().imgLeft));
}

TEST_F(MainMenu, ReturnToGameBringsBackTheNodeWithItsControls)
{
    InGame();
    modGlobal.blnShowCompass = true;
    modGlobal.blnGameSaved = true;
    modGlobal.blnPinZipMenu = true;
    frmMain->ShowMainMenu();
    Main().StartMenuMusic();
    // Progress made while the menu was up (a load, say) must show in the node's picture and the zip-to menu.
    modGlobal.blnPowerPlantOn = true;
    modGlobal.intPowerState = 2;
    // The expected picture is the hall node's variant for the power state set above.
    const QString node = modGlobal.strAppPath + QStringLiteral("hallm\\firstm5a.CRJ");

    Main().lblMenu_Click(1);

    EXPECT_FALSE(modGlobal.blnGameSaved);
    EXPECT_TRUE(VisibleItems().empty());
    EXPECT_FALSE(vb::IsVisible(*Main().lblText(0)));
    EXPECT_TRUE(vb::IsVisible(*Main().imgLeft));
    EXPECT_TRUE(vb::IsVisible(*Main().imgRight));
    EXPECT_TRUE(vb::IsVisible(*Main().fCompass));
    EXPECT_TRUE(vb::IsVisible(*Main().frmZip)) << "the pinned zip-to menu comes back";
    EXPECT_TRUE(vb::IsVisible(*Main().lblZip(4))) << "with the place the plant opened";
    // The pinned frame returns to its docked rectangle, given here in twips and converted the way
    // the window converts them.
    EXPECT_EQ(Main().frmZip->geometry(), QRect(vb::TwipsToPixels(11820), vb::TwipsToPixels(9360),
                                               vb::TwipsToPixels(3495), vb::TwipsToPixels(2115)));
    EXPECT_EQ(modTransition.strCurrentImage, node);
    EXPECT_EQ(LastOpened(), vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("music\\mainhall.mp3")));
}

TEST_F(MainMenu, TheSettingsDialogStartsOrStopsTheMenuMusicOnlyWhenItChanges)
{
    struct Case {
        bool before;
        bool after;
        bool playing;
        size_t menuTracksOpened;
    };
    // Three cases: off to on opens one menu track and plays, on to off stops it, and on to on
    // keeps the track already open.
    for (const Case c : {Case{false, true, true, 1}, Case{true, false, false, 1}, Case{true, true, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        ResetProcessState();
        modGlobal.ApplyStartValues();
        modGlobal.SetDefaultSettings();
        modGlobal.blnPlayMusic = c.before;
        modGlobal.blnPlayIntro = false;
        frmMain->ShowMainMenu();
        Main().StartMenuMusic();
        const size_t before = Opened("mainmenu.mp3");
        tst::Seams().modal.Expect(QStringLiteral("frmSettings"), [&](QDialog&) {
            EXPECT_EQ(frmSettings->chkPlayMusic->isChecked(), c.before);
            EXPECT_TRUE(frmSettings->chkPlayIntro->isChecked()) << "the box reads \"without intro\"";
            frmSettings->chkPlayMusic->setChecked(c.after);
            QTest::mouseClick(frmSettings->cmdSave, Qt::LeftButton);
        });
        tst::Seams().boxes.Expect(QStringLiteral("Your settings have been saved!"), MsgStyle::Information);

        Main().lblMenu_Click(3);

        EXPECT_EQ(modGlobal.blnPlayMusic, c.after);
        EXPECT_FALSE(modGlobal.blnPlayIntro);
        EXPECT_EQ(Main().tmrMusicLoop->Enabled(), c.playing);
        // When the music was on before, no new mainmenu.mp3 may be opened, even if it stays on;
        // only off to on adds exactly one.
        EXPECT_EQ(Opened("mainmenu.mp3"), c.before ? before : before + c.menuTracksOpened)
            << "music already on is left alone";
    }
}

TEST_F(MainMenu, TheOtherItemsPrepareTheirDialogsAndShowThem)
{
    struct Case {
        int16_t item;
        const char* form;
        std::function<void()> whileShown;
    };
    InGame();
    frmMain->ShowMainMenu();
    const Case cases[] = {
        {2, "frmLoadGame",
         [] {
             EXPECT_EQ(frmLoadGame->lblGameDescription->Caption(), QStringLiteral("(no game selected)"));
             EXPECT_FALSE(frmLoadGame->cmdLoadGame->isEnabled());
             EXPECT_FALSE(frmLoadGame->cmdEraseGame->isEnabled());
         }},
        {6, "frmInstructions", [] {}},
        {7, "frmAbout", [] {}},
        {8, "frmSaveGame",
         [] { EXPECT_EQ(frmSaveGame->txtGameDescription->text(), QStringLiteral("(new saved game)")); }},
        {9, "frmOrrindel",
         [] {
             EXPECT_FALSE(vb::IsVisible(*frmOrrindel->txtBox));
             EXPECT_FALSE(vb::IsVisible(*frmOrrindel->cboChapter));
             EXPECT_FALSE(vb::IsVisible(*frmOrrindel->lblChapter));
             EXPECT_TRUE(vb::IsVisible(*frmOrrindel->cmdOpen));
             EXPECT_TRUE(vb::IsVisible(*frmOrrindel->lblText(0)));
         }},
    };
    // The reader was left on a chapter last time.
    frmOrrindel->cmdOpen_Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The callback takes c by reference, which is sound because the dialog is shown and hidden
        // within this loop pass.
        tst::Seams().modal.Expect(QString::fromLatin1(c.form), [&](QDialog& form) {
            c.whileShown();
            form.hide();
        });
        Main().lblMenu_Click(c.item);
    }
}

TEST_F(MainMenu, TheWalkthroughOnlyAfterTheWarning)
{
    const QString warning = QStringLiteral(
        "Warning! The walkthrough contains major spoilers that could impair your enjoyment of this game. Are you sure "
        "you want to view the walkthrough?");
    // With No, lblMenu_Click returns without frmPuzzles. A stray modal would not match the queued
    // expectations.
    tst::Seams().boxes.Expect(warning, MsgStyle::YesNo, MsgResult::No);
    Main().lblMenu_Click(4);

    tst::Seams().boxes.Expect(warning, MsgStyle::YesNo, MsgResult::Yes);
    tst::Seams().modal.Expect(QStringLiteral("frmPuzzles"), [](QDialog& form) { form.hide(); });
    Main().lblMenu_Click(4);
}

TEST_F(MainMenu, ViewAnimationsOffersTheSeenMoviesWithTheMusicPaused)
{
    modGlobal.blnGameFinished = true;
    // Only animations 0 and 6 count as seen, and label 3 is made visible beforehand, so the dialog
    // must both show the seen ones and hide the rest of 0..13.
    modGlobal.blnAnimationSeen.Fill(false);
    modGlobal.blnAnimationSeen(0) = true;
    modGlobal.blnAnimationSeen(6) = true;
    vb::SetVisible(*frmViewAnimations->lblAnimation(3), true);
    frmMain->ShowMainMenu();
    Main().StartMenuMusic();
    const size_t before = Opened("mainmenu.mp3");
    tst::Seams().modal.Expect(QStringLiteral("frmViewAnimations"), [](QDialog& form) {
        for (int32_t i = 0; i <= 13; ++i)
            EXPECT_EQ(vb::IsVisible(*frmViewAnimations->lblAnimation(i)), i == 0 || i == 6) << i;
        // The menu music loop is paused while the dialog is up. Afterwards it restarts by opening
        // mainmenu.mp3 once more.
        EXPECT_FALSE(frmMain->tmrMusicLoop->Enabled());
        form.hide();
    });

    Main().lblMenu_Click(10);

    EXPECT_EQ(Opened("mainmenu.mp3"), before + 1) << "the menu music starts again";
}

TEST_F(MainMenu, EscGoesFromTheGameToTheMenuAndFromTheMenuToTheWayOut)
{
    InGame();
    // The first Esc leaves the game for the menu. The arrows go and the menu track becomes the
    // last file opened.
    QTest::keyClick(&Main(), Qt::Key_Escape);
    EXPECT_TRUE(vb::IsVisible(*Main().lblText(0)));
    EXPECT_FALSE(vb::IsVisible(*Main().imgLeft));
    EXPECT_EQ(LastOpened(), vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("music\\mainmenu.mp3")));

    tst::Seams().boxes.Expect(kLeaveUnsaved, MsgStyle::YesNo, MsgResult::No);
    // On the menu Esc is the way out. With the unsaved question answered No, the menu stays.
    QTest::keyClick(&Main(), Qt::Key_Escape);
    EXPECT_TRUE(vb::IsVisible(*Main().lblText(0)));

    // The arrow keys do not walk the menu.
    const QString shown = modTransition.strCurrentImage;
    QTest::keyClick(&Main(), Qt::Key_Left);
    QTest::keyClick(&Main(), Qt::Key_Up);
    // Heading 1 and node 5 are still where InGame put them, so the arrow keys moved nothing while
    // the menu was up.
    EXPECT_EQ(modGlobal.intFacing, 1);
    EXPECT_EQ(modGlobal.intPosition, 5);
}

}  // namespace
