/*
 * Drives the Artilect panel through its click, key, mouse and close handlers, and checks what it
 * shows, which sounds it plays and how it moves the shared game state. The conversation is a graph
 * of numbered states held in modCharlie.intCharlieComment. The red image opens or closes it, and
 * the lblMenu labels act as its answers, moving the state and reloading the speech. Reaching state
 * 9 clears blnCharlieAdminLocked; after that the blue image opens the admin pages, and the same
 * menu labels switch between Load Balancing, Door Control and Power Control. Tests set module
 * state directly before calling a handler, and read sounds back through the fixture's SoundCount,
 * SoundsSince and LastSound.
 */
#include "tests/artilect/ArtilectFixture.h"

#include "tests/support/Mouse.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using ArtilectPanel = ArtilectFixture;

const QString kCrLf = QStringLiteral("\r\n");

TEST_F(ArtilectPanel, AsBuiltOnlyTheThreeButtonsShowOverTheDesk)
{
    FrmLPCharlie& panel = Panel();
    EXPECT_EQ(panel.size(), QSize(980, 439));
    EXPECT_EQ(panel.windowTitle(), "Click the X to close the panel >>>>");
    // The streamed text names the file the desk picture comes from, and it is printed only when
    // the check fails.
    EXPECT_FALSE(panel.Picture().isNull()) << "panels\\deskpanel.CRJ";
    EXPECT_EQ(panel.imgGreen->geometry(), QRect(688, 368, 57, 53));
    EXPECT_EQ(panel.imgBlue->geometry(), QRect(744, 368, 57, 53));
    EXPECT_EQ(panel.imgRed->geometry(), QRect(800, 368, 57, 53));
    // The door log timer is built stopped with an interval of 100. A later test changes that
    // interval through a static setter.
    EXPECT_EQ(panel.tmDoorUnlockTimer->Interval(), 100);
    EXPECT_FALSE(panel.tmDoorUnlockTimer->Enabled());

    struct Row {
        vb::VbLabel* label;
        QRect at;
        const char* caption;
    };
    // Each label of every page is listed with its designed rectangle and caption. All of them are
    // expected hidden before any button is pressed.
    const Row rows[] = {
        {panel.lblMenu(0), {688, 68, 245, 17}, "Artilect Interface"},
        {panel.lblMenu(1), {688, 112, 245, 17}, "YES"},
        {panel.lblMenu(2), {688, 140, 245, 17}, "NO"},
        {panel.lblCharlie(0), {68, 72, 333, 17}, "Artilect Interface: Charlie Module"},
        {panel.lblCharlie(1), {484, 72, 141, 17}, "Build 73.2319.7"},
        {panel.lblLoad(0), {72, 72, 357, 17}, "Artilect Interface: Load Balancing"},
        {panel.lblLoad(1), {484, 72, 141, 17}, "Build 63.1170"},
        {panel.lblLoad(2), {72, 104, 549, 61},
         "This interface is unlocked and is ready for processing. Please read the owner's manual before changing "
         "any settings; incorrect settings could melt the hardware and would void your warranty."},
        {panel.lblDoor(0), {72, 72, 357, 17}, "Artilect Interface: Door Control"},
        {panel.lblDoor(1), {480, 72, 141, 17}, "Build 63.1170"},
        {panel.lblDoor(2), {72, 104, 549, 33},
         "No connection could be made to the electronic security door. The current status could not be "
         "determined."},
        {panel.lblDoor(3), {72, 152, 94, 15}, "Door Lock:"},
        {panel.lblDoorCheck, {168, 152, 94, 15}, "UNLOCKED"},
        {panel.lblPower(0), {72, 72, 357, 17}, "Artilect Interface: Power Control"},
        {panel.lblPower(1), {480, 72, 141, 17}, "Build 63.1170"},
        {panel.lblPower(2), {72, 120, 297, 17}, "Select Power Area to Configure:"},
        {panel.lblPower(3), {72, 176, 169, 17}, "Power Consumption:"},
        {panel.lblPower(4), {240, 176, 57, 17}, "-100"},
        {panel.lblPower(11), {304, 176, 17, 17}, "<"},
        {panel.lblPower(12), {328, 176, 17, 17}, ">"},
        {panel.lblPower(5), {400, 176, 161, 17}, "Current Temp.:"},
        {panel.lblPower(6), {560, 176, 57, 17}, "-100"},
        {panel.lblPower(9), {72, 200, 113, 17}, "Grid Status:"},
        {panel.lblPower(10), {216, 200, 81, 17}, "OFF GRID"},
        {panel.lblPower(7), {400, 200, 161, 17}, "Available Power:"},
        {panel.lblPower(8), {584, 200, 33, 17}, "100"},
        {panel.lblPower(13), {72, 248, 197, 17}, "INITIALIZE SETTINGS"},
    };
    for (const Row& row : rows) {
        // The caption names the failing row in gtest's output.
        SCOPED_TRACE(row.caption);
        // A text may stand taller than given, so that the console face's taller lines all show.
        EXPECT_EQ(row.label->geometry().topLeft(), row.at.topLeft());
        EXPECT_EQ(row.label->width(), row.at.width());
        // Left, top and width must match exactly, but the height has only a lower bound:
        // lblLoad(2), tabled at 61, passes at 61 or more.
        EXPECT_GE(row.label->height(), row.at.height());
        if (row.label != panel.lblDoorCheck) {  // readied for the visit by SetPanelSettings
            EXPECT_EQ(row.label->Caption(), QString::fromUtf8(row.caption));
        }
        EXPECT_FALSE(Shows(row.label));
    }
    // The speech label is checked whole, height included, unlike the rows above.
    EXPECT_EQ(panel.lblCharlie(2)->geometry(), QRect(68, 100, 557, 245));
    EXPECT_TRUE(panel.lblCharlie(2)->Caption().contains("Who is this bringer of light?"));
    EXPECT_EQ(panel.cbArea->geometry(), QRect(464, 120, 153, 23));
    // The boxes are as tall as the whole lines of the console face nearest their designed height.
    EXPECT_EQ(panel.txtIniMsgBox->geometry().topLeft(), QPoint(72, 288));
    EXPECT_EQ(panel.txtIniMsgBox->width(), 545);
    // The tolerance is 10 pixels either way, so a box designed 49 tall passes anywhere from 39 to
    // 59.
    EXPECT_NEAR(panel.txtIniMsgBox->height(), 49, 10);
    EXPECT_EQ(panel.txtUnlockDoor->geometry().topLeft(), QPoint(72, 400));
    EXPECT_EQ(panel.txtUnlockDoor->width(), 545);
    EXPECT_NEAR(panel.txtUnlockDoor->height(), 33, 10);
    for (const QWidget* control : std::initializer_list<const QWidget*>{panel.cbArea, panel.txtIniMsgBox,
                                                                         panel.txtUnlockDoor})
        EXPECT_FALSE(Shows(control));
    // Both boxes are logs that the player reads but cannot type into.
    EXPECT_TRUE(panel.txtUnlockDoor->isReadOnly());
    EXPECT_TRUE(panel.txtIniMsgBox->isReadOnly());

    // ASSERT stops the test on a wrong count, so the loop below never reads past the list.
    ASSERT_EQ(panel.cbArea->count(), 6);
    const char* const areas[] = {"Comm Lab", "Heat Lab", "Worm Lab", "Repli Lab", "Door", "Nano Lab"};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(panel.cbArea->itemText(index), areas[index]);
    // QComboBox reports -1 when no item is current, so no area's values have been loaded yet.
    EXPECT_EQ(panel.cbArea->currentIndex(), -1) << "no area chosen at first";
}

TEST_F(ArtilectPanel, TheConversationTableOfSpeechesAndAnswers)
{
    // There is one row per conversation state, holding the answer captions it offers and the shape
    // of its speech.
    struct Row {
        int16_t state;
        const char* first;
        const char* second;  // nullptr: a dead end, the second answer hidden
        const char* quoted;  // a line the speech holds as it stands
        bool question;       // a reply and a question, a blank line between them
    };
    const Row rows[] = {
        {1, "LIGHT", "DARKNESS", "Who is this bringer of light?", false},
        {2, "WISDOM", "KNOWLEDGE", "But what did you come to see?", true},
        {3, "ERROR #315", nullptr, "", false},
        {4, "YES", "NO", "Have you come to seek those who were lost?", true},
        {5, "CH #12 E19", "CH #13 E21", "Have you probed the foundations?", true},
        {6, "ERROR #315", nullptr, "", false},
        {7, "CH #12 E19", "CH #13 E21", "Do you wish for the door to be opened?", true},
        {8, "ERROR #315", nullptr, "", false},
        {9, "ERROR #315", nullptr,
         "I have granted you access to the admin side of this panel; perhaps you can find a way to open the door.",
         false},
        {10, "YES", "NO", "Do you seek for the door to be opened?", true},
        {11, "ERROR #315", nullptr, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // The state is set directly, and the red button opens the conversation, which loads that
        // state's speech without moving the state.
        modCharlie.intCharlieComment = row.state;
        Panel().imgRed_Click();  // open
        ASSERT_TRUE(Shows(Panel().lblCharlie(0)));
        const QString speech = Panel().lblCharlie(2)->Caption();
        EXPECT_TRUE(speech.contains(QString::fromUtf8(row.quoted)));
        // A question speech has exactly two CR LF pairs side by side, making one blank line. State
        // 11 is such a speech even though it quotes nothing.
        EXPECT_EQ(speech.count(kCrLf + kCrLf), row.question ? 1 : 0);
        EXPECT_EQ(speech.count(kCrLf), row.question ? 2 : 0) << "each part a single paragraph";
        if (row.question) {
            EXPECT_TRUE(speech.endsWith(QStringLiteral("?")));
        }
        EXPECT_EQ(Panel().lblMenu(1)->Caption(), row.first);
        // A dead end hides the second answer; every other state shows it with its caption.
        EXPECT_EQ(Shows(Panel().lblMenu(2)), row.second != nullptr);
        if (row.second) {
            EXPECT_EQ(Panel().lblMenu(2)->Caption(), row.second);
        }
        EXPECT_EQ(modCharlie.intCharlieComment, row.state) << "loading a speech moves nothing";
        // The red button toggles, so the conversation is hidden between rows to let the next click
        // open it again.
        Panel().HidePanelControls();
    }

    // Outside the graph there is nothing to say, and the second answer shows.
    modCharlie.intCharlieComment = 12;
    // States 12 and 0 lie outside the table, and the loader returns an empty speech for both.
    EXPECT_EQ(Panel().LoadCharlieComment(), "");
    EXPECT_TRUE(Shows(Panel().lblMenu(2)));
    modCharlie.intCharlieComment = 0;
    EXPECT_EQ(Panel().LoadCharlieComment(), "");
}

// Follows the only route that unlocks the admin side: from state 1, LIGHT leads to 2, KNOWLEDGE to
// 5, CH #12 E19 to 10 and YES to 9.
TEST_F(ArtilectPanel, ClicksWinTheArtilectOverAlongItsOnePath)
{
    FrmLPCharlie& panel = Panel();
    EXPECT_FALSE(Shows(panel.lblMenu(0)));
    tst::ClickOn(*panel.imgRed);
    EXPECT_EQ(LastSound(), "beep4.wav");
    EXPECT_EQ(panel.lblMenu(0)->Caption(), "Artilect Interface");
    for (int index = 0; index <= 2; ++index) {
        EXPECT_TRUE(Shows(panel.lblMenu(index)));
        EXPECT_TRUE(Shows(panel.lblCharlie(index)));
    }

    struct Step {
        int index;
        int16_t state;
        const char* first;
    };
    // Each step names the answer index clicked, the state it must lead to and that state's first
    // caption. For example, clicking index 1 in state 1 gives state 2, whose first answer is
    // WISDOM.
    const Step path[] = {{1, 2, "WISDOM"}, {2, 5, "CH #12 E19"}, {1, 10, "YES"}};
    for (const Step& step : path) {
        SCOPED_TRACE(step.state);
        tst::ClickOn(*panel.lblMenu(step.index));
        EXPECT_EQ(modCharlie.intCharlieComment, step.state);
        EXPECT_EQ(panel.lblMenu(1)->Caption(), step.first);
        EXPECT_EQ(LastSound(), "click1.wav");
        // No state on the way to 9 unlocks the admin side.
        EXPECT_TRUE(modCharlie.blnCharlieAdminLocked);
    }
    const size_t before = SoundCount();
    tst::ClickOn(*panel.lblMenu(1));  // "YES"
    EXPECT_EQ(modCharlie.intCharlieComment, 9);
    EXPECT_FALSE(modCharlie.blnCharlieAdminLocked);
    // Reaching state 9 plays the click and then a second sound, and clears the lock within the
    // same click.
    EXPECT_EQ(SoundsSince(before), (std::vector<QString>{"click1.wav", "worm.wav"}));
    EXPECT_EQ(panel.lblMenu(1)->Caption(), "ERROR #315");
    EXPECT_FALSE(Shows(panel.lblMenu(2)));

    // The dead end's one answer only clicks.
    const QString speech = panel.lblCharlie(2)->Caption();
    const size_t atDeadEnd = SoundCount();
    // In a dead end, the lone answer leaves both the state and the speech as they were.
    tst::ClickOn(*panel.lblMenu(1));
    EXPECT_EQ(SoundsSince(atDeadEnd), (std::vector<QString>{"click1.wav"}));
    EXPECT_EQ(panel.lblCharlie(2)->Caption(), speech);
    EXPECT_EQ(modCharlie.intCharlieComment, 9);

    // Access is granted at once: the blue button replaces the conversation, which keeps its state; the red one
    // brings it back, and the access speech plays its sound again.
    tst::ClickOn(*panel.imgBlue);
    EXPECT_TRUE(Shows(panel.lblLoad(0)));
    EXPECT_FALSE(Shows(panel.lblCharlie(0)));
    EXPECT_EQ(panel.lblMenu(1)->Caption(), "Door Control");
    EXPECT_EQ(modCharlie.intCharlieComment, 9);
    const size_t reopening = SoundCount();
    tst::ClickOn(*panel.imgRed);
    // Reopening at state 9 replays the access speech's sound before the opening beep.
    EXPECT_EQ(SoundsSince(reopening), (std::vector<QString>{"worm.wav", "beep4.wav"}));
    EXPECT_EQ(panel.lblMenu(1)->Caption(), "ERROR #315");
    EXPECT_FALSE(Shows(panel.lblLoad(0)));

    // Closing with the red button goes back to the start, both answers showing.
    tst::ClickOn(*panel.imgRed);
    EXPECT_EQ(LastSound(), "beep3.wav");
    // Closing resets the state to 1 and empties the speech, so the next opening starts the
    // conversation again.
    EXPECT_EQ(modCharlie.intCharlieComment, 1);
    EXPECT_EQ(panel.lblCharlie(2)->Caption(), "");
    for (int index = 0; index <= 2; ++index) {
        EXPECT_FALSE(Shows(panel.lblMenu(index)));
        EXPECT_FALSE(Shows(panel.lblCharlie(index)));
    }
    tst::ClickOn(*panel.imgRed);
    EXPECT_EQ(panel.lblMenu(1)->Caption(), "LIGHT");
    EXPECT_EQ(panel.lblMenu(2)->Caption(), "DARKNESS");
    EXPECT_TRUE(Shows(panel.lblMenu(2)));
}

TEST_F(ArtilectPanel, DeadEndsAndStateSevenGoNowhere)
{
    FrmLPCharlie& panel = Panel();
    // From state 1, the second answer, DARKNESS, leads to the dead end at state 3.
    panel.imgRed_Click();
    panel.lblMenu_Click(2);  // "DARKNESS"
    EXPECT_EQ(modCharlie.intCharlieComment, 3);
    EXPECT_EQ(panel.lblMenu(1)->Caption(), "ERROR #315");
    EXPECT_FALSE(Shows(panel.lblMenu(2)));

    modCharlie.intCharlieComment = 7;
    // The speech is loaded by hand because the state was set without using the red button.
    panel.lblCharlie(2)->SetCaption(panel.LoadCharlieComment());
    const QString speech = panel.lblCharlie(2)->Caption();
    // State 7 shows two answers, yet neither moves it; each one only clicks.
    for (const int16_t index : {int16_t{1}, int16_t{2}}) {
        const size_t before = SoundCount();
        panel.lblMenu_Click(index);
        EXPECT_EQ(modCharlie.intCharlieComment, 7);
        EXPECT_EQ(panel.lblCharlie(2)->Caption(), speech);
        EXPECT_EQ(SoundsSince(before), (std::vector<QString>{"click1.wav"}));
    }
    // The heading is no answer and makes no sound.
    const size_t before = SoundCount();
    // Index 0 is the heading label, and clicking it gives no sound and no move.
    panel.lblMenu_Click(0);
    EXPECT_EQ(SoundCount(), before);
    EXPECT_EQ(modCharlie.intCharlieComment, 7);

    // The rest of the graph: 4 "YES" to 6 and "NO" to 7, 5 "CH #13 E21" to 11, 10 "NO" to 8, 2 "WISDOM" to 4.
    const struct {
        int16_t from;
        int16_t index;
        int16_t to;
    } moves[] = {{4, 1, 6}, {4, 2, 7}, {5, 2, 11}, {10, 2, 8}, {2, 1, 4}};
    // Every move starts from a state set directly. The second answer stays shown only when the
    // target, 4 or 7, offers two answers; 6, 8 and 11 are dead ends.
    for (const auto& move : moves) {
        modCharlie.intCharlieComment = move.from;
        panel.lblMenu_Click(move.index);
        EXPECT_EQ(modCharlie.intCharlieComment, move.to) << move.from;
        EXPECT_EQ(Shows(panel.lblMenu(2)), move.to == 4 || move.to == 7) << "only a dead end hides it";
    }
}

TEST_F(ArtilectPanel, WithoutPlantPowerTheButtonsDoNothing)
{
    // The lock is cleared first, so any silence of the blue button comes from the power state
    // alone.
    modCharlie.blnCharlieAdminLocked = false;
    // For intPowerState 0 and 1, neither button plays a sound or opens a page.
    for (const int16_t state : {int16_t{0}, int16_t{1}}) {
        modGlobal.intPowerState = state;
        const size_t before = SoundCount();
        Panel().imgRed_Click();
        Panel().imgBlue_Click();
        EXPECT_EQ(SoundCount(), before);
        EXPECT_FALSE(Shows(Panel().lblCharlie(0)));
        EXPECT_FALSE(Shows(Panel().lblLoad(0)));
    }
    // Still the panel is left with Esc.
    Panel().show();
    // This is key code 27 with no modifiers; the form still hides even though the buttons do
    // nothing.
    Panel().Form_KeyDown(27, 0);
    EXPECT_TRUE(Panel().isHidden());
}

TEST_F(ArtilectPanel, TheBlueButtonMovesBetweenTheAdminPagesAndIsSilentWhileLocked)
{
    FrmLPCharlie& panel = Panel();
    panel.imgRed_Click();  // the conversation page
    const size_t locked = SoundCount();
    panel.imgBlue_Click();
    // While the admin side is locked, blue plays nothing and the conversation page stays up.
    EXPECT_EQ(SoundCount(), locked);
    EXPECT_TRUE(Shows(panel.lblCharlie(0))) << "no page while locked";

    modCharlie.blnCharlieAdminLocked = false;
    panel.imgBlue_Click();
    EXPECT_EQ(LastSound(), "beep4.wav");
    for (int index = 0; index <= 2; ++index)
        EXPECT_TRUE(Shows(panel.lblLoad(index)));
    // On the admin side the menu labels become page links: the heading reads Load Balancing and
    // index 2 reads Power Control.
    EXPECT_EQ(panel.lblMenu(0)->Caption(), "Load Balancing");
    EXPECT_EQ(panel.lblMenu(2)->Caption(), "Power Control");

    // "Load Balancing" is only a heading.
    const size_t heading = SoundCount();
    panel.lblMenu_Click(0);
    EXPECT_EQ(SoundCount(), heading);
    EXPECT_TRUE(Shows(panel.lblLoad(0)));

    // Door Control always offers "LOCKED", whatever was chosen last.
    modCharlie.blnDoorLocked = false;
    // The door value is forced to UNLOCKED here, so finding LOCKED afterwards shows that opening
    // the page resets what it offers.
    panel.lblDoorCheck->SetCaption(QStringLiteral("UNLOCKED"));
    panel.lblMenu_Click(1);
    EXPECT_EQ(LastSound(), "click1.wav");
    for (int index = 0; index <= 3; ++index)
        EXPECT_TRUE(Shows(panel.lblDoor(index)));
    EXPECT_TRUE(Shows(panel.lblDoorCheck));
    EXPECT_EQ(panel.lblDoorCheck->Caption(), "LOCKED");
    EXPECT_FALSE(Shows(panel.lblLoad(0)));
    EXPECT_TRUE(Shows(panel.lblMenu(1))) << "the admin menu stays up";

    // Index 2 opens Power Control, which hides the Door page and its value.
    panel.lblMenu_Click(2);
    EXPECT_FALSE(Shows(panel.lblDoor(0)));
    EXPECT_FALSE(Shows(panel.lblDoorCheck));
    for (int index = 0; index <= 2; ++index)
        EXPECT_TRUE(Shows(panel.lblPower(index)));
    EXPECT_TRUE(Shows(panel.cbArea));
    EXPECT_FALSE(Shows(panel.lblPower(3))) << "the rest waits for an area";

    // Blue from another admin page goes back to Load Balancing; on Load Balancing it closes the admin side.
    panel.imgBlue_Click();
    EXPECT_TRUE(Shows(panel.lblLoad(0)));
    EXPECT_FALSE(Shows(panel.cbArea));
    // A second blue press while on Load Balancing beeps and takes down the whole admin menu.
    panel.imgBlue_Click();
    EXPECT_EQ(LastSound(), "beep3.wav");
    EXPECT_FALSE(Shows(panel.lblLoad(0)));
    for (int index = 0; index <= 2; ++index)
        EXPECT_FALSE(Shows(panel.lblMenu(index)));
}

TEST_F(ArtilectPanel, HoverLightsTheItemsAndTheBareDeskPutsThemBack)
{
    FrmLPCharlie& panel = Panel();
    modCharlie.blnCharlieAdminLocked = false;
    panel.imgBlue_Click();
    // Door Control is opened so that lblDoorCheck is shown and can be hovered.
    panel.lblMenu_Click(1);

    const size_t before = SoundCount();
    tst::MoveMouseOver(*panel.lblMenu(1));
    // A second move over the same label is not a new entry, so it plays nothing.
    tst::MoveMouseOver(*panel.lblMenu(1));
    EXPECT_EQ(SoundsSince(before), (std::vector<QString>{"broom.wav"})) << "once per entry";
    // Colours are packed with red in the low byte: 0xFF0000 is (0, 0, 255) and 0x8080FF is (255,
    // 128, 128).
    EXPECT_EQ(power::DeskConsole::BackColor(*panel.lblMenu(1)), 0xFF0000u) << "blue (0, 0, 255)";
    tst::MoveMouseOver(*panel.lblMenu(0));
    EXPECT_EQ(SoundsSince(before).size(), 1u) << "the heading does not light";
    tst::MoveMouseOver(*panel.lblDoorCheck);
    // The door value lights through its fore colour, whereas the menu items use their back colour.
    EXPECT_EQ(power::DeskConsole::ForeColor(*panel.lblDoorCheck), 0x8080FFu) << "(255, 128, 128)";

    // A move over the bare form at 0, 0 restores every lit control.
    panel.Form_MouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(power::DeskConsole::BackColor(*panel.lblMenu(1)), 0xFF8080u) << "(128, 128, 255)";
    EXPECT_EQ(power::DeskConsole::ForeColor(*panel.lblDoorCheck), 0x0000FFu) << "red";

    // The Power Control buttons light, but not for the Worm Lab.
    panel.lblMenu_Click(2);
    // Area 0 is the first list item, the Comm Lab. Area 2 below is the Worm Lab, whose upload
    // label does not light.
    ChooseArea(0);
    tst::MoveMouseOver(*panel.lblPower(12));
    EXPECT_EQ(power::DeskConsole::ForeColor(*panel.lblPower(12)), 0x8080FFu);
    tst::MoveMouseOver(*panel.lblPower(4));
    EXPECT_EQ(power::DeskConsole::ForeColor(*panel.lblPower(4)), 0x0000FFu) << "a value is no button";
    panel.Form_MouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(power::DeskConsole::ForeColor(*panel.lblPower(12)), 0x0000FFu);
    ChooseArea(2);
    tst::MoveMouseOver(*panel.lblPower(13));
    EXPECT_EQ(power::DeskConsole::ForeColor(*panel.lblPower(13)), 0x0000FFu);
}

TEST_F(ArtilectPanel, EscHidesEveryPageAndTheCloseBoxUnloads)
{
    FrmLPCharlie& panel = Panel();
    modCharlie.blnCharlieAdminLocked = false;
    panel.show();
    panel.imgBlue_Click();
    panel.lblMenu_Click(1);
    // Clicking lblDoorCheck starts the door log on the shared timer.
    panel.lblDoorCheck_Click();  // the door log runs
    ASSERT_TRUE(panel.tmDoorUnlockTimer->Enabled());
    // Five ticks move the door log's step to 5. Esc stops the timer but leaves the step as it
    // stands.
    Ticks(5);
    panel.Form_KeyDown(27, 0);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_FALSE(panel.tmDoorUnlockTimer->Enabled()) << "Esc stops the log";
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 5);
    // Every direct child except the three image buttons must be hidden; nested children are
    // covered by their parents.
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        if (control->parentWidget() == &panel && control != panel.imgBlue && control != panel.imgRed &&
            control != panel.imgGreen) {
            EXPECT_FALSE(Shows(control)) << control->metaObject()->className();
        }
    }
    // The next opening of the Door Control page offers "LOCKED" again, its log hidden.
    panel.imgBlue_Click();
    panel.lblMenu_Click(1);
    EXPECT_EQ(panel.lblDoorCheck->Caption(), "LOCKED");
    EXPECT_FALSE(Shows(panel.txtUnlockDoor));

    // The close box takes the panel away; the next touch builds it afresh.
    panel.show();
    // The panel is shown and then sent the same close event the close box would send.
    QCloseEvent close;
    QCoreApplication::sendEvent(&panel, &close);
    EXPECT_FALSE(frmLPCharlie.IsLoaded());
    // Flushing deferred deletes frees the old form, so Panel() below builds a new one whose pages
    // start hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Shows(Panel().lblDoor(0)));
    EXPECT_FALSE(Shows(Panel().lblMenu(1)));
}

TEST_F(ArtilectPanel, TheDevelopersIntervalOutlivesARebuildOfThePanel)
{
    // The interval is held in a static, so a form built after an unload takes it too. The test
    // sets 100 back so that later tests see the built value.
    FrmLPCharlie::SetDoorUnlockTimerInterval(10);
    EXPECT_EQ(Panel().tmDoorUnlockTimer->Interval(), 10);
    frmLPCharlie.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel().tmDoorUnlockTimer->Interval(), 10);
    FrmLPCharlie::SetDoorUnlockTimerInterval(100);
    EXPECT_EQ(Panel().tmDoorUnlockTimer->Interval(), 100);
}

TEST_F(ArtilectPanel, ANewGameOrALoadStopsARunningLog)
{
    modCharlie.blnCharlieAdminLocked = false;
    Panel().imgBlue_Click();
    Panel().lblMenu_Click(1);
    Panel().lblDoorCheck_Click();
    ASSERT_TRUE(Panel().tmDoorUnlockTimer->Enabled());
    // The fixture helper stands for a new game or a load, and it must stop the running door log.
    StopRunningSequences();
    EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());
}

TEST_F(ArtilectPanel, TheProceduresNoControlCallsWorkWhenCalled)
{
    // The next speech in order, round from the last to the first.
    modCharlie.intCharlieComment = 8;
    // Producing the speech of state 9 clears the admin lock, just as clicking through to it does.
    Panel().ShowNextCharlieComment();
    EXPECT_EQ(modCharlie.intCharlieComment, 9);
    EXPECT_FALSE(modCharlie.blnCharlieAdminLocked) << "the access speech was produced";
    EXPECT_TRUE(Panel().lblCharlie(2)->Caption().contains("I have granted you access"));
    // After 11, the last state, the next state is 1.
    modCharlie.intCharlieComment = 11;
    Panel().ShowNextCharlieComment();
    EXPECT_EQ(modCharlie.intCharlieComment, 1);
    EXPECT_TRUE(Panel().lblCharlie(2)->Caption().contains("Who is this bringer of light?"));

    // The chosen area's temperature settles at once, with no lower limit.
    OpenPowerControl();
    ChooseArea(0);
    modCharlie.intAreaPower(0) = 2;
    // An upload holds temperatures at -100 at the lowest; this direct update keeps -350 and sets
    // the active power to match the power.
    Panel().UpdateAreaTemperature();
    EXPECT_EQ(modCharlie.intAreaTemp(0), -350) << "(2 - 8) x 100 + 250";
    EXPECT_EQ(modCharlie.intAreaActivePower(0), 2);
    // The value caption has a degree sign after the number.
    EXPECT_EQ(Panel().lblPower(6)->Caption(), QStringLiteral("-350\u00B0"));
}

}  // namespace
