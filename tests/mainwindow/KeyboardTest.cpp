#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "platform/KeyCodes.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <Qt>

#include <gtest/gtest.h>

namespace {

using engine::Node;

constexpr int16_t kEsc = 27;
constexpr int16_t kEnter = 13;
constexpr int16_t kAlt = 18;
constexpr int16_t kCtrl = 17;
constexpr int16_t kDown = 40;
constexpr int16_t kF1 = 112;
constexpr int16_t kF5 = 116;
constexpr int16_t kF6 = 117;
constexpr int16_t kF12 = 123;
// The chord keys as the README lists them.
constexpr int16_t kHome = 36, kBackspace = 8, kPageUp = 33, kPageDown = 34, kInsert = 45, kDelete = 46, kEnd = 35;

void Press(int16_t key)
{
    frmMain->Form_KeyDown(key, 0);
}

void Release(int16_t key)
{
    frmMain->Form_KeyUp(key, 0);
}

void Type(const char* text)
{
    for (const char* c = text; *c; ++c)
        Press(static_cast<int16_t>(*c >= 'a' && *c <= 'z' ? *c - 32 : *c));
}

void ExpectBox(const char* text, vb::MsgStyle style = vb::MsgStyle::Plain)
{
    tst::Seams().boxes.Expect(QString::fromUtf8(text), style);
}

class Keyboard : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnUseTransitions = false;
        modGlobal.blnConfirmExit = false;  // an Esc that reached the Exit item would end the process at once
        modGlobal.blnPlayMusic = true;
        modGlobal.StartTheGame();
        modGlobal.blnGameInProgress = true;
        frmMain->HideMainMenu();
        PlacePlayer(1, 1, 1);
    }

    static void ExpectAt(const Node& node)
    {
        EXPECT_EQ(modGlobal.CurrentNode(), node) << "at (" << modGlobal.intWorld << ", " << modGlobal.intPosition
                                                 << ", " << modGlobal.intFacing << ")";
    }

    static void EnterCommanderMode()
    {
        ExpectBox("Nice to see you again, Commander!");
        Press(kPageUp);
        Press(kPageDown);
        Press(kInsert);
        Release(kPageUp);
        Release(kPageDown);
        Release(kInsert);
    }

    static void EnterCheatMode()
    {
        ExpectBox("Deep Cheat Mode Enabled");
        Press(kInsert);
        Press(kDelete);
        Press(kEnd);
        ExpectBox("Cheat mode enabled!", vb::MsgStyle::Information);
        Press(kHome);
        Press(kBackspace);
        for (int16_t key : {kInsert, kDelete, kEnd, kHome, kBackspace})
            Release(key);
    }

    static bool TurnArrowsShown() { return vb::IsVisible(*frmMain->imgLeft) && vb::IsVisible(*frmMain->imgRight); }
};

TEST_F(Keyboard, EscDuringTheHalfStepOfADiagonalTurnGoesToTheMenuNotOutOfTheGame)
{
    frmMain->imgRight_Click();
    ASSERT_TRUE(frmMain->tmrTurn->Enabled()) << "the turn waits on the diagonal";

    frmMain->Form_KeyDown(kEsc, 0);

    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value()) << "the unsaved game must not end";
    EXPECT_FALSE(frmMain->tmrTurn->Enabled());
    EXPECT_EQ(modGlobal.intTurnPending, 0);
    EXPECT_EQ(modGlobal.intFacing, 5) << "the second half of the turn is dropped";
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0))) << "the main menu is up";
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblMenu(1))) << "with Return to Game";
    EXPECT_TRUE(frmMain->tmrMusicLoop->Enabled()) << "and its music";

    // Back in the game the turn stays where it stopped and the arrows are there.
    frmMain->lblMenu_Click(1);
    EXPECT_EQ(modGlobal.intFacing, 5);
    EXPECT_TRUE(TurnArrowsShown());
}

TEST_F(Keyboard, EscDoesNothingWhileAMoviesFollowUpWaits)
{
    // As after the departure movie: the arrows are hidden and the continuation timer is about to run.
    vb::SetVisible(*frmMain->imgLeft, false);
    vb::SetVisible(*frmMain->imgRight, false);
    vb::SetVisible(*frmMain->imgAhead, false);
    frmMain->tmrVideo->SetEnabled(true);

    frmMain->Form_KeyDown(kEsc, 0);

    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
    EXPECT_FALSE(vb::IsVisible(*frmMain->lblText(0))) << "no menu either";
    EXPECT_TRUE(frmMain->tmrVideo->Enabled()) << "the follow-up still runs";
    frmMain->tmrVideo->SetEnabled(false);
}

}  // namespace

namespace {

TEST(KeyCodes, QtKeysGetTheGamesCodes)
{
    struct KeyCase {
        int key;
        bool keypad;
        int16_t code;
    };
    const KeyCase cases[] = {
        {Qt::Key_A, false, 65},       {Qt::Key_Z, false, 90},      {Qt::Key_1, false, 49},
        {Qt::Key_1, true, 97},        {Qt::Key_5, true, 101},      {Qt::Key_9, true, 105},
        {Qt::Key_0, true, 96},        {Qt::Key_Asterisk, true, 106}, {Qt::Key_Plus, true, 107},
        {Qt::Key_Minus, true, 109},   {Qt::Key_Slash, true, 111},  {Qt::Key_Enter, true, 13},
        {Qt::Key_Return, false, 13},  {Qt::Key_Escape, false, 27}, {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},      {Qt::Key_Right, false, 39},  {Qt::Key_Down, false, 40},
        {Qt::Key_Shift, false, 16},   {Qt::Key_Control, false, 17}, {Qt::Key_Alt, false, 18},
        {Qt::Key_F1, false, 112},     {Qt::Key_F6, false, 117},    {Qt::Key_F12, false, 123},
        {Qt::Key_Home, false, 36},    {Qt::Key_End, false, 35},    {Qt::Key_Backspace, false, 8},
        {Qt::Key_PageUp, false, 33},  {Qt::Key_PageDown, false, 34}, {Qt::Key_Insert, false, 45},
        {Qt::Key_Delete, false, 46},
        // The keypad's 4, 8, 6 and 2 with NumLock off are the arrows.
        {Qt::Key_Left, true, 37},     {Qt::Key_Up, true, 38},      {Qt::Key_Right, true, 39},
        {Qt::Key_Down, true, 40},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(vb::VirtualKeyCode(c.key, c.keypad), c.code) << std::hex << c.key << " keypad " << c.keypad;

    // The keypad's other keys with NumLock off act as none of the chord keys they stand for, and every other
    // key still has a code of its own, the same every time.
    for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_PageUp, Qt::Key_PageDown,
                    Qt::Key_Clear}) {
        const int16_t code = vb::VirtualKeyCode(key, true);
        EXPECT_GT(code, 255) << std::hex << key;
        EXPECT_NE(code, vb::VirtualKeyCode(key, false));
    }
    EXPECT_NE(vb::VirtualKeyCode(Qt::Key_Semicolon, false), 0);
    EXPECT_EQ(vb::VirtualKeyCode(Qt::Key_Semicolon, false), vb::VirtualKeyCode(Qt::Key_Semicolon, false));
    EXPECT_NE(vb::VirtualKeyCode(Qt::Key_Semicolon, false), vb::VirtualKeyCode(Qt::Key_Apostrophe, false));
}

TEST_F(Keyboard, TypedWordsAnswerWhenAKeyCameBeforeThem)
{
    struct WordCase {
        const char* typed;  // after one key that is not part of the word
        const char* message;
    };
    const WordCase cases[] = {
        {"plimsot", "Nice try, but you won't reach the Deep Cheat Mode that way!"},
        {"wardux", "Dace God Mode Enabled"},
        {"frelto", "Clipping Disabled"},
        {"glorp", "You're new at this, aren't you?"},
        {"casho", "I think you are in the wrong place..."},
        {"vupt", "Access Granted, Commander"},
        {"drel", "I think you may be in the wrong game..."},
        {"nafo", "Current Score Erased"},
        {"yek", "Good Endings Disabled"},
        {"WaRdUx", "Dace God Mode Enabled"},
    };
    for (const WordCase& c : cases) {
        Press('Q');
        Press('Q');
        ExpectBox(c.message);
        Type(c.typed);
        tst::Seams().boxes.VerifyAllShown();
    }
}

TEST_F(Keyboard, AWordNeedsAKeyBeforeItAndOnlyAnswersInTheGame)
{
    // The first six keys of the window's life: nothing before the word.
    Type("wardux");
    // On the menu no word answers, though the keys fill the buffer.
    frmMain->ShowMainMenu();
    Type("qwardux");
    // Numpad digits count as the letters a to i: 98 is "b"; the 3-letter word needs two keys before it.
    frmMain->lblMenu_Click(1);
    Press('Q');
    ExpectBox("Good Endings Disabled");
    Type("ye");
    Press('K');
    // "movask" plays its movie in any mode; "radivu" answers only a Commander.
    ExpectBox("Welcome, Exile!");
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) {
        EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QStringLiteral("movies\\liftoff.CRA"));
        EXPECT_TRUE(frmSequence->tmrPlay->Enabled());
        movie.hide();
    });
    Type("qmovask");
    Type("qradivu");
    tst::Seams().boxes.VerifyAllShown();
    EnterCommanderMode();
    ExpectBox("Rock on, Dace!");
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) {
        EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QStringLiteral("movies\\radivu.CRM"));
        movie.hide();
    });
    Type("qradivu");
}

TEST_F(Keyboard, NumpadDigitsTypeTheLettersAToI)
{
    Press('Q');
    Press('Q');
    ExpectBox("I think you are in the wrong place...");
    Press(99);  // c
    Press(97);  // a
    Type("sho");
}

TEST_F(Keyboard, ZintuShowsTheDebugNumber)
{
    tst::Seams().random.Queue({0.5f});
    ExpectBox("Debug Mode: 216");  // Int(0.5 * 1290) / 3 + 1 = 645 / 3 + 1
    Type("qzintu");
    EXPECT_EQ(tst::Seams().random.Seeds().size(), 1u) << "reseeded from the clock";
    tst::Seams().random.Queue({0.5008f});
    ExpectBox("Debug Mode: 216.3333");  // 646 / 3 + 1
    Type("qzintu");
}

TEST_F(Keyboard, ZipLettersTravelWhileTheFrameShows)
{
    frmMain->ManageZipMenu(0);
    struct LetterCase {
        char letter;
        Node to;
    };
    const LetterCase cases[] = {{'F', {3, 7, 2}}, {'Y', {2, 5, 1}}, {'H', {2, 11, 1}}, {'R', {1, 2, 3}},
                                {'A', {7, 5, 2}}, {'Z', {5, 5, 2}}};
    for (const LetterCase& c : cases) {
        PlacePlayer(1, 1, 1);
        vb::SetVisible(*frmMain->frmZip, true);
        Press(c.letter);
        ExpectAt(c.to);
    }

    // A letter of an entry not yet offered does nothing, and the frame stays.
    PlacePlayer(1, 1, 1);
    vb::SetVisible(*frmMain->lblZip(6), false);
    vb::SetVisible(*frmMain->frmZip, true);
    Press('E');
    ExpectAt({1, 1, 1});
    EXPECT_TRUE(vb::IsVisible(*frmMain->frmZip));

    // Alt leaves it open; any other key closes it unless it is pinned.
    Press(kAlt);
    EXPECT_TRUE(vb::IsVisible(*frmMain->frmZip));
    Press('Q');
    EXPECT_FALSE(vb::IsVisible(*frmMain->frmZip));
    modGlobal.blnPinZipMenu = true;
    vb::SetVisible(*frmMain->frmZip, true);
    Press('Q');
    EXPECT_TRUE(vb::IsVisible(*frmMain->frmZip));
}

// A docked frame stays where it is docked and open, whatever key comes: Alt pops up only a frame that is not kept
// docked, the mouse far from the corner notwithstanding.
TEST_F(Keyboard, KeysLeaveTheDockedZipMenuWhereItStands)
{
    modGlobal.blnPinZipMenu = true;
    frmMain->ManageZipMenu(0);
    const QRect docked = frmMain->frmZip->geometry();
    ASSERT_EQ(docked.topLeft(), QPoint(11820 / 15, 9780 / 15));
    tst::Seams().cursor.position = frmMain->mapToGlobal(QPoint(100, 200));
    struct KeyCase {
        int16_t key;
        const char* what;
    };
    const KeyCase keys[] = {{kAlt, "Alt"},
                            {'Q', "a letter of no place"},
                            {'E', "the letter of a place not yet offered"},
                            {vb::kKeyLeft, "a turn"}};
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.what);
        Press(c.key);
        EXPECT_EQ(frmMain->frmZip->geometry(), docked);
        EXPECT_TRUE(vb::IsVisible(*frmMain->frmZip));
    }
}

TEST_F(Keyboard, AltPopsTheZipMenuUpOnlyWhereTheArrowsShow)
{
    Press(kAlt);
    EXPECT_TRUE(vb::IsVisible(*frmMain->frmZip));
    vb::SetVisible(*frmMain->frmZip, false);
    frmMain->ShowMainMenu();
    Press(kAlt);
    EXPECT_FALSE(vb::IsVisible(*frmMain->frmZip));
}

TEST_F(Keyboard, CommanderHotkeysNeedTheModeTheHoldKeyAndTheGame)
{
    Press(kHome);
    Press('1');  // not yet a Commander
    EnterCommanderMode();
    Release(kHome);
    modGlobal.intDifficulty = 1;
    Press('1');  // the hold key is up
    EXPECT_EQ(modGlobal.intDifficulty, 1);

    Press(kHome);
    struct HotkeyCase {
        char key;
        const char* message;
    };
    const HotkeyCase cases[] = {
        {'1', "Game difficulty level set to Easy"},   {'3', "Game difficulty level set to Hard"},
        {'2', "Game difficulty level set to Medium"}, {'7', "Bad endings enabled"},
        {'8', "Old good ending enabled"},             {'9', "Old intro enabled"},
        {'D', "Wormhole room cleared of ice and water"},
        {'E', "Emergency lights are on: True"},       {'E', "Emergency lights are on: False"},
        {'H', "Holographic door is visible: True"},   {'M', "Door is melted: True"},
        {'T', "Transporter is on: True"},
    };
    for (const HotkeyCase& c : cases) {
        ExpectBox(c.message);
        Press(c.key);
    }
    EXPECT_EQ(modGlobal.intDifficulty, 1);
    EXPECT_TRUE(modGlobal.blnBadEndings && modGlobal.blnOldGoodEnding && modGlobal.blnOldIntro);
    EXPECT_EQ(modGlobal.intWaterState, 2);
    EXPECT_FALSE(modGlobal.blnEmergencyLights);
    EXPECT_TRUE(modGlobal.blnHoloDoorVisible && modGlobal.blnDoorMelted && modGlobal.blnTransporterOn);

    // The plant: on sets the output to 2; off leaves it.
    modGlobal.blnPowerPlantOn = false;
    modGlobal.intPowerState = 0;
    ExpectBox("Power plant is on: True");
    Press('P');
    EXPECT_EQ(modGlobal.intPowerState, 2);
    ExpectBox("Power plant is on: False");
    Press('P');
    EXPECT_FALSE(modGlobal.blnPowerPlantOn);
    EXPECT_EQ(modGlobal.intPowerState, 2);

    // Not on the menu.
    frmMain->ShowMainMenu();
    Press('7');
}

TEST_F(Keyboard, TheChordsSwitchTheModesOnInOrder)
{
    // Cheat mode needs deep cheat mode first.
    Press(kHome);
    Press(kBackspace);
    EXPECT_FALSE(modGlobal.blnCheatMode);
    Release(kHome);
    Release(kBackspace);
    // The chords work on the menu too, and a released key breaks its chord.
    frmMain->ShowMainMenu();
    Press(kPageUp);
    Release(kPageUp);
    Press(kPageDown);
    Press(kInsert);
    EXPECT_FALSE(modGlobal.blnCommanderMode);
    Release(kPageDown);
    Release(kInsert);
    EnterCommanderMode();
    EXPECT_TRUE(modGlobal.blnCommanderMode);
    EnterCheatMode();
    EXPECT_TRUE(modGlobal.blnDeepCheatMode);
    EXPECT_TRUE(modGlobal.blnCheatMode);
    // Once on, a chord says nothing more.
    Press(kPageUp);
    Press(kPageDown);
    Press(kInsert);
}

TEST_F(Keyboard, HeldChordKeysAreLetGoWhenTheWindowLosesTheKeyboard)
{
    Press(kPageUp);
    Press(kPageDown);
    // The releases go to a message box or another window.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(frmMain.operator->(), &deactivate);
    Press(kInsert);
    EXPECT_FALSE(modGlobal.blnCommanderMode);
}

TEST_F(Keyboard, CheatKeysNeedCheatModeAndTheArrows)
{
    Press(kF1);
    Press(kF5);
    Press(kCtrl);
    Press(kF12);
    EnterCheatMode();
    modGlobal.intDifficulty = 2;
    ExpectBox("Difficulty level: 2", vb::MsgStyle::Information);
    Press(kF1);
    PlacePlayer(3, 5, 1);
    ExpectBox("intWorld: 3\nintPosition: 5\nintFacing: 1");
    Press(kF5);
    tst::Seams().modal.Expect(QStringLiteral("frmOldZipMenu"), [](QDialog& form) { form.hide(); });
    Press(kCtrl);
    tst::Seams().modal.Expect(QStringLiteral("frmDebug"), [](QDialog& form) { form.hide(); });
    Press(kF12);
    frmMain->ShowMainMenu();
    Press(kF1);
    Press(kF5);
}

TEST_F(Keyboard, NumpadDigitsFaceTheirHeadings)
{
    const int16_t headings[] = {0, 7, 3, 6, 4, 0, 2, 8, 1, 5};  // by digit: SW S SE W - E NW N NE
    for (const int digit : {1, 2, 3, 4, 6, 7, 8, 9}) {
        PlacePlayer(7, 5, 1);
        Press(static_cast<int16_t>(96 + digit));
        EXPECT_EQ(modGlobal.intFacing, headings[digit]) << "numpad " << digit;
    }
    // Numpad 5 steps ahead as Up does.
    PlacePlayer(1, 1, 1);
    Press(101);
    ExpectAt({1, 2, 1});
}

TEST_F(Keyboard, TheKeypadWalksWithNumLockOffAndItsOtherKeysSwitchNoMode)
{
    // 8 steps ahead, 4 and 6 turn, 2 steps back, as the arrows beside the keypad do.
    QTest::keyClick(frmMain.operator->(), Qt::Key_Up, Qt::KeypadModifier);
    ExpectAt({1, 2, 1});
    QTest::keyClick(frmMain.operator->(), Qt::Key_Down, Qt::KeypadModifier);
    ExpectAt({1, 1, 1});
    PlacePlayer(7, 5, 1);  // the lab: a turn faces the diagonal at once
    QTest::keyClick(frmMain.operator->(), Qt::Key_Right, Qt::KeypadModifier);
    ExpectAt({7, 5, 5});
    QTest::keyClick(frmMain.operator->(), Qt::Key_Left, Qt::KeypadModifier);
    ExpectAt({7, 5, 1});

    // 9, 3 and 0 held, as PgUp, PgDn and Insert would switch Commander mode on: no box.
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert})
        QTest::keyPress(frmMain.operator->(), key, Qt::KeypadModifier);
    EXPECT_FALSE(modGlobal.blnCommanderMode);
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert})
        QTest::keyRelease(frmMain.operator->(), key, Qt::KeypadModifier);
}

TEST_F(Keyboard, DownStepsBack)
{
    struct BackCase {
        Node from;
        int16_t behind;  // entry of the ahead table at the reverse heading; -1 as the area has it
        Node to;
    };
    const BackCase cases[] = {
        {{7, 1, 1}, -1, {3, 11, 4}},  {{3, 11, 2}, -1, {7, 1, 3}},  {{11, 1, 4}, -1, {10, 8, 1}},
        {{10, 8, 3}, -1, {11, 1, 2}}, {{8, 8, 1}, -1, {8, 7, 3}},   {{8, 7, 1}, -1, {8, 8, 3}},
        {{1, 2, 1}, 1, {1, 1, 1}},    {{3, 5, 1}, 9, {3, 9, 1}},    {{3, 5, 2}, 100, {3, 100, 2}},
        // A code names a node and the heading there when walking the other way: the player keeps looking
        // the opposite way, so 143 (node 1, facing S) ends facing N.
        {{3, 5, 1}, 143, {3, 1, 1}},
        // No way back and no exit: nothing moves.
        {{3, 5, 1}, 0, {3, 5, 1}},
    };
    for (const BackCase& c : cases) {
        PlacePlayer(c.from.world, c.from.position, c.from.heading);
        if (c.behind >= 0) {
            int16_t reverse = static_cast<int16_t>(c.from.heading <= 2 ? c.from.heading + 2 : c.from.heading - 2);
            modGlobal.intAhead(c.from.position, reverse) = c.behind;
        }
        Press(kDown);
        ExpectAt(c.to);
        EXPECT_TRUE(modGlobal.blnDisplayMoves);
    }
    // Through an area exit behind: from the hall's first node facing north out to the canyon, still facing north.
    PlacePlayer(3, 1, 1);
    Press(kDown);
    ExpectAt({2, 12, 1});
    // Not from the menu.
    PlacePlayer(1, 2, 1);
    frmMain->ShowMainMenu();
    Press(kDown);
    ExpectAt({1, 2, 1});
}

TEST_F(Keyboard, XAndZStrafe)
{
    // The lab's diagonals are headings of their own, so every heading has a picture.
    struct StrafeCase {
        Node from;
        int16_t key;
        int16_t stepHeading;  // where the sidestep goes
        int16_t endHeading;
    };
    const StrafeCase cases[] = {
        {{7, 5, 1}, 'X', 2, 1},  // from N: right is E, back to N
        {{7, 5, 1}, 'Z', 4, 1},
        {{7, 5, 5}, 'X', 2, 1},  // from NE: one turn to E, step, two turns back to N
        {{7, 5, 5}, 'Z', 1, 2},  // from NE: one turn to N, step, two back to E
    };
    for (const StrafeCase& c : cases) {
        PlacePlayer(c.from.world, c.from.position, c.from.heading);
        const int16_t target = 9;
        modGlobal.intAhead(c.from.position, c.stepHeading) = target;
        Press(c.key);
        ExpectAt({c.from.world, target, c.endHeading});
        EXPECT_TRUE(modGlobal.blnDisplayMoves);
        EXPECT_FALSE(frmMain->tmrTurn->Enabled()) << "no half-step while strafing";
    }
}

TEST_F(Keyboard, EnterUsesThePanelWhereOneIs)
{
    Press(kEnter);  // none at the crater's first node: nothing opens
    PlacePlayer(10, 4, 1);
    modTransition.LoadImage();
    modGlobal.SpecialRequests();
    ASSERT_TRUE(vb::IsVisible(*frmMain->imgPanel));
    tst::Seams().modal.Expect(QStringLiteral("frmHeater"), [](QDialog& form) { form.hide(); });
    Press(kEnter);
}

TEST_F(Keyboard, F6OffersTheWalkthroughInTheGameAndOnTheMenu)
{
    for (bool onTheMenu : {false, true}) {
        if (onTheMenu)
            frmMain->ShowMainMenu();
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("Warning! The walkthrough contains major spoilers"),
                                              vb::MsgStyle::YesNo, vb::MsgResult::No);
        Press(kF6);
        tst::Seams().boxes.VerifyAllShown();
    }
}

}  // namespace
