/*
 * Plays the heater form as the player does and checks what each click, key and pointer move
 * changes. Open puts the player in the room, registers a handler for the modal frmHeater through
 * the test seams and then clicks the room's panel hot spot, so each test's lambda runs while the
 * form is shown and the handler hides it afterwards. Inside, tests click the round buttons, shapes
 * and labels, pick list tokens, and read back captions, visibility, modHeater and modGlobal fields
 * and the sounds recorded by the media seam. SetUp gives the plant the power the round buttons
 * need; tests that want less change it before calling Open.
 */
#include "engine/GameState.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/plant/FrmHeater.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// The heater's panel opened as the player opens it: from its hot spot in the energy storage room, with the plant
// running and the Heat Lab powered on the grid.
class HeaterPanel : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartPlaying();
        modGlobal.blnShowRecaps = false;
        // Power state 2, area 1 on the grid and 25 units of active power;
        // WithoutPowerTheRoundButtonsDoNothing shows that breaking any one, even 25 down to 24,
        // leaves the round buttons dead.
        modGlobal.intPowerState = 2;
        modCharlie.blnAreaOnGrid(1) = true;
        modCharlie.intAreaActivePower(1) = 25;
    }

    // Opens the panel at (10, 4, 1); `whileShown` plays it, and the panel is left with Esc unless it went.
    static void Open(const std::function<void(FrmHeater&)>& whileShown)
    {
        PlacePlayer(10, 4, 1);
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
        // Registered before imgPanel_Click because that call is what shows the form; the cast
        // relies on the dialog expected as frmHeater being a FrmHeater, and hiding it afterwards
        // leaves it loaded for the next Open.
        tst::Seams().modal.Expect(QStringLiteral("frmHeater"), [&](QDialog& shown) {
            whileShown(static_cast<FrmHeater&>(shown));
            shown.hide();
        });
        frmMain->imgPanel_Click();
    }

    // The file name of the sound played last.
    static QString LastSound()
    {
        const auto& opened = tst::Seams().media.Opened();
        // Empty when nothing has played yet; only the file name is kept, so tests compare plain
        // names such as clop.wav.
        return opened.empty() ? QString() : QFileInfo(opened.back()).fileName();
    }
    // Tests compare counts before and after an action to prove it played no sound or exactly one.
    static size_t SoundCount() { return tst::Seams().media.Opened().size(); }

    static void DoubleClickOn(QWidget& control)
    {
        // ClickOn gives the first press and release; the double-click event and its release then
        // complete the sequence Qt delivers for a real double click, so the control sees two
        // clicks, all at (2, 2) inside it.
        tst::ClickOn(control);
        const QPointF at(2, 2);
        for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, control.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&control, &event);
        }
    }

    // The five values the power page shows: frequency, port, drain level, surge peak, variance.
    static std::array<QString, 5> Shown(const FrmHeater& heater)
    {
        return {heater.lblFrequency->Caption(), heater.lblPort->Caption(), heater.lblPowerDrainLevel->Caption(),
                heater.lblSurgePeak->Caption(), heater.lblVariance->Caption()};
    }

    // The player picks the tokens of a string, first token (list 4) first.
    static void Choose(const vb::VbArray<QComboBox*>& lists, const std::array<const char*, 5>& firstToLast)
    {
        // Slot 4 takes firstToLast[0] and slot 0 takes firstToLast[4]; for meltCool that puts
        // [OUT] in slot 4, (34) in slot 3 and (87) in slot 2.
        for (int slot = 4; slot >= 0; --slot) {
            QComboBox* list = lists(slot);
            const int index = list->findText(QString::fromLatin1(firstToLast[4 - slot]));
            // A missing token ends this helper only; GoogleTest's ASSERT returns from the helper,
            // and the calling test goes on.
            ASSERT_GE(index, 0) << firstToLast[4 - slot];
            list->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt sends only for user picks, so it
            // is emitted by hand for the form to react as to a pick.
            emit list->activated(index);
        }
    }
};

TEST_F(HeaterPanel, TheLevelButtonCyclesThroughTheFiveLevelsAndTheirValues)
{
    Open([](FrmHeater& heater) {
        // Blue opens the power page, which starts at level 2.
        tst::ClickOn(*heater.imgBlue);
        ASSERT_TRUE(vb::IsVisible(*heater.lblPowerCheck));
        EXPECT_EQ(heater.lblPowerCheck->Caption(), "LEVEL 2");
        struct Row {
            const char* level;
            std::array<QString, 5> values;
        };
        // Each click moves up one level and wraps from 5 to 1. From one level to the next,
        // frequency rises by 500, port by 17, drain level by 750 and surge peak by 100, while
        // variance falls by 10: level 1 is 1500, 1732, 1250, 480, 50 and level 5 is 3500, 1800,
        // 4250, 880, 10.
        const Row rows[] = {
            {"LEVEL 3", {"2500", "1766", "2750", "680", "30"}},
            {"LEVEL 4", {"3000", "1783", "3500", "780", "20"}},
            {"LEVEL 5", {"3500", "1800", "4250", "880", "10"}},
            {"LEVEL 1", {"1500", "1732", "1250", "480", "50"}},
            {"LEVEL 2", {"2000", "1749", "2000", "580", "40"}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.level);
            tst::ClickOn(*heater.lblPowerCheck);
            EXPECT_EQ(heater.lblPowerCheck->Caption(), row.level);
            EXPECT_EQ(Shown(heater), row.values);
            EXPECT_EQ(LastSound(), "clop.wav");
        }
        // A double-click is two clicks: level 2 becomes 4.
        DoubleClickOn(*heater.lblPowerCheck);
        EXPECT_EQ(heater.lblPowerCheck->Caption(), "LEVEL 4");
        // The level is held in modHeater as well as shown in the caption.
        EXPECT_EQ(modHeater.intHeaterPowerLevel, 4);
    });
}

TEST_F(HeaterPanel, EachMultiplierActsOnTheSelectedSettingAndALevelChangeDropsThemAll)
{
    Open([](FrmHeater& heater) {
        tst::ClickOn(*heater.imgBlue);
        struct Step {
            const char* what;
            QWidget* click;
            std::array<QString, 5> values;
        };
        // A multiplier acts on the selected setting's plain value, not on what is shown: variance
        // 40 times 2 is 80, then times 5 is 200, that is 40 times 5, not 80 times 5. With nothing
        // selected x2 changes nothing, and selecting alone leaves the values as they were.
        const Step steps[] = {
            {"x2 with nothing selected", heater.shp2x, {"2000", "1749", "2000", "580", "40"}},
            {"drain selected", heater.shpPowerDrain, {"2000", "1749", "2000", "580", "40"}},
            {"drain x0.5", heater.shpHalfx, {"2000", "1749", "1000", "580", "40"}},
            {"surge selected", heater.shpSurge, {"2000", "1749", "1000", "580", "40"}},
            {"surge x2", heater.shp2x, {"2000", "1749", "1000", "1160", "40"}},
            {"variance selected", heater.shpVariance, {"2000", "1749", "1000", "1160", "40"}},
            {"variance x2", heater.shp2x, {"2000", "1749", "1000", "1160", "80"}},
            {"variance x5 replaces x2", heater.shp5x, {"2000", "1749", "1000", "1160", "200"}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            tst::ClickOn(*step.click);
            EXPECT_EQ(Shown(heater), step.values);
            EXPECT_EQ(LastSound(), "click1.wav");
        }
        EXPECT_TRUE(modHeater.blnVarianceSelected);
        EXPECT_FALSE(modHeater.blnSurgeSelected) << "selecting one lets the others go";
        // Only the last selection stays, and the surge shape it dropped is back at its rest
        // colour.
        EXPECT_EQ(heater.shpSurge->FillColor(), 0xFF8080u);

        // A double-click on a multiplier applies it and takes it back; on a selector it selects and lets go.
        DoubleClickOn(*heater.shp2x);
        EXPECT_EQ(heater.lblVariance->Caption(), "40") << "200 becomes 80, and 80 goes back to 40";
        DoubleClickOn(*heater.shpVariance);
        EXPECT_TRUE(modHeater.blnVarianceSelected) << "flipped twice";
        DoubleClickOn(*heater.shpSurge);
        EXPECT_FALSE(modHeater.blnSurgeSelected) << "selected and let go";
        EXPECT_FALSE(modHeater.blnVarianceSelected) << "let go by the first click";

        // The double-clicks left the level at 2, so this click moves to level 3; every multiplier
        // is dropped and level 3's plain values show.
        tst::ClickOn(*heater.lblPowerCheck);
        EXPECT_EQ(Shown(heater), (std::array<QString, 5>{"2500", "1766", "2750", "680", "30"}));
    });
}

TEST_F(HeaterPanel, EngageDisablesTheOverrideExactlyWhenTheVarianceExceedsTheSurgePeak)
{
    const QString uploaded =
        QStringLiteral("The settings have been successfully uploaded to the zero-point energy plant. ");
    Open([&](FrmHeater& heater) {
        tst::ClickOn(*heater.imgBlue);
        // Level 1: variance x5 is 250, surge peak x0.5 is 240.
        tst::ClickOn(*heater.lblPowerCheck);
        tst::ClickOn(*heater.lblPowerCheck);
        tst::ClickOn(*heater.lblPowerCheck);
        tst::ClickOn(*heater.lblPowerCheck);
        ASSERT_EQ(heater.lblPowerCheck->Caption(), "LEVEL 1");
        tst::ClickOn(*heater.shpVariance);
        tst::ClickOn(*heater.shp5x);
        // Selecting surge lets variance go, so its x5 stays while x0.5 now applies to surge.
        tst::ClickOn(*heater.shpSurge);
        tst::ClickOn(*heater.shpHalfx);
        ASSERT_EQ(heater.lblVariance->Caption(), "250");
        ASSERT_EQ(heater.lblSurgePeak->Caption(), "240");
        EXPECT_FALSE(vb::IsVisible(*heater.lblStatus));

        // 250 is greater than 240, so ENGAGE shows the status with the warning appended, sets
        // DISABLED and the global flag, and plays worm.wav rather than clop.wav.
        tst::ClickOn(*heater.lblEngage);
        EXPECT_TRUE(vb::IsVisible(*heater.lblStatus));
        EXPECT_EQ(heater.lblStatus->Caption(),
                  uploaded + " WARNING: Variance exceeds peak - the safety override has been disabled. Proceed "
                             "with caution. ");
        EXPECT_EQ(heater.lblOverride->Caption(), "DISABLED");
        EXPECT_TRUE(modGlobal.blnSafetyOverrideDisabled);
        EXPECT_EQ(LastSound(), "worm.wav");

        // Surge peak back to 480: the variance no longer exceeds it.
        tst::ClickOn(*heater.shpHalfx);
        EXPECT_FALSE(vb::IsVisible(*heater.lblStatus)) << "a change hides the last upload's result";
        // 250 is now below 480: the status is the upload text alone, the override reads ENABLED
        // again and the global flag is cleared.
        tst::ClickOn(*heater.lblEngage);
        EXPECT_EQ(heater.lblStatus->Caption(), uploaded);
        EXPECT_EQ(heater.lblOverride->Caption(), "ENABLED");
        EXPECT_FALSE(modGlobal.blnSafetyOverrideDisabled);
        EXPECT_EQ(LastSound(), "clop.wav");
    });
}

TEST_F(HeaterPanel, WithoutPowerTheRoundButtonsDoNothing)
{
    struct Row {
        const char* what;
        int16_t powerState;
        bool onGrid;
        int16_t activePower;
    };
    // Each row breaks one condition SetUp provides: power state 0 instead of 2, area 1 off the
    // grid, or 24 units of active power instead of 25.
    const Row rows[] = {
        {"no plant output", 0, true, 25},
        {"Heat Lab off the grid", 2, false, 25},
        {"too little power uploaded", 2, true, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        modGlobal.intPowerState = row.powerState;
        modCharlie.blnAreaOnGrid(1) = row.onGrid;
        modCharlie.intAreaActivePower(1) = row.activePower;
        // The form is opened afresh for each row, after the changed state is in place.
        Open([](FrmHeater& heater) {
            // Counted inside the open form, so only the three clicks are measured.
            const size_t sounds = SoundCount();
            for (QWidget* button : {static_cast<QWidget*>(heater.imgBlue), static_cast<QWidget*>(heater.imgGreen),
                                    static_cast<QWidget*>(heater.imgRed)})
                tst::ClickOn(*button);
            EXPECT_FALSE(vb::IsVisible(*heater.lblPowerCheck));
            EXPECT_FALSE(vb::IsVisible(*heater.lblWarning));
            EXPECT_FALSE(vb::IsVisible(*heater.lblEngagePipes));
            EXPECT_EQ(SoundCount(), sounds) << "not even a click";
        });
    }
}

TEST_F(HeaterPanel, EachRoundButtonOpensItsPageAndClosesItOnTheSecondClick)
{
    Open([](FrmHeater& heater) {
        tst::ClickOn(*heater.imgBlue);
        // lblPower(9) and shpHalfx stand for the power page being shown.
        EXPECT_TRUE(vb::IsVisible(*heater.lblPower(9)));
        EXPECT_TRUE(vb::IsVisible(*heater.shpHalfx));
        EXPECT_EQ(LastSound(), "beep4.wav");

        // Green replaces the power page with the warning page.
        tst::ClickOn(*heater.imgGreen);
        EXPECT_FALSE(vb::IsVisible(*heater.lblPowerCheck)) << "one page at a time";
        EXPECT_FALSE(vb::IsVisible(*heater.shpHalfx));
        ASSERT_TRUE(vb::IsVisible(*heater.lblWarning));
        EXPECT_TRUE(vb::IsVisible(*heater.lblMenu(1)));
        EXPECT_EQ(heater.lblMenu(0)->Caption(),
                  "There has been an error and the menu system could not be loaded. Please contact maintenance "
                  "personnel for assistance.");
        EXPECT_EQ(heater.lblMenu(1)->Caption(), "Error #2158");
        const QString report = heater.lblWarning->Caption();
        EXPECT_EQ(report.size(), 987);
        for (const char* part :
             {"Warning! Network drive could not be found. Warning! Safety settings could not be loaded.",
              "the safety override has been disabled. Warning! Safety override has been disabled: invalid settings "
              "may now damage the reactor.",
              "rning! File not found. Warning! Log", "exceeded limits.",
              "Warning! The ventilation and air ducts have bee",
              "maged; heat and air may no longer be safely contained in all ducts and could bleed into other "
              "systems.",
              "(9)", "(11)", "(15)", "(17)", "(31)", "(34)", "(46)", "(72)", "(87)"})
            EXPECT_TRUE(report.contains(QString::fromLatin1(part))) << part;
        // Every character must fit in one byte; the report is otherwise checked by pieces and
        // length rather than in full.
        for (const QChar c : report)
            EXPECT_LE(c.unicode(), 0xFF) << "single-byte characters only";

        // Red replaces the warning page with the pipe page.
        tst::ClickOn(*heater.imgRed);
        EXPECT_FALSE(vb::IsVisible(*heater.lblWarning));
        EXPECT_TRUE(vb::IsVisible(*heater.lblEngagePipes));
        EXPECT_TRUE(vb::IsVisible(*heater.cboAirPipe(0)));
        EXPECT_FALSE(vb::IsVisible(*heater.lblPipes(4))) << "the result line waits for ENGAGE";
        const QString description = heater.lblPipes(2)->Caption();
        EXPECT_EQ(description.size(), 156);
        EXPECT_TRUE(description.startsWith("These settings are used to manag"));
        EXPECT_TRUE(description.endsWith(
            "energy storage. The piping system has been damaged and may not work as expected."));

        // A second click on red closes the page it opened, playing beep3.wav.
        tst::ClickOn(*heater.imgRed);
        EXPECT_FALSE(vb::IsVisible(*heater.lblEngagePipes));
        EXPECT_FALSE(vb::IsVisible(*heater.cboAirPipe(0)));
        EXPECT_EQ(LastSound(), "beep3.wav");
    });
}

TEST_F(HeaterPanel, PipeEngageFollowsTheWaterAndTheTwoStrings)
{
    using Tokens = std::array<const char*, 5>;  // first token (list 4) to last (list 0)
    const Tokens meltCool = {"[OUT]", "(34)", "(87)", "[END]", "[END]"};
    const Tokens meltAir = {"[OUT]", "(34)", "(87)", "(72)", "[END]"};
    const Tokens drainAir = {"[OUT]", "(17)", "(72)", "(46)", "[END]"};
    struct Row {
        const char* what;
        int16_t water;
        Tokens cool;
        Tokens air;
        const char* result;
        int16_t waterAfter;
        const char* movie;  // after the program folder, or none
    };
    // Water state goes from 0 to 1 when the ice melts, with icewater.CRM, and from 1 to 2 when it
    // drains, with waterdrain.CRM; the hot-air, error and no-effect rows leave it as it was.
    // Melting strings do nothing at 1 and draining strings nothing at 0 or 2. In the draining row
    // the cooling tokens are (1) to (5), with no [OUT] and no [END], and the drain still happens.
    const Row rows[] = {
        {"the ice melts", 0, meltCool, meltAir, "WARNING: ICE MELTING IN WORMHOLE ROOM", 1, "movies\\icewater.CRM"},
        {"a pipe code in the cooling string's last list still melts", 0,
         {"[OUT]", "(34)", "(87)", "[END]", "(5)"}, meltAir, "WARNING: ICE MELTING IN WORMHOLE ROOM", 1,
         "movies\\icewater.CRM"},
        {"hot air leaks", 0, meltCool, drainAir, "WARNING: HOT AIR LEAKING INTO ATMOSPHERE SYSTEM", 0, nullptr},
        {"the water drains", 1, {"(1)", "(2)", "(3)", "(4)", "(5)"}, drainAir,
         "WARNING: WATER DRAINING INTO ATMOSPHERE SYSTEM", 2, "movies\\waterdrain.CRM"},
        {"draining needs water", 0, {"[OUT]", "(1)", "(2)", "[END]", "(3)"}, drainAir,
         "Settings updated. No net effect observed.", 0, nullptr},
        {"a string not starting at [OUT]", 0, {"(34)", "[OUT]", "(87)", "[END]", "[END]"}, meltAir,
         "ERROR: VALUE NOT ALLOWED AT START OF CONTROL STRING", 0, nullptr},
        {"no terminator", 1, meltCool, {"[OUT]", "(17)", "(72)", "(46)", "(1)"},
         "ERROR: CONTROL STRING TERMINATOR NOT FOUND", 1, nullptr},
        {"melting strings with water", 1, meltCool, meltAir, "Settings updated. No net effect observed.", 1,
         nullptr},
        {"draining strings once drained", 2, meltCool, drainAir, "Settings updated. No net effect observed.", 2,
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Water state and both animation flags are reset for every row, since all rows run in the
        // same game.
        modGlobal.intWaterState = row.water;
        modGlobal.blnAnimationSeen(9) = false;
        modGlobal.blnAnimationSeen(10) = false;
        Open([&](FrmHeater& heater) {
            tst::ClickOn(*heater.imgRed);
            Choose(heater.cboCoolPipe, row.cool);
            Choose(heater.cboAirPipe, row.air);
            // A pick is stored in modHeater as soon as it is made: list 4's token is in
            // strCoolPipe(4) before ENGAGE is clicked.
            EXPECT_EQ(modHeater.strCoolPipe(4), QString::fromLatin1(row.cool[0])) << "a pick is stored at once";
            EXPECT_EQ(modHeater.strAirPipe(0), QString::fromLatin1(row.air[4]));
            bool moviePlayed = false;
            // The movie handler is registered only for rows that expect a movie, and it checks
            // that the water has already moved when the movie is shown.
            if (row.movie) {
                tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog& movie) {
                    EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QString::fromLatin1(row.movie));
                    EXPECT_EQ(modGlobal.intWaterState, row.waterAfter) << "the water moves before the movie";
                    moviePlayed = true;
                    movie.hide();
                });
            }
            tst::ClickOn(*heater.lblEngagePipes);
            EXPECT_TRUE(vb::IsVisible(*heater.lblPipes(4)));
            EXPECT_EQ(heater.lblPipes(4)->Caption(), row.result);
            EXPECT_EQ(modGlobal.intWaterState, row.waterAfter);
            EXPECT_EQ(moviePlayed, row.movie != nullptr);
            // Animation 9 is marked seen only for the melt from 0 to 1, and 10 only for the drain
            // from 1 to 2.
            EXPECT_EQ(modGlobal.blnAnimationSeen(9), row.water == 0 && row.waterAfter == 1);
            EXPECT_EQ(modGlobal.blnAnimationSeen(10), row.water == 1 && row.waterAfter == 2);
        });
    }
}

TEST_F(HeaterPanel, AFreshPipePageAnswersThatTheStartIsNotAllowed)
{
    Open([](FrmHeater& heater) {
        tst::ClickOn(*heater.imgRed);
        for (int slot = 0; slot <= 4; ++slot)
            EXPECT_EQ(heater.cboCoolPipe(slot)->currentText(), "") << "no token shown that is not stored";
        // With nothing stored the string does not start at [OUT], so ENGAGE reports the start
        // error and the water stays at 0.
        tst::ClickOn(*heater.lblEngagePipes);
        EXPECT_EQ(heater.lblPipes(4)->Caption(), "ERROR: VALUE NOT ALLOWED AT START OF CONTROL STRING");
        EXPECT_EQ(modGlobal.intWaterState, 0);
    });
}

TEST_F(HeaterPanel, EscHidesThePanelKeepingItsListsTheCloseBoxUnloadsIt)
{
    Open([](FrmHeater& heater) {
        tst::ClickOn(*heater.imgRed);
        // Stores [OUT] in air slot 4, to be found again after the form has been unloaded and made
        // anew.
        const int index = heater.cboAirPipe(4)->findText("[OUT]");
        heater.cboAirPipe(4)->setCurrentIndex(index);
        emit heater.cboAirPipe(4)->activated(index);
        // Esc with a list holding the keyboard still leaves the panel.
        heater.cboAirPipe(4)->setFocus();
        QTest::keyClick(heater.cboAirPipe(4), Qt::Key_Escape);
        EXPECT_TRUE(heater.isHidden());
        EXPECT_FALSE(vb::IsVisible(*heater.lblEngagePipes)) << "Esc closes the page too";
    });
    // Esc only hid the form: it is still loaded, and the next Open must show the same object.
    ASSERT_TRUE(frmHeater.IsLoaded());
    FrmHeater* kept = &*frmHeater;
    Open([&](FrmHeater& heater) {
        EXPECT_EQ(&heater, kept);
        // 94 entries, not twice that, so reopening the same form does not add the tokens again.
        EXPECT_EQ(heater.cboAirPipe(0)->count(), 94) << "the lists are filled once per form";
        EXPECT_FALSE(vb::IsVisible(*heater.lblPowerCheck)) << "it opens with no page showing";
        // close() acts as the close box and unloads the form, unlike the hide after Esc.
        heater.close();
    });
    EXPECT_FALSE(frmHeater.IsLoaded()) << "the close box unloads the panel";
    // Carries out any deletion deferred during the unload before the next Open makes a new form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open([](FrmHeater& heater) {
        EXPECT_EQ(heater.cboAirPipe(0)->count(), 94) << "the new form's lists are filled again, once";
        tst::ClickOn(*heater.imgRed);
        // The token stored through the first form is shown by the new one, so the picks outlive
        // the lists in modHeater.
        EXPECT_EQ(heater.cboAirPipe(4)->currentText(), "[OUT]") << "the stored token is shown";
    });
}

TEST_F(HeaterPanel, F5MeltsAndF6DrainsOnlyInCheatMode)
{
    // Both modes run in the same game, so all ten pipe slots are cleared first and each pass
    // starts with empty strings.
    for (const bool cheat : {false, true}) {
        SCOPED_TRACE(cheat ? "cheat mode" : "no cheat mode");
        modGlobal.blnCheatMode = cheat;
        for (int slot = 0; slot <= 4; ++slot) {
            modHeater.strCoolPipe(slot).clear();
            modHeater.strAirPipe(slot).clear();
        }
        Open([&](FrmHeater& heater) {
            // In cheat mode F5 writes melting tokens: cooling slot 2 (87) and slot 3 (34) as in
            // meltCool, air slot 1 (72) as in meltAir.
            QTest::keyClick(&heater, Qt::Key_F5);
            EXPECT_EQ(modHeater.strCoolPipe(2), cheat ? "(87)" : "");
            EXPECT_EQ(modHeater.strAirPipe(1), cheat ? "(72)" : "");
            // F6 writes drainAir's tokens, so air slot 1 goes from (72) to (46) and slot 3 holds
            // (17), while the cooling slots F5 filled stay.
            QTest::keyClick(&heater, Qt::Key_F6);
            EXPECT_EQ(modHeater.strAirPipe(3), cheat ? "(17)" : "");
            EXPECT_EQ(modHeater.strAirPipe(1), cheat ? "(46)" : "");
            EXPECT_EQ(modHeater.strCoolPipe(3), cheat ? "(34)" : "") << "draining leaves the cooling string";
            // Neither key closes the panel, with or without cheat mode.
            EXPECT_FALSE(heater.isHidden());
        });
    }
}

TEST_F(HeaterPanel, AButtonLightsWithASoundOnceAsThePointerEntersAndTheBareDeskPutsItBack)
{
    Open([](FrmHeater& heater) {
        // Blue is clicked first so the power page's shapes are shown.
        tst::ClickOn(*heater.imgBlue);
        const size_t before = SoundCount();
        // Two moves over the same shape light it once and play broom.wav once: the sound comes on
        // entry, not on each move.
        tst::MoveMouseOver(*heater.shp5x);
        tst::MoveMouseOver(*heater.shp5x);
        EXPECT_EQ(heater.shp5x->FillColor(), 0xFF0000u);
        EXPECT_EQ(SoundCount(), before + 1);
        EXPECT_EQ(LastSound(), "broom.wav");
        // Over lblEngage its text turns 0x8080FF, and shp5x keeps its lit colour.
        tst::MoveMouseOver(*heater.lblEngage);
        EXPECT_EQ(power::DeskConsole::ForeColor(*heater.lblEngage), 0x8080FFu);
        EXPECT_EQ(heater.shp5x->FillColor(), 0xFF0000u) << "a control's moves do not reach the desk";

        tst::ClickOn(*heater.shpSurge);  // selected: it keeps its colour
        tst::MoveMouseOver(*heater.shpSurge);
        // Moving over the bare form puts back every unselected control, shp5x to 0xFF8080 and
        // lblEngage to 0x0000FF, while the selected surge stays 0xFF0000.
        tst::MoveMouseOver(heater);
        EXPECT_EQ(heater.shp5x->FillColor(), 0xFF8080u);
        EXPECT_EQ(heater.shpSurge->FillColor(), 0xFF0000u);
        EXPECT_EQ(power::DeskConsole::ForeColor(*heater.lblEngage), 0x0000FFu);
        tst::MoveMouseOver(*heater.shp5x);
        EXPECT_EQ(LastSound(), "broom.wav") << "the next entry sounds again";
    });
}

}  // namespace
