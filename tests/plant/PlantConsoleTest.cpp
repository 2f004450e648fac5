/*
 * Drives the plant console form the way a player would and checks what it shows, what it plays and
 * what it writes to the shared game state in modGlobal. Each test hands a lambda to the fixture's
 * Open, which runs it against the loaded form. Inside, the lambda clicks, moves the pointer or
 * presses keys, then reads captions, visibility, colours and the recorded sounds. To reach a page,
 * the tests call Walk with a menu number and an item number, as the menu tables below list them.
 * modGlobal outlives each Open, so tests set it before or between openings, and frmLPPlant.Unload
 * forces the next Open to build a fresh form.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "platform/widgets/Controls.h"
#include "tests/plant/PlantConsoleFixture.h"
#include "tests/support/Mouse.h"
#include "windows/plant/FrmLPPlant.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The build caption that both the Power page and the Self-Diagnostic page are expected to show.
const QString kBuild = QStringLiteral("Build 14.1340.5");

// Adds two read-only views of the form's visible state, so a test can compare a whole column or
// page area in one assertion.
class PlantConsole : public PlantConsoleFixture {
protected:
    // The captions of the visible menu column: the menu's name, then its visible items.
    static QStringList Column(const FrmLPPlant& plant)
    {
        QStringList column;
        // lblMenu(0) is the console title, not a menu entry. The column counts as open only while
        // the title shows, so a hidden title gives an empty list whatever the other labels do.
        if (!vb::IsVisible(*plant.lblMenu(0)))
            return column;
        // The menu name is held in lblMenu(7), not in slot 0. For the Reaction Menu the result is
        // {"Reaction Menu", "REACTION SETTINGS"}, because only item 1 is visible.
        column << plant.lblMenu(7)->Caption();
        // Items 1 to 6 are checked one by one and hidden ones are skipped, so the list length is
        // the menu's item count plus one.
        for (int index = 1; index <= 6; ++index) {
            if (vb::IsVisible(*plant.lblMenu(index)))
                column << plant.lblMenu(index)->Caption();
        }
        return column;
    }

    // Every label of the console that shows, apart from the menu column.
    static std::vector<const vb::VbLabel*> VisiblePageLabels(const FrmLPPlant& plant)
    {
        std::vector<const vb::VbLabel*> shown;
        // Walks every VbLabel child of the form. lblHelp, lblMessage and the page labels all
        // count, so an empty result means no page, help or message text is up.
        for (const vb::VbLabel* label : plant.findChildren<vb::VbLabel*>()) {
            bool menu = false;
            // Excludes the eight menu labels by pointer identity. The || keeps the flag true once
            // any slot from 0 to 7 matches.
            for (int index = 0; index <= 7; ++index)
                menu = menu || label == plant.lblMenu(index);
            if (!menu && vb::IsVisible(*label))
                shown.push_back(label);
        }
        return shown;
    }
};

// ---- The frame ----

TEST_F(PlantConsole, AFreshConsoleShowsOnlyItsDeskAndRoundButtons)
{
    // A console fresh from loading shows no page, no column, no text boxes and no running timer,
    // only the three round buttons.
    Open([](FrmLPPlant& plant) {
        EXPECT_EQ(plant.windowTitle(), "Click the X to close the panel >>>>");
        EXPECT_FALSE(plant.Picture().isNull()) << "panels\\deskpanel.CRJ";
        EXPECT_TRUE(VisiblePageLabels(plant).empty());
        EXPECT_TRUE(Column(plant).isEmpty());
        EXPECT_FALSE(vb::IsVisible(*plant.txtStartReactor));
        EXPECT_FALSE(vb::IsVisible(*plant.txtMessage));
        for (const QWidget* button : {plant.imgBlue, plant.imgGreen, plant.imgRed})
            EXPECT_TRUE(vb::IsVisible(*button));
        // The timer starts disabled, with the 100 ms interval that TheStartButtonStartsTheRunOnce
        // expects each run to begin with.
        EXPECT_FALSE(plant.ReactorTimer->Enabled());
        EXPECT_EQ(plant.ReactorTimer->Interval(), 100);
        // The round buttons stay clear of the menu column and of the page area.
        const QRect column = plant.lblMenu(0)->geometry().united(plant.lblMenu(6)->geometry());
        for (const QWidget* button : {plant.imgBlue, plant.imgGreen, plant.imgRed}) {
            EXPECT_FALSE(button->geometry().intersects(column));
            EXPECT_FALSE(button->geometry().intersects(plant.txtStartReactor->geometry()));
        }
    });
}

TEST_F(PlantConsole, TheRoundButtonsOpenAndCloseTheirPages)
{
    // Set before Open, so the only way this text can reach txtMessage is the form reading it while
    // loading.
    modGlobal.strReactorStatus = QStringLiteral("the last run's word");
    Open([](FrmLPPlant& plant) {
        tst::ClickOn(*plant.imgBlue);
        EXPECT_TRUE(vb::IsVisible(*plant.lblHelp));
        EXPECT_EQ(plant.lblHelp->Caption(),
                  "The help system for the zero-point energy plant has been lost: the data core can no longer be "
                  "reached. The problem appears to be related to the fact that the data core is no longer present "
                  "anywhere on this facility. Since the help system is lost no help is available.");
        // Opening a page plays beep4.wav and closing it plays beep3.wav, whichever round button is
        // used.
        EXPECT_EQ(LastSound(), "beep4.wav");
        tst::ClickOn(*plant.imgBlue);
        EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
        EXPECT_EQ(LastSound(), "beep3.wav");

        tst::ClickOn(*plant.imgGreen);
        EXPECT_TRUE(vb::IsVisible(*plant.lblMessage));
        EXPECT_TRUE(vb::IsVisible(*plant.txtMessage));
        EXPECT_EQ(plant.lblMessage->Caption(), "Most recent status message for the zero-point reactor:");
        EXPECT_EQ(plant.txtMessage->Text(), "the last run's word");
        EXPECT_EQ(LastSound(), "beep4.wav");
        tst::ClickOn(*plant.imgGreen);
        EXPECT_FALSE(vb::IsVisible(*plant.txtMessage));
        EXPECT_EQ(LastSound(), "beep3.wav");

        // Red: the Main Menu with the safety override notice; red again closes the column.
        for (const bool disabled : {false, true}) {
            modGlobal.blnSafetyOverrideDisabled = disabled;
            tst::ClickOn(*plant.imgRed);
            EXPECT_EQ(LastSound(), "beep4.wav");
            EXPECT_TRUE(vb::IsVisible(*plant.lblHelp));
            EXPECT_EQ(plant.lblHelp->Caption(),
                      disabled ? "Warning! The safety override switch has been disabled: this reactor could melt "
                                 "down. Proceed with caution!"
                               : "The safety override switch is enabled: this reactor cannot be melted down. The "
                                 "reactor is safe to use.");
            EXPECT_EQ(Column(plant).value(0), "Main Menu");
            tst::ClickOn(*plant.imgRed);
            EXPECT_EQ(LastSound(), "beep3.wav");
            EXPECT_TRUE(Column(plant).isEmpty());
            EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
        }

        // Help or status over an open menu closes the column.
        tst::ClickOn(*plant.imgRed);
        tst::ClickOn(*plant.imgGreen);
        EXPECT_TRUE(Column(plant).isEmpty());
        EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
    });
}

TEST_F(PlantConsole, RedFromASubMenuGoesBackToTheMainMenu)
{
    Open([](FrmLPPlant& plant) {
        // Item 4 of the Main Menu is the Emergency Menu. Its item 1 opens the page that owns
        // lblEmergency(0), which red must hide when it goes back.
        tst::ClickOn(*plant.imgRed);
        tst::ClickOn(*plant.lblMenu(4));
        EXPECT_EQ(modGlobal.intPlantMenu, 4);
        // A sub-menu click changes only intPlantMenu and the column. The help text that red put up
        // stays until a page item is chosen.
        EXPECT_TRUE(vb::IsVisible(*plant.lblHelp)) << "opening a sub-menu leaves the page area alone";
        tst::ClickOn(*plant.lblMenu(1));
        EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
        tst::ClickOn(*plant.imgRed);
        EXPECT_EQ(modGlobal.intPlantMenu, 0);
        // Going back from a sub-menu plays the item sound, click1.wav, not the beep3.wav that
        // closing the column plays.
        EXPECT_EQ(LastSound(), "click1.wav");
        EXPECT_EQ(Column(plant).value(0), "Main Menu");
        EXPECT_FALSE(vb::IsVisible(*plant.lblEmergency(0)));
    });
}

TEST_F(PlantConsole, AfterAMeltdownOnlyRedAnswersAndItBlanksTheConsole)
{
    Open([](FrmLPPlant& plant) {
        tst::ClickOn(*plant.imgRed);
        // Puts a page up first, so it is visible that blue and green leave it alone and that only
        // red clears it.
        Walk(plant, 1, 1);
        modGlobal.blnPlantMeltdown = true;
        // Every check after this compares the sound count with this value, because a melted plant
        // answers silently.
        const size_t sounds = SoundCount();
        tst::ClickOn(*plant.imgBlue);
        tst::ClickOn(*plant.imgGreen);
        EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
        EXPECT_FALSE(vb::IsVisible(*plant.txtMessage));
        EXPECT_TRUE(vb::IsVisible(*plant.lblStartupChecks(0))) << "blue and green change nothing";
        EXPECT_EQ(SoundCount(), sounds);
        tst::ClickOn(*plant.imgRed);
        EXPECT_TRUE(VisiblePageLabels(plant).empty());
        EXPECT_EQ(SoundCount(), sounds);
    });
}

// The meltdown is for good in its game, also in a game loaded while the console still shows the column an
// earlier visit left open: no menu and no new start are offered.
TEST_F(PlantConsole, AMeltedPlantLoadedOverAnOpenColumnOffersNoMenu)
{
    // The flag is written into the save and then cleared in memory, so only LoadSavedGame can
    // bring the meltdown back.
    const QString save = modGlobal.strAppPath + QStringLiteral("save1.tq");
    modGlobal.blnPlantMeltdown = true;
    modGlobal.intPowerState = 2;
    ASSERT_TRUE(modGlobal.WriteSavedGame(save, QStringLiteral("@#after the meltdown")));
    modGlobal.blnPlantMeltdown = false;

    Open([](FrmLPPlant& plant) {
        // This first opening leaves the Main Menu column visible on the form, which stays loaded
        // into the second Open.
        tst::ClickOn(*plant.imgRed);
        ASSERT_FALSE(Column(plant).isEmpty());
    });
    // Loading happens while the column from the earlier visit is still on the form. The second
    // Open must hide it.
    ASSERT_TRUE(modGlobal.LoadSavedGame(save));
    ASSERT_TRUE(modGlobal.blnPlantMeltdown);
    Open([](FrmLPPlant& plant) {
        EXPECT_TRUE(Column(plant).isEmpty());
        for (int index = 1; index <= 6; ++index)
            EXPECT_FALSE(vb::IsVisible(*plant.lblMenu(index))) << "item " << index;
        // The items the column held before the load lead nowhere, and red keeps the console blank.
        tst::ClickOn(*plant.lblMenu(6));
        tst::ClickOn(*plant.imgRed);
        EXPECT_TRUE(Column(plant).isEmpty());
        EXPECT_EQ(modGlobal.intPlantMenu, 0);
        EXPECT_TRUE(VisiblePageLabels(plant).empty());
    });
}

TEST_F(PlantConsole, WhileTheReactorRunsTheButtonsAndMenusAreInert)
{
    Open([](FrmLPPlant& plant) {
        // Walk(6, 1) ends on the Control page, where the start button sits. Clicking it starts the
        // timer, which this test needs running.
        Walk(plant, 6, 1);
        tst::ClickOn(*plant.lblStartReactorCheck);
        ASSERT_TRUE(plant.ReactorTimer->Enabled());
        // Snapshots the column and sound count. The five clicks that follow must change neither.
        const QStringList column = Column(plant);
        const size_t sounds = SoundCount();
        for (QWidget* control : std::initializer_list<QWidget*>{plant.imgBlue, plant.imgGreen, plant.imgRed,
                                                                plant.lblMenu(1), plant.lblStartReactorCheck})
            tst::ClickOn(*control);
        EXPECT_EQ(SoundCount(), sounds);
        EXPECT_EQ(Column(plant), column);
        EXPECT_TRUE(vb::IsVisible(*plant.txtStartReactor));
        EXPECT_FALSE(vb::IsVisible(*plant.lblHelp));
        // Still 6 because the Control Menu stays current while the run goes on.
        EXPECT_EQ(modGlobal.intPlantMenu, 6);
    });
}

TEST_F(PlantConsole, EscStopsARunAndTheNextOpeningShowsAnEmptyLog)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 6, 1);
        tst::ClickOn(*plant.lblStartReactorCheck);
        // Fills the log and moves the run step forward, so the checks after Esc show that both
        // were reset and not just left alone.
        plant.txtStartReactor->SetText(QStringLiteral("a run's log"));
        modGlobal.intReactorStep = 12;
        // Esc hides the form, stops the timer, puts intReactorStep back to 0 and hides every page,
        // all in one keypress.
        QTest::keyClick(&plant, Qt::Key_Escape);
        EXPECT_FALSE(plant.isVisible());
        EXPECT_FALSE(plant.ReactorTimer->Enabled());
        EXPECT_EQ(modGlobal.intReactorStep, 0);
        EXPECT_TRUE(VisiblePageLabels(plant).empty());
        EXPECT_FALSE(vb::IsVisible(*plant.txtStartReactor));
    });
    // A second opening of the same still-loaded form finds the log emptied, so the text from
    // before the Esc does not come back.
    Open([](FrmLPPlant& plant) { EXPECT_EQ(plant.txtStartReactor->Text(), ""); });
}

TEST_F(PlantConsole, TheCloseBoxUnloadsTheConsole)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 6, 1);
        tst::ClickOn(*plant.lblStartReactorCheck);
        // Closes during a run. The check after Open shows that the form unloads instead of only
        // hiding.
        plant.close();
    });
    EXPECT_FALSE(frmLPPlant.IsLoaded()) << "the next use is a fresh console";
}

// After Esc inside a sub-menu the game holds the Main Menu again: the column the console shows on the next
// opening must be that menu, so that its items and the red button do what they say.
TEST_F(PlantConsole, AColumnLeftInASubMenuShowsTheMainMenuOnTheNextOpening)
{
    // Leaves the Settings Menu column up on the form. The game's menu state then has to bring the
    // Main Menu back on the next opening.
    Open([](FrmLPPlant& plant) { Walk(plant, 1, 6); });
    Open([](FrmLPPlant& plant) {
        EXPECT_EQ(Column(plant), QStringList({"Main Menu", "STARTUP SETTINGS", "POWER DISTRIBUTION",
                                              "REACTION SETTINGS", "EMERGENCY SYSTEMS", "ADVANCED",
                                              "ATTEMPT REACTION"}));
        // In the Main Menu, item 6 is a sub-menu, not a page, so the grid page label stays hidden.
        tst::ClickOn(*plant.lblMenu(6));
        EXPECT_EQ(modGlobal.intPlantMenu, 6) << "the sixth item opens the Control Menu";
        EXPECT_FALSE(vb::IsVisible(*plant.lblGrid(0)));
        tst::ClickOn(*plant.imgRed);
        EXPECT_EQ(Column(plant).value(0), "Main Menu") << "red goes back instead of closing the column";
    });
}

// ---- Menus ----

TEST_F(PlantConsole, EachMenuListsItsItemsAndEachItemOpensItsPage)
{
    // One page to visit: menu and item for Walk, a widget that page must show, and the one "Power
    // System:" header expected, or nullptr for the Control page, which has none.
    struct Item {
        int menu;
        int item;
        std::function<QWidget*(FrmLPPlant&)> shows;
        const char* header;
    };
    Open([](FrmLPPlant& plant) {
        tst::ClickOn(*plant.imgRed);
        EXPECT_EQ(plant.lblMenu(0)->Caption(), "Power Plant Control System");
        const QStringList names[] = {
            {"Settings Menu", "SELF-DIAGNOSTIC", "INITIAL SPATIAL RUPTURE", "INITIAL ENERGY CONFINEMENT",
             "LARGE SCALE PRODUCTION", "REACTION STABILIZATION", "GRID DEPLOYMENT"},
            {"Power Menu", "ELECTRICAL GRID LAYOUT", "POWER CONVERSION SETTINGS", "FAULT POLICIES"},
            {"Reaction Menu", "REACTION SETTINGS"},
            {"Emergency Menu", "EMERGENCY SETTINGS"},
            {"Advanced Menu", "ADVANCED"},
            {"Control Menu", "ATTEMPT REACTION"},
        };
        // Each pass must start from the Main Menu. Red goes back to it from a sub-menu but closes
        // it when it is already up. So on the first pass (Main Menu opened just above), red closes
        // the column and the second red reopens it.
        for (int menu = 1; menu <= 6; ++menu) {
            SCOPED_TRACE(menu);
            tst::ClickOn(*plant.imgRed);  // back to the Main Menu, or closed
            if (Column(plant).isEmpty())
                tst::ClickOn(*plant.imgRed);
            tst::ClickOn(*plant.lblMenu(menu));
            EXPECT_EQ(LastSound(), "click1.wav");
            EXPECT_EQ(modGlobal.intPlantMenu, menu);
            // names holds menu 1 at index 0, so menu - 1 picks the row. Each row is the menu name
            // followed by its visible items.
            EXPECT_EQ(Column(plant), names[menu - 1]);
        }

        const Item items[] = {
            {1, 1, [](FrmLPPlant& p) { return p.lblStartupChecks(7); }, "Power System: Self-Diagnostic Module"},
            {1, 2, [](FrmLPPlant& p) { return p.lblRuptureCheck; }, "Power System: Spatial Rupture Module"},
            {1, 3, [](FrmLPPlant& p) { return p.lblConfineCheck(1); }, "Power System: Energy Confinement Module"},
            {1, 4, [](FrmLPPlant& p) { return p.lblLargeScaleCheck(1); }, "Power System: Large Scale Module"},
            {1, 5, [](FrmLPPlant& p) { return p.lblStabilizeCheck; }, "Power System: Stabilization Module"},
            {1, 6, [](FrmLPPlant& p) { return p.lblGridCheck(1); }, "Power System: Grid Connection Module"},
            {2, 1, [](FrmLPPlant& p) { return p.lblPowerDist(2); }, "Power System: Distribution Module"},
            {3, 1, [](FrmLPPlant& p) { return p.lblReactionCheck; }, "Power System: Reaction Module"},
            {4, 1, [](FrmLPPlant& p) { return p.lblEmergencyCheck(3); }, "Power System: Emergency Module"},
            {5, 1, [](FrmLPPlant& p) { return p.lblAdvanced(2); }, "Power System: Advanced Module"},
            {6, 1, [](FrmLPPlant& p) { return p.lblStartReactorCheck; }, nullptr},
        };
        for (const Item& item : items) {
            SCOPED_TRACE(testing::Message() << item.menu << "." << item.item);
            Walk(plant, item.menu, item.item);
            // Calls the row's picker against the current form, so the label is looked up after
            // Walk has shown the page.
            EXPECT_TRUE(vb::IsVisible(*item.shows(plant)));
            QStringList headers;
            for (const vb::VbLabel* label : VisiblePageLabels(plant)) {
                if (label->Caption().startsWith("Power System:"))
                    headers << label->Caption();
            }
            if (item.header) {
                // Exactly one header must show, which proves that opening a page hides the page
                // opened in the pass before.
                EXPECT_EQ(headers, QStringList(QString::fromLatin1(item.header))) << "one page at a time";
            } else {
                EXPECT_TRUE(headers.isEmpty());
                // The Control page is the one page that greets with warn.wav, and it gets its
                // prompt and start caption when it opens.
                EXPECT_EQ(LastSound(), "warn.wav");
                EXPECT_EQ(plant.lblStartReactor->Caption(),
                          "Warning! This reactor is no longer in perfect working order and may behave in "
                          "unexpected and unpredictable ways. Are you sure you want to start the reactor?");
                EXPECT_EQ(plant.lblStartReactorCheck->Caption(), "RESTART REACTOR");
            }
        }
        // Read after the loop has opened the Advanced page, so the label holds its access-denied
        // text.
        EXPECT_EQ(plant.lblAdvanced(2)->Caption(),
                  "WARNING: This is a secure area; unauthorized access is not allowed. Biometric sensors indicate "
                  "that your DNA and brain patterns do not match any person who has access to this system. This "
                  "section of the program has therefore denied you access. If you believe that you have received "
                  "this message in error please see your system administrator.");
    });
}

TEST_F(PlantConsole, ThePowerMenuItemsFillOneTextLabel)
{
    Open([](FrmLPPlant& plant) {
        // Item 1 of the Power Menu fills lblPowerDist(2). Items 2 and 3 then replace that same
        // caption instead of showing labels of their own.
        Walk(plant, 2, 1);
        // Only the length of the first item's text is checked.
        EXPECT_EQ(plant.lblPowerDist(2)->Caption().size(), 81) << "the damaged grid layout";
        EXPECT_EQ(plant.lblPowerDist(1)->Caption(), kBuild);
        // Clicking other items of an open Power Menu changes the text in place, with no second
        // Walk.
        tst::ClickOn(*plant.lblMenu(2));
        EXPECT_EQ(plant.lblPowerDist(2)->Caption(), "ERROR 319 SUBERROR 216 ON THREAD 291.3: DATACORE NOT FOUND.");
        tst::ClickOn(*plant.lblMenu(3));
        EXPECT_TRUE(plant.lblPowerDist(2)->Caption().startsWith(
            "A little note from your friendly Artilect Charlie: the power system at this base is shot all to pieces."));
        EXPECT_TRUE(plant.lblPowerDist(2)->Caption().endsWith("I can feel my brain slipping away..."));
    });
}

TEST_F(PlantConsole, TheTitleAndMenuNameAreNotButtons)
{
    Open([](FrmLPPlant& plant) {
        tst::ClickOn(*plant.imgRed);
        const size_t sounds = SoundCount();
        // Slot 0 is the title and slot 7 the menu name. Neither may play a sound, change
        // intPlantMenu or light up under the pointer.
        tst::ClickOn(*plant.lblMenu(0));
        tst::ClickOn(*plant.lblMenu(7));
        tst::MoveMouseOver(*plant.lblMenu(0));
        EXPECT_EQ(SoundCount(), sounds);
        EXPECT_EQ(modGlobal.intPlantMenu, 0);
    });
}

TEST_F(PlantConsole, AnItemLightsUpWithOneSoundUntilThePointerLeavesIt)
{
    Open([](FrmLPPlant& plant) {
        tst::ClickOn(*plant.imgRed);
        const size_t sounds = SoundCount();
        // The second move over the same item is silent. An item sounds once when the pointer
        // enters it, not on every move.
        tst::MoveMouseOver(*plant.lblMenu(2));
        tst::MoveMouseOver(*plant.lblMenu(2));
        EXPECT_EQ(SoundCount(), sounds + 1);
        EXPECT_EQ(LastSound(), "broom.wav");
        // BgrFromColor gives colours in BGR order, so these values are compared as stored, not as
        // RGB.
        EXPECT_EQ(vb::BgrFromColor(plant.lblMenu(2)->palette().color(QPalette::Window)), 0xFF0000u);
        // A pointer move over the form at (0, 0) stands for the pointer leaving to the desk. It
        // clears the highlight and re-arms the sound for the next entry.
        plant.Form_MouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
        EXPECT_EQ(vb::BgrFromColor(plant.lblMenu(2)->palette().color(QPalette::Window)), 0xFF8080u);
        tst::MoveMouseOver(*plant.lblMenu(2));
        EXPECT_EQ(SoundCount(), sounds + 2);
    });
}

TEST_F(PlantConsole, TheMenuColumnStandsAtItsPlaces)
{
    Open([](FrmLPPlant& plant) {
        // Designed tops in twips. Dividing by 15 gives pixels: title 1020/15 = 68, menu name
        // 1320/15 = 88, first item 1680/15 = 112, and each item below sits 420/15 = 28 px lower.
        const int tops[] = {1020, 1680, 2100, 2520, 2940, 3360, 3780, 1320};
        for (int index = 0; index <= 7; ++index)
            EXPECT_EQ(plant.lblMenu(index)->geometry(), QRect(688, tops[index] / 15, 245, 17)) << index;
        // The start button is laid out in twips too. It lands at 252, 156 with size 170 by 17.
        EXPECT_EQ(plant.lblStartReactorCheck->geometry(), QRect(3780 / 15, 2340 / 15, 2550 / 15, 255 / 15))
            << "the start button";
        // The text boxes are as tall as the whole lines of the console face nearest their designed height.
        const struct {
            const QPlainTextEdit* box;
            QRect at;
        } boxes[] = {{plant.txtMessage, {72, 96, 545, 245}}, {plant.txtStartReactor, {72, 192, 549, 157}}};
        for (const auto& [box, at] : boxes) {
            EXPECT_EQ(box->geometry().topLeft(), at.topLeft());
            EXPECT_EQ(box->width(), at.width());
            // Only the height is allowed to differ, by up to 10 px, because the boxes snap to
            // whole text lines.
            EXPECT_NEAR(box->height(), at.height(), 10);
        }
    });
}

// ---- Settings pages ----

// A value label's caption after each click, and what the game state then holds.
struct Cycle {
    // The name used in the trace, so a failure reports which value misbehaved.
    const char* what;
    int menu;
    int item;
    std::function<vb::VbLabel*(FrmLPPlant&)> label;
    // Reads the setting back as an int, so that Boolean and three-way settings compare the same
    // way in clicks.
    std::function<int(void)> stored;  // a Boolean as -1 or 0
    // The caption and stored value expected after each click in turn, starting from a new game's
    // state.
    std::vector<std::pair<const char*, int>> clicks;
};

int Bool(bool value)
{
    // Maps true to -1 and false to 0, the encoding the clicks tables use for Boolean settings.
    return value ? -1 : 0;
}

TEST_F(PlantConsole, EachValueCyclesItsCaptionsAndWritesItsSetting)
{
    // The first entry of each clicks list is what one click from a new game gives. The emergency
    // power option, for example, starts at "NO SYSTEMS" and goes CRITICAL SYSTEMS (3), ALL SYSTEMS
    // (1), then NO SYSTEMS (2).
    const std::vector<Cycle> cycles = {
        {"electronics check", 1, 1, [](FrmLPPlant& p) { return p.lblStartupChecks(0); },
         [] { return Bool(modGlobal.blnStartupChecks(0)); }, {{"OFF", 0}, {"ON", -1}}},
        {"emergency systems check", 1, 1, [](FrmLPPlant& p) { return p.lblStartupChecks(7); },
         [] { return Bool(modGlobal.blnStartupChecks(7)); }, {{"OFF", 0}, {"ON", -1}}},
        {"spatial rupture", 1, 2, [](FrmLPPlant& p) { return p.lblRuptureCheck; },
         [] { return Bool(modGlobal.blnSpatialRupture); }, {{"OFF", 0}, {"ON", -1}}},
        {"energy confinement, shown inverted", 1, 3, [](FrmLPPlant& p) { return p.lblConfineCheck(0); },
         [] { return Bool(modGlobal.blnConfinementOn); }, {{"OFF", -1}, {"ON", 0}}},
        {"scalar production", 1, 4, [](FrmLPPlant& p) { return p.lblLargeScaleCheck(0); },
         [] { return Bool(modGlobal.blnScalarProduction); }, {{"DISABLED", 0}, {"ENABLED", -1}}},
        {"stabilization", 1, 5, [](FrmLPPlant& p) { return p.lblStabilizeCheck; },
         [] { return Bool(modGlobal.blnStabilize); }, {{"YES", -1}, {"NO", 0}}},
        {"grid upload", 1, 6, [](FrmLPPlant& p) { return p.lblGridCheck(0); },
         [] { return Bool(modGlobal.blnGridUpload); }, {{"NO", 0}, {"YES", -1}}},
        {"grid type", 1, 6, [](FrmLPPlant& p) { return p.lblGridCheck(1); },
         [] { return Bool(modGlobal.blnGridDynamic); }, {{"DYNAMIC", -1}, {"STATIC", 0}}},
        {"reaction schema", 3, 1, [](FrmLPPlant& p) { return p.lblReactionCheck; },
         [] { return int(modGlobal.intReactionSchema); }, {{"ACTIVE", 2}, {"PASSIVE", 1}}},
        {"power options", 4, 1, [](FrmLPPlant& p) { return p.lblEmergencyCheck(0); },
         [] { return int(modGlobal.intEmergencySettings(0)); },
         {{"CRITICAL SYSTEMS", 3}, {"ALL SYSTEMS", 1}, {"NO SYSTEMS", 2}}},
        {"warning siren", 4, 1, [](FrmLPPlant& p) { return p.lblEmergencyCheck(1); },
         [] { return int(modGlobal.intEmergencySettings(1)); }, {{"OFF", 1}, {"ON", 2}}},
        {"sensitivity", 4, 1, [](FrmLPPlant& p) { return p.lblEmergencyCheck(2); },
         [] { return int(modGlobal.intEmergencySettings(2)); }, {{"HIGH", 2}, {"LOW", 1}}},
        {"warning system", 4, 1, [](FrmLPPlant& p) { return p.lblEmergencyCheck(3); },
         [] { return int(modGlobal.intEmergencySettings(3)); }, {{"OFF", 1}, {"ON", 2}}},
    };
    Open([&](FrmLPPlant& plant) {
        for (const Cycle& cycle : cycles) {
            SCOPED_TRACE(cycle.what);
            // Walk reopens the page each time, so every entry starts from the page as it looks
            // when it opens, not from the one left by the entry before.
            Walk(plant, cycle.menu, cycle.item);
            vb::VbLabel* label = cycle.label(plant);
            ASSERT_TRUE(vb::IsVisible(*label));
            for (const auto& [caption, stored] : cycle.clicks) {
                const size_t sounds = SoundCount();
                tst::ClickOn(*label);
                EXPECT_EQ(label->Caption(), caption);
                EXPECT_EQ(cycle.stored(), stored);
                // Each click plays exactly one clop.wav, no matter which kind of value is cycled.
                EXPECT_EQ(SoundCount(), sounds + 1);
                EXPECT_EQ(LastSound(), "clop.wav");
            }
            // A double-click is one step: its second press is no click of its own.
            tst::DoubleClickOn(*label);
            EXPECT_EQ(label->Caption(), cycle.clicks.front().first);
        }
    });
}

TEST_F(PlantConsole, AClickDecidesFromTheCaptionNotFromTheStoredValue)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 1, 5);
        // The flag is already true but the caption still shows "NO". Because the click reads the
        // caption, it goes to "YES" and writes true again.
        modGlobal.blnStabilize = true;  // the caption still reads "NO"
        tst::ClickOn(*plant.lblStabilizeCheck);
        EXPECT_EQ(plant.lblStabilizeCheck->Caption(), "YES");
        EXPECT_TRUE(modGlobal.blnStabilize);

        // A caption that is no value: the emergency settings and the schema keep it, the toggles take their
        // second branch.
        Walk(plant, 4, 1);
        // An unknown caption is kept on the emergency and schema labels, yet the click still plays
        // its sound.
        plant.lblEmergencyCheck(0)->SetCaption("GARBLE");
        tst::ClickOn(*plant.lblEmergencyCheck(0));
        EXPECT_EQ(plant.lblEmergencyCheck(0)->Caption(), "GARBLE");
        EXPECT_EQ(LastSound(), "clop.wav");
        Walk(plant, 3, 1);
        plant.lblReactionCheck->SetCaption("GARBLE");
        tst::ClickOn(*plant.lblReactionCheck);
        EXPECT_EQ(plant.lblReactionCheck->Caption(), "GARBLE");
        Walk(plant, 1, 1);
        plant.lblStartupChecks(3)->SetCaption("GARBLE");
        tst::ClickOn(*plant.lblStartupChecks(3));
        // For a startup check, an unknown caption is treated like "ON": the click gives "OFF" and
        // stores false.
        EXPECT_EQ(plant.lblStartupChecks(3)->Caption(), "OFF");
        EXPECT_FALSE(modGlobal.blnStartupChecks(3));
    });
}

TEST_F(PlantConsole, EachSelfDiagnosticSwitchSaysWhatItDid)
{
    // check is the startup check index. disabled and enabled are the messages after the first and
    // second click, where nullptr means only a length is checked: 159 for a disabling message,
    // enabledLength for an enabling one.
    struct Row {
        int check;
        const char* disabled;
        const char* enabled;  // nullptr: damaged data of the given length
        int enabledLength;
    };
    const Row rows[] = {
        {0, "Electronics check disabled. Who needs it, anyway? Either it works or it doesn't; you'll know if "
            "something is wrong.", nullptr, 221},
        {1, "Error: error loading error message.",
         "Ion beam check enabled. Auto-containment procedure initialized. Fail-safe circuit detected; see tachyon "
         "communications room for settings. Reliance on fail-safe is total: circuit must be present.", 0},
        {2, "Artilect check disabled.",
         "Artilect check enabled. Artilect not found; invalid system call. The system may be unstable; please "
         "advise.", 0},
        {3, "Data core check disabled. No library link will be used. All settings adjustments must be made "
            "manually. Reference library will not be available.",
         "Data core check enabled. System procedure checksum error. Please see your system administrator.", 0},
        {4, nullptr, "Grid safety check enabled. No grid safety check found. Using incompatible grid version.", 0},
        {5, "Energy storage check disabled. Circuit pattern valid.",
         "Energy storage check enabled. The system may be corrupt; do not panic. All roads lead to Trantor.", 0},
        {6, "Spatial displacement check disabled. Any damage due to spatial disruptions will not be covered under "
            "warranty. Please see your owner's manual for details.",
         "Spatial displacement check enabled. Build version matches checksum.", 0},
        {7, "Emergency systems check disabled. They may work anyway but this is not guaranteed.",
         "Emergency systems check enabled. Please see the tachyon communications room for more settings. Some "
         "messages may not be reliable.", 0},
    };
    Open([&](FrmLPPlant& plant) {
        Walk(plant, 1, 1);
        // The shared message label starts empty each time the page opens. After that, each switch
        // rewrites the whole of it, never adds to it.
        EXPECT_EQ(plant.lblStartupMessage->Caption(), "") << "emptied when the page opens";
        for (const Row& row : rows) {
            SCOPED_TRACE(row.check);
            tst::ClickOn(*plant.lblStartupChecks(row.check));  // a new game's checks are all on
            if (row.disabled)
                EXPECT_EQ(plant.lblStartupMessage->Caption(), row.disabled);
            else
                EXPECT_EQ(plant.lblStartupMessage->Caption().size(), 159);
            // The second click turns the check back on, so every row leaves its check as a new
            // game had it and the next row starts from a known state.
            tst::ClickOn(*plant.lblStartupChecks(row.check));
            if (row.enabled)
                EXPECT_EQ(plant.lblStartupMessage->Caption(), row.enabled);
            else
                EXPECT_EQ(plant.lblStartupMessage->Caption().size(), row.enabledLength);
        }
    });
}

TEST_F(PlantConsole, ThePagesShowTheirFixedTexts)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 1, 1);
        EXPECT_EQ(plant.lblStartup(1)->Caption(), kBuild);
        EXPECT_EQ(plant.lblStartup(2)->Caption(),
                  "WARNING: Do not disable the ion beam check; doing so could cause permanent damage to this plant "
                  "under some circumstances.");
        const char* const rowCaptions[] = {"Electronics Check:", "Ion Beam Check:", "Spatial Displacement Check:",
                                           "Energy Storage Check:", "Artilect Check:", "Data Core Check:",
                                           "Grid Safety Check:", "Emergency Systems Check:"};
        // lblStartup(3) to lblStartup(10) hold the eight row captions, so index - 3 picks the
        // entry in rowCaptions.
        for (int index = 3; index <= 10; ++index)
            EXPECT_EQ(plant.lblStartup(index)->Caption(), rowCaptions[index - 3]);
        EXPECT_EQ(plant.lblStartupChecks(0)->geometry(), QRect(248, 144, 31, 19));

        Walk(plant, 1, 3);
        // Only the length of this caption is checked.
        EXPECT_EQ(plant.lblConfine(4)->Caption().size(), 17);
        EXPECT_EQ(plant.lblConfineCheck(1)->Caption(), QString::fromUtf8("‡×Š")) << "level 5's third code";

        Walk(plant, 3, 1);
        const QString description = plant.lblReaction(3)->Caption();
        EXPECT_EQ(description.size(), 179);
        EXPECT_TRUE(description.startsWith(
            "This page controls the type of reaction attempted by this device. Individual advanced settings can "
            "only be changed by an administrator. For more i"));
        EXPECT_TRUE(description.endsWith(" overrun by oysters? No"));
        const char* const rows[] = {"Baumann Converter:", "Starlight Constant:", "Interdimensional Relay:",
                                    "Port Settings:", "Protocol Version:", "Target Schema:"};
        // The six row captions sit in lblReaction(5) to lblReaction(10), and their values sit six
        // labels further on, from 11 to 16.
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(plant.lblReaction(5 + row)->Caption(), rows[row]);

        Walk(plant, 4, 1);
        EXPECT_EQ(plant.lblEmergency(5)->Caption(), "Sensitivity:");
        // The designed top of 4380 twips is 292 px.
        EXPECT_EQ(plant.lblEmergencyCheck(3)->geometry().top(), 4380 / 15);
    });
}

TEST_F(PlantConsole, TheSchemaRefreshesTheAdvancedValues)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 3, 1);
        // Reads the six value labels lblReaction(11) to lblReaction(16) fresh on each call, so
        // each comparison sees the captions after the latest click.
        const auto values = [&] {
            QStringList shown;
            for (int index = 11; index <= 16; ++index)
                shown << plant.lblReaction(index)->Caption();
            return shown;
        };
        const QStringList passive = {"SYNCHRONOUS", "FIXED 6.5358979", "DISABLED", "32384:62643", "3.1415.92",
                                     "UNUSED"};
        const QStringList active = {"DYNAMIC", "HYBRID VARIABLE", "ENABLED", "FLOATING PORT", "ERROR: NOT FOUND",
                                    "KORSADE #9"};
        EXPECT_EQ(values(), passive) << "a new game's schema";
        // Each schema click swaps all six values, and a second click brings the passive set back
        // unchanged.
        tst::ClickOn(*plant.lblReactionCheck);
        EXPECT_EQ(values(), active);
        tst::ClickOn(*plant.lblReactionCheck);
        EXPECT_EQ(values(), passive);
    });
}

TEST_F(PlantConsole, TheConfinementAndGridMessagesNameTheNewState)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 1, 3);
        // The caption is inverted against the flag, as in the cycles table, so a flag that is off
        // reads "ON".
        EXPECT_EQ(plant.lblConfineCheck(0)->Caption(), "ON") << "a new game's confinement is off";
        EXPECT_EQ(plant.lblConfine(5)->Caption(), "");
        tst::ClickOn(*plant.lblConfineCheck(0));
        const QString on = plant.lblConfine(5)->Caption();
        // Only the length and the two ends of these messages are checked.
        EXPECT_EQ(on.size(), 67);
        EXPECT_TRUE(on.startsWith("Confinement has been se"));
        EXPECT_TRUE(on.endsWith(" on"));
        tst::ClickOn(*plant.lblConfineCheck(0));
        const QString off = plant.lblConfine(5)->Caption();
        EXPECT_EQ(off.size(), 37);
        EXPECT_TRUE(off.startsWith("Confinement has bee"));
        EXPECT_TRUE(off.endsWith(" off"));

        Walk(plant, 1, 6);
        // Index 0 is grid upload and index 1 is grid type. Each is clicked twice from a new game,
        // so upload goes YES to NO to YES and type goes STATIC to DYNAMIC to STATIC, with
        // lblGrid(4) naming the new state each time.
        const std::pair<int, const char*> clicks[] = {
            {0, "No power will be uploaded to the local power grid."},
            {0, "All power generated by this reactor will be uploaded to the grid."},
            {1, "Before uploading power the plant will dynamically examine the grid to determine the optimal "
                "settings. Some areas, however, may not be powered due to corrupted system tables. If this is the "
                "case please contact your system administrator."},
            {1, "The power generated by this machine will be uploaded to the grid as defined in the 1.482.6 grid speci"
                "fication. It is assumed that the grid is fully operational and ready to reecive power."},
        };
        for (const auto& [index, message] : clicks) {
            tst::ClickOn(*plant.lblGridCheck(index));
            EXPECT_EQ(plant.lblGrid(4)->Caption(), message);
        }
        // Every page empties its message when it opens again.
        Walk(plant, 1, 6);
        EXPECT_EQ(plant.lblGrid(4)->Caption(), "");
    });
}

TEST_F(PlantConsole, TheProductionLevelCyclesOnlyWhileProductionIsEnabled)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 1, 4);
        // A new game's level is 7. The level wraps after 7, so the first click gives 1, and two
        // more give 3.
        EXPECT_EQ(plant.lblLargeScaleCheck(1)->Caption(), "7");
        tst::ClickOn(*plant.lblLargeScaleCheck(1));
        EXPECT_EQ(plant.lblLargeScaleCheck(1)->Caption(), "1");
        EXPECT_EQ(modGlobal.intScalarLevel, 1);
        EXPECT_EQ(plant.lblLargeScale(3)->Caption(),
                  "Scalar production level saved. Currently selected level: 1. 1,380.38 teracycles of "
                  "Dodd-wavefront power will be produced at this level.");
        tst::ClickOn(*plant.lblLargeScaleCheck(1));
        tst::ClickOn(*plant.lblLargeScaleCheck(1));
        EXPECT_EQ(modGlobal.intScalarLevel, 3);

        // Disabling resets the level to 1 and leaves the frequencies alone.
        Walk(plant, 1, 3);
        // At level 3, a single frequency click sets intConfineFrequency(3) to 3, which the
        // disabling click below must leave as it is.
        tst::ClickOn(*plant.lblConfineCheck(1));
        Walk(plant, 1, 4);
        tst::ClickOn(*plant.lblLargeScaleCheck(0));
        EXPECT_EQ(plant.lblLargeScaleCheck(0)->Caption(), "DISABLED");
        EXPECT_EQ(plant.lblLargeScaleCheck(1)->Caption(), "1");
        EXPECT_EQ(modGlobal.intScalarLevel, 1);
        EXPECT_FALSE(modGlobal.blnScalarProduction);
        EXPECT_EQ(modGlobal.intConfineFrequency(3), 3);
        EXPECT_EQ(plant.lblLargeScale(3)->Caption(),
                  "Scalar production settings saved. Current scalar production code: DISABLED");

        // Disabled: a level click only sounds, and the level turns grey under the pointer.
        const size_t sounds = SoundCount();
        tst::ClickOn(*plant.lblLargeScaleCheck(1));
        // A click on the level while production is disabled still plays one clop.wav but keeps the
        // level at 1.
        EXPECT_EQ(SoundCount(), sounds + 1);
        EXPECT_EQ(LastSound(), "clop.wav");
        EXPECT_EQ(modGlobal.intScalarLevel, 1);
        tst::MoveMouseOver(*plant.lblLargeScaleCheck(1));
        // Grey here, against the highlight shown while enabled, signals that the level cannot
        // change.
        EXPECT_EQ(vb::BgrFromColor(plant.lblLargeScaleCheck(1)->palette().color(QPalette::WindowText)), 0xC0C0C0u);

        tst::ClickOn(*plant.lblLargeScaleCheck(0));
        EXPECT_EQ(plant.lblLargeScale(3)->Caption(),
                  "Scalar production settings saved. Current scalar production code: ENABLED");
        tst::MoveMouseOver(*plant.lblLargeScaleCheck(1));
        // Re-enabled, hovering gives the highlight again and the desk move puts back the plain
        // foreground.
        EXPECT_EQ(vb::BgrFromColor(plant.lblLargeScaleCheck(1)->palette().color(QPalette::WindowText)), 0x8080FFu);
        plant.Form_MouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
        EXPECT_EQ(vb::BgrFromColor(plant.lblLargeScaleCheck(1)->palette().color(QPalette::WindowText)), 0x0000FFu);
    });
}

TEST_F(PlantConsole, TheTeracycleMessageFollowsThePlayersNumberFormat)
{
    struct Row {
        int level;
        const char* english;
        const char* german;
    };
    // ((N^5 x 10)^3.14) with two decimals.
    const Row rows[] = {
        {1, "1,380.38", "1.380,38"},
        {2, "73,480,301.89", "73.480.301,89"},
        {3, "42,736,967,159.81", "42.736.967.159,81"},
    };
    // Calls the free function directly with two locales, so grouping and the decimal sign come
    // from the QLocale passed in and not from the machine. Level 1 gives 1^5 x 10 = 10, and
    // 10^3.14 is about 1380.38.
    for (const Row& row : rows) {
        const QString tail = " teracycles of Dodd-wavefront power will be produced at this level.";
        const QString head = QStringLiteral("Scalar production level saved. Currently selected level: %1. ").arg(row.level);
        EXPECT_EQ(power::TeracycleMessage(row.level, QLocale(QLocale::English, QLocale::UnitedStates)),
                  head + row.english + tail);
        EXPECT_EQ(power::TeracycleMessage(row.level, QLocale(QLocale::German, QLocale::Germany)), head + row.german + tail);
    }
    // Levels 4 to 7: about 3.91e12, 1.30e14, 2.27e15 and 2.56e16, grouped as each locale groups.
    const double about[] = {3.91e12, 1.30e14, 2.27e15, 2.56e16};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Splitting on ". " gives the sentence, then "Currently selected level: N", then the rest. The
    // number's own dot is followed by a digit, not a space, so it is never a cut point. The first
    // word of that rest is the number.
    const auto numberIn = [](const QString& message) { return message.section(". ", 2, 2).section(' ', 0, 0); };
    for (int level = 4; level <= 7; ++level) {
        SCOPED_TRACE(level);
        QString number = numberIn(power::TeracycleMessage(level, english));
        // At least one comma group followed by exactly two decimals, which is what these
        // magnitudes need under US English grouping.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})+\\.\\d\\d$")).match(number).hasMatch()) << number.toStdString();
        QString germanNumber = number;
        // Swaps the two separators through a placeholder so they do not overwrite each other:
        // 1,380.38 becomes 1_380.38, then 1_380,38, then 1.380,38.
        germanNumber.replace(',', '_').replace('.', ',').replace('_', '.');
        EXPECT_EQ(numberIn(power::TeracycleMessage(level, german)), germanNumber);
        const double value = number.remove(',').toDouble();
        EXPECT_NEAR(value / about[level - 4], 1.0, 0.005);
    }
}

TEST_F(PlantConsole, EachLevelCyclesItsOwnFrequencyCodes)
{
    // Codes of each level for the frequencies 1, 2, 3.
    const char* const codes[7][3] = {
        {"œ‹ç", "œç‹", "‹œç"}, {"N½Î", "NÎ½", "½NÎ"}, {"RýU", "RUý", "ýRU"}, {"Oƒ†", "O†ƒ", "ƒO†"},
        {"×‡Š", "×Š‡", "‡×Š"}, {"ÆîÞ", "ÆÞî", "îÆÞ"}, {"ÎŠ2", "Î2Š", "ŠÎ2"},
    };
    Open([&](FrmLPPlant& plant) {
        for (int level = 1; level <= 7; ++level) {
            SCOPED_TRACE(level);
            // Fill(2) puts every level on frequency 2, so the first click at the new level moves
            // it to 3, as the comment below says.
            modGlobal.intScalarLevel = static_cast<int16_t>(level);
            modGlobal.intConfineFrequency.Fill(2);
            Walk(plant, 1, 3);
            // The first click at a new level gives the third code; then 1, 2, 3 again.
            for (const int frequency : {3, 1, 2, 3}) {
                tst::ClickOn(*plant.lblConfineCheck(1));
                EXPECT_EQ(plant.lblConfineCheck(1)->Caption(), QString::fromUtf8(codes[level - 1][frequency - 1]));
                for (int other = 1; other <= 7; ++other)
                    EXPECT_EQ(modGlobal.intConfineFrequency(other), other == level ? frequency : 0);
                const int excerpt = static_cast<int>(plant.lblConfine(5)->Caption().size());
                // The excerpt shown in lblConfine(5) has a length between 167 and 419 for every
                // level and frequency.
                EXPECT_GE(excerpt, 167);
                EXPECT_LE(excerpt, 419);
            }
        }
        // Level 5 on a fresh label: its designer caption is level 5's third code, so the first click gives 1.
    });
    // Unloads so the next Open builds a new form, whose frequency label carries its designer
    // caption and not the one the loop left.
    frmLPPlant.Unload();
    modGlobal.intScalarLevel = 5;
    modGlobal.intConfineFrequency.Fill(0);
    Open([&](FrmLPPlant& plant) {
        Walk(plant, 1, 3);
        tst::ClickOn(*plant.lblConfineCheck(1));
        EXPECT_EQ(plant.lblConfineCheck(1)->Caption(), QString::fromUtf8("×‡Š"));
        EXPECT_EQ(modGlobal.intConfineFrequency(5), 1);

        // A level no frequency belongs to (a damaged save): the click clears them all and changes nothing else.
        modGlobal.intScalarLevel = 9;
        tst::ClickOn(*plant.lblConfineCheck(1));
        EXPECT_EQ(plant.lblConfineCheck(1)->Caption(), QString::fromUtf8("×‡Š"));
        for (int level = 1; level <= 7; ++level)
            EXPECT_EQ(modGlobal.intConfineFrequency(level), 0);
        EXPECT_EQ(LastSound(), "clop.wav");
    });
}

TEST_F(PlantConsole, TheTwentyOneExcerptsAreDistinct)
{
    QStringList excerpts;
    for (int16_t level = 1; level <= 7; ++level) {
        for (int16_t frequency = 1; frequency <= 3; ++frequency)
            excerpts << power::ConfineExcerpt(level, frequency);
    }
    // removeDuplicates leaves all 21 strings (7 levels times 3 frequencies) only if no two level
    // and frequency pairs share an excerpt.
    excerpts.removeDuplicates();
    EXPECT_EQ(excerpts.size(), 21);
}

TEST_F(PlantConsole, TheStartButtonStartsTheRunOnce)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 6, 1);
        // Stale log text, step 30 and a 350 ms interval are set first, so the click is shown to
        // reset all three and not just to start the timer.
        plant.txtStartReactor->SetText("old");
        modGlobal.intReactorStep = 30;
        plant.ReactorTimer->SetInterval(350);
        tst::MoveMouseOver(*plant.lblStartReactorCheck);
        // The start button has its own hover colour, different from the value labels.
        EXPECT_EQ(vb::BgrFromColor(plant.lblStartReactorCheck->palette().color(QPalette::WindowText)), 0x00FFFFu);
        tst::ClickOn(*plant.lblStartReactorCheck);
        EXPECT_EQ(LastSound(), "clop.wav");
        EXPECT_TRUE(plant.ReactorTimer->Enabled());
        EXPECT_EQ(plant.ReactorTimer->Interval(), 100) << "the first tick of every run comes after 100 ms";
        EXPECT_EQ(modGlobal.intReactorStep, 0);
        EXPECT_EQ(plant.txtStartReactor->Text(), "");
        EXPECT_TRUE(vb::IsVisible(*plant.txtStartReactor));
        // Once started, the log box and its line show, and the prompt and the button hide, so the
        // button cannot be clicked a second time.
        EXPECT_TRUE(vb::IsVisible(*plant.StartReactorLine));
        EXPECT_FALSE(vb::IsVisible(*plant.lblStartReactor));
        EXPECT_FALSE(vb::IsVisible(*plant.lblStartReactorCheck));
    });
}

// ---- Painting the pages from the game state ----

struct PlantState {
    // The trace name. It is also written to strReactorStatus, so that each state's status box text
    // can be checked.
    const char* what;
    // Changes modGlobal after a new game has been started. A lambda with no body keeps the new
    // game as it is.
    std::function<void()> set;
    // Captions: checks 0..7, rupture, confinement, frequency code, production, level, stabilize, upload, grid
    // type, schema, emergency 0..3, first advanced value.
    std::vector<const char*> captions;
};

TEST_F(PlantConsole, SetupFormPaintsEveryCaptionFromTheGameState)
{
    const PlantState states[] = {
        {"a new game", [] {},
         {"ON", "ON", "ON", "ON", "ON", "ON", "ON", "ON", "ON", "ON", "‡×Š", "ENABLED", "7", "NO", "YES", "STATIC",
          "PASSIVE", "NO SYSTEMS", "ON", "LOW", "ON", "SYNCHRONOUS"}},
        {"a saved game in the middle of the puzzle",
         [] {
             // Checks 0, 3 and 6 are on (check % 3 == 0), which gives the ON, OFF, OFF pattern at
             // the start of the expected captions.
             for (int check = 0; check <= 7; ++check)
                 modGlobal.blnStartupChecks(check) = check % 3 == 0;
             modGlobal.blnSpatialRupture = false;
             modGlobal.blnConfinementOn = true;
             modGlobal.intScalarLevel = 2;
             modGlobal.intConfineFrequency.Fill(0);
             // Only level 2 has a frequency, so the painted code is the level 2, frequency 2 entry
             // of the table in EachLevelCyclesItsOwnFrequencyCodes.
             modGlobal.intConfineFrequency(2) = 2;
             modGlobal.blnScalarProduction = false;
             modGlobal.blnStabilize = true;
             modGlobal.blnGridUpload = false;
             modGlobal.blnGridDynamic = true;
             modGlobal.intReactionSchema = 2;
             modGlobal.intEmergencySettings(0) = 3;
             modGlobal.intEmergencySettings(1) = 1;
             modGlobal.intEmergencySettings(2) = 2;
             modGlobal.intEmergencySettings(3) = 1;
         },
         {"ON", "OFF", "OFF", "ON", "OFF", "OFF", "ON", "OFF", "OFF", "OFF", "NÎ½", "DISABLED", "2", "YES", "NO",
          "DYNAMIC", "ACTIVE", "CRITICAL SYSTEMS", "OFF", "HIGH", "OFF", "DYNAMIC"}},
    };
    for (const PlantState& state : states) {
        SCOPED_TRACE(state.what);
        // Unloads before the reset so that Open paints a fresh form from the state set here, not
        // from one painted for the state before.
        frmLPPlant.Unload();
        ResetForNewGame();
        // StartTheGame runs after the reset and before set, so set can overwrite the new game's
        // values.
        modGlobal.StartTheGame();
        state.set();
        modGlobal.strReactorStatus = QString::fromLatin1(state.what);
        Open([&](FrmLPPlant& plant) {
            QStringList shown;
            for (int check = 0; check <= 7; ++check)
                shown << plant.lblStartupChecks(check)->Caption();
            shown << plant.lblRuptureCheck->Caption() << plant.lblConfineCheck(0)->Caption()
                  << plant.lblConfineCheck(1)->Caption() << plant.lblLargeScaleCheck(0)->Caption()
                  << plant.lblLargeScaleCheck(1)->Caption() << plant.lblStabilizeCheck->Caption()
                  << plant.lblGridCheck(0)->Caption() << plant.lblGridCheck(1)->Caption()
                  << plant.lblReactionCheck->Caption();
            for (int setting = 0; setting <= 3; ++setting)
                shown << plant.lblEmergencyCheck(setting)->Caption();
            shown << plant.lblReaction(11)->Caption();
            QStringList expected;
            for (const char* caption : state.captions)
                expected << QString::fromUtf8(caption);
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(plant.txtMessage->Text(), QString::fromLatin1(state.what));
            // Painting fills every caption but leaves every page hidden.
            EXPECT_TRUE(VisiblePageLabels(plant).empty()) << "painting shows nothing";
        });
    }
}

TEST_F(PlantConsole, OddStoredValuesPaintTheirOtherCaption)
{
    // Schema 0 is neither 1 nor 2, yet it paints ACTIVE and the active advanced values. A stored
    // value outside the first branch falls to the other caption.
    modGlobal.intReactionSchema = 0;
    // Emergency settings 9, 0 and 7 paint CRITICAL SYSTEMS, ON and HIGH, the captions that do not
    // match the first value of each.
    modGlobal.intEmergencySettings(0) = 9;
    modGlobal.intEmergencySettings(1) = 0;
    modGlobal.intEmergencySettings(2) = 7;
    modGlobal.intScalarLevel = 4;
    modGlobal.intConfineFrequency.Fill(0);  // no frequency: the code keeps its caption
    Open([](FrmLPPlant& plant) {
        EXPECT_EQ(plant.lblReactionCheck->Caption(), "ACTIVE");
        EXPECT_EQ(plant.lblReaction(16)->Caption(), "KORSADE #9");
        EXPECT_EQ(plant.lblEmergencyCheck(0)->Caption(), "CRITICAL SYSTEMS");
        EXPECT_EQ(plant.lblEmergencyCheck(1)->Caption(), "ON");
        EXPECT_EQ(plant.lblEmergencyCheck(2)->Caption(), "HIGH");
        EXPECT_EQ(plant.lblConfineCheck(1)->Caption(), QString::fromUtf8("‡×Š"));
    });
}

TEST_F(PlantConsole, ThePresetsSetTheSettingsForEachEnding)
{
    // The meltdown flag and all checks start true, so that everything the preset writes can be
    // seen to change.
    modGlobal.blnPlantMeltdown = true;
    modGlobal.blnStartupChecks.Fill(true);
    modGlobal.intPowerState = 0;
    // Called on the global form without Open. The preset writes the game state and also paints the
    // form's captions.
    frmLPPlant->CreateReactionSuccess();
    EXPECT_FALSE(modGlobal.blnSafetyOverrideDisabled);
    EXPECT_FALSE(modGlobal.blnPlantMeltdown);
    // Only checks 2, 3 and 4 end up off after the success preset.
    const bool successChecks[8] = {true, true, false, false, false, true, true, true};
    for (int check = 0; check <= 7; ++check)
        EXPECT_EQ(modGlobal.blnStartupChecks(check), successChecks[check]) << check;
    EXPECT_EQ(modGlobal.intReactionSchema, 2);
    EXPECT_EQ(modGlobal.intScalarLevel, 3);
    EXPECT_TRUE(modGlobal.blnConfinementOn);
    EXPECT_TRUE(modGlobal.blnStabilize);
    EXPECT_TRUE(modGlobal.blnGridUpload);
    EXPECT_TRUE(modGlobal.blnGridDynamic);
    EXPECT_TRUE(modGlobal.blnSpatialRupture);
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(modGlobal.intConfineFrequency(level), 3);
    // Level 3 with frequency 3 paints the table's level 3, frequency 3 entry.
    EXPECT_EQ(frmLPPlant->lblConfineCheck(1)->Caption(), QString::fromUtf8("ýRU")) << "painted: level 3, code 3";
    // Confinement is on, and the inverted caption reads "OFF".
    EXPECT_EQ(frmLPPlant->lblConfineCheck(0)->Caption(), "OFF");
    EXPECT_EQ(modGlobal.intPowerState, 0);
    EXPECT_FALSE(modGlobal.blnPowerPlantOn);

    // Every frequency is filled with 2 before the meltdown preset, which then keeps them.
    modGlobal.intConfineFrequency.Fill(2);
    modGlobal.blnPlantMeltdown = false;
    frmLPPlant->CreateReactionMeltdown();
    EXPECT_TRUE(modGlobal.blnSafetyOverrideDisabled);
    EXPECT_FALSE(modGlobal.blnPlantMeltdown);
    for (int check = 0; check <= 7; ++check)
        EXPECT_EQ(modGlobal.blnStartupChecks(check), check == 0) << check;
    EXPECT_EQ(modGlobal.intReactionSchema, 2);
    EXPECT_EQ(modGlobal.intScalarLevel, 7);
    EXPECT_FALSE(modGlobal.blnConfinementOn);
    EXPECT_FALSE(modGlobal.blnStabilize);
    EXPECT_FALSE(modGlobal.blnGridUpload);
    EXPECT_TRUE(modGlobal.blnGridDynamic);
    EXPECT_FALSE(modGlobal.blnSpatialRupture);
    EXPECT_EQ(modGlobal.intConfineFrequency(7), 2) << "the frequencies stay";
    // Level 7 with frequency 2 paints the table's level 7, frequency 2 entry.
    EXPECT_EQ(frmLPPlant->lblConfineCheck(1)->Caption(), QString::fromUtf8("Î2Š"));
    EXPECT_EQ(frmLPPlant->lblLargeScaleCheck(1)->Caption(), "7");
    EXPECT_EQ(modGlobal.intPowerState, 0);
}

TEST_F(PlantConsole, TheSecondNamesOfThePresetsDoTheSame)
{
    // The Do-prefixed calls set the same values as the presets checked above, including the
    // painted level caption.
    frmLPPlant->DoCreateReactionMeltdown();
    EXPECT_TRUE(modGlobal.blnSafetyOverrideDisabled);
    EXPECT_EQ(modGlobal.intScalarLevel, 7);
    frmLPPlant->DoCreateReactionSuccess();
    EXPECT_FALSE(modGlobal.blnSafetyOverrideDisabled);
    EXPECT_EQ(modGlobal.intScalarLevel, 3);
    EXPECT_EQ(frmLPPlant->lblLargeScaleCheck(1)->Caption(), "3");
}

TEST_F(PlantConsole, HoverColoursGoBackToRedOverTheDesk)
{
    Open([](FrmLPPlant& plant) {
        Walk(plant, 1, 1);
        const auto fore = [](const vb::VbLabel* label) {
            return vb::BgrFromColor(label->palette().color(QPalette::WindowText));
        };
        // A value label's plain foreground before any hover, in BGR order.
        EXPECT_EQ(fore(plant.lblStartupChecks(4)), 0x0000FFu);
        tst::MoveMouseOver(*plant.lblStartupChecks(4));
        EXPECT_EQ(fore(plant.lblStartupChecks(4)), 0x8080FFu);
        // The same desk move that clears a menu highlight also clears a value label's highlight.
        plant.Form_MouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
        EXPECT_EQ(fore(plant.lblStartupChecks(4)), 0x0000FFu);

        Walk(plant, 1, 2);
        // Done on a second page, so the reset on the desk move is seen to reach labels beyond the
        // page opened first.
        tst::MoveMouseOver(*plant.lblRuptureCheck);
        EXPECT_EQ(fore(plant.lblRuptureCheck), 0x8080FFu);
        plant.Form_MouseMove(Qt::NoButton, Qt::NoModifier, 0, 0);
        EXPECT_EQ(fore(plant.lblRuptureCheck), 0x0000FFu);
    });
}

}  // namespace
