/*
 * Checks the heater panel rules: the five settings of each power level, the level button's ring,
 * multipliers that toggle one selected setting, the selector buttons, the safety override, the
 * power gate, and the pipe ENGAGE outcomes. Pure functions such as BasePowerSettings,
 * ApplyMultiplier, ClickSelector and EngagePipes are driven by tables. Their stored-state wrappers
 * (StepPowerLevel, ToggleSelector, MultiplySelected, EngageStoredPower, EngageStoredPipes) act on
 * the shared modHeater and modGlobal globals. Order matters for the pipes: EngageStoredPipes only
 * computes an outcome, and StorePipeOutcome is what writes it into the game state.
 */
#include "engine/plant/HeaterRules.h"

#include "engine/GameState.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "platform/VbError.h"
#include "windows/ProcessState.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

using power::PowerMultiplier;
using power::PowerSelection;
using power::PowerSelector;
using power::PowerSettings;

// The rules keep their state in process-wide globals, so the state is reset on both sides of each
// test; a test that fails midway cannot leak settings into the next one.
class HeaterRules : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// ---- Power settings ----

TEST_F(HeaterRules, EachLevelGivesItsFiveSettings)
{
    struct Row {
        int16_t level;
        PowerSettings settings;  // frequency, port, drain level, surge peak, acceptable variance
    };
    // Each step up adds 500 to the frequency, 17 to the port, 750 to the drain level and 100 to
    // the surge peak, and takes 10 off the variance; level 3, for example, is 1500 + 2 x 500 =
    // 2500 and 1250 + 2 x 750 = 2750.
    const Row rows[] = {
        {1, {1500, 1732, 1250, 480, 50}},
        {2, {2000, 1749, 2000, 580, 40}},
        {3, {2500, 1766, 2750, 680, 30}},
        {4, {3000, 1783, 3500, 780, 20}},
        {5, {3500, 1800, 4250, 880, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The whole struct is compared, so a wrong value in any one of the five fields fails the
        // row.
        EXPECT_EQ(power::BasePowerSettings(row.level), row.settings);
    }
}

TEST_F(HeaterRules, TheLevelButtonRunsOneToFiveInARing)
{
    // Any level outside 1 to 5 goes back to 1 rather than to its neighbour: 0, a negative level
    // and the int16_t maximum all give 1, and 5 wraps to 1.
    const std::array<std::pair<int16_t, int16_t>, 8> steps = {{
        {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1},
        // Levels a damaged saved game may hold come back into the ring.
        {0, 1}, {-3, 1}, {32767, 1},
    }};
    for (const auto& [level, next] : steps) {
        SCOPED_TRACE(level);
        EXPECT_EQ(power::NextPowerLevel(level), next);
    }
}

TEST_F(HeaterRules, ALevelWhoseSettingsDoNotFitOverflowsInsteadOfWrapping)
{
    try {
        // The drain level comes to 75500, beyond the int16_t maximum of 32767, so the call must
        // raise rather than return a wrapped value.
        power::BasePowerSettings(100);  // drain level 1250 + 750 x 99
        FAIL() << "no error";
    } catch (const vb::VbError& error) {
        // Error number 6 is the Visual Basic overflow error.
        EXPECT_EQ(error.number(), 6);
    }
}

TEST_F(HeaterRules, EachMultiplierTogglesTheSelectedSettingBetweenBaseAndItsMultiple)
{
    struct Row {
        int16_t level;
        PowerSelector selector;
        PowerMultiplier multiplier;
        // Odd halves round down: 1250 / 2 gives 625 and 780 / 2 gives 390.
        int16_t multiplied;  // the selected setting after one press; a second press gives the base back
        int16_t base;
    };
    const Row rows[] = {
        {1, PowerSelector::Drain, PowerMultiplier::Double, 2500, 1250},
        {1, PowerSelector::Drain, PowerMultiplier::Quintuple, 6250, 1250},
        {1, PowerSelector::Drain, PowerMultiplier::Half, 625, 1250},
        {3, PowerSelector::Surge, PowerMultiplier::Double, 1360, 680},
        {3, PowerSelector::Surge, PowerMultiplier::Quintuple, 3400, 680},
        {3, PowerSelector::Surge, PowerMultiplier::Half, 340, 680},
        {5, PowerSelector::Variance, PowerMultiplier::Double, 20, 10},
        {5, PowerSelector::Variance, PowerMultiplier::Quintuple, 50, 10},
        {5, PowerSelector::Variance, PowerMultiplier::Half, 5, 10},
        {5, PowerSelector::Drain, PowerMultiplier::Quintuple, 21250, 4250},
        {4, PowerSelector::Surge, PowerMultiplier::Half, 390, 780},
        {2, PowerSelector::Variance, PowerMultiplier::Half, 20, 40},
    };
    // Any selector other than Drain or Surge reads the acceptable variance.
    const auto selected = [](const PowerSettings& s, PowerSelector which) {
        return which == PowerSelector::Drain   ? s.intPowerDrainLevel
               : which == PowerSelector::Surge ? s.intSurgePeak
                                               : s.intAcceptableVariance;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << " selector " << int(row.selector)
                                        << " multiplier " << int(row.multiplier));
        // Clicking a selector when nothing is selected gives a selection holding just that one
        // setting.
        const PowerSelection selection = power::ClickSelector({}, row.selector);
        const PowerSettings base = power::BasePowerSettings(row.level);
        // The level is passed so the second press can restore that level's base: Half on 625 gives
        // 1250 again, not 312.
        const PowerSettings once = power::ApplyMultiplier(row.level, base, selection, row.multiplier);
        EXPECT_EQ(selected(once, row.selector), row.multiplied);
        // Only the selected setting moves.
        PowerSettings othersKept = once;
        (row.selector == PowerSelector::Drain   ? othersKept.intPowerDrainLevel
         : row.selector == PowerSelector::Surge ? othersKept.intSurgePeak
                                                : othersKept.intAcceptableVariance) = selected(base, row.selector);
        EXPECT_EQ(othersKept, base);
        const PowerSettings twice = power::ApplyMultiplier(row.level, once, selection, row.multiplier);
        EXPECT_EQ(selected(twice, row.selector), row.base);
    }
}

TEST_F(HeaterRules, AnotherMultiplierReplacesTheFirstAndNoSelectionChangesNothing)
{
    const PowerSettings base = power::BasePowerSettings(2);
    const PowerSelection surge = power::ClickSelector({}, PowerSelector::Surge);
    const PowerSettings doubled = power::ApplyMultiplier(2, base, surge, PowerMultiplier::Double);
    EXPECT_EQ(doubled.intSurgePeak, 1160);
    // The new multiplier works from the base, not from the doubled value: 580 x 5 = 2900, not 1160
    // x 5.
    EXPECT_EQ(power::ApplyMultiplier(2, doubled, surge, PowerMultiplier::Quintuple).intSurgePeak, 2900);

    // An empty selection returns the settings as given, even when they are already multiplied.
    EXPECT_EQ(power::ApplyMultiplier(2, doubled, {}, PowerMultiplier::Half), doubled);

    // A damaged saved game with two selections: the drain level is the one acted on.
    const PowerSettings both = power::ApplyMultiplier(2, base, {true, true, false}, PowerMultiplier::Double);
    // Drain at level 2 is 2000, doubled to 4000, while the also-selected surge peak keeps its 580.
    EXPECT_EQ(both.intPowerDrainLevel, 4000);
    EXPECT_EQ(both.intSurgePeak, 580);
}

TEST_F(HeaterRules, SelectingOneClearsTheOthersAndClickingItAgainLeavesNone)
{
    struct Row {
        PowerSelection before;
        PowerSelector clicked;
        PowerSelection after;
    };
    // The last row shows that clicking a selected setting only clears that one, even when the
    // others are wrongly set too.
    const Row rows[] = {
        {{}, PowerSelector::Drain, {true, false, false}},
        {{true, false, false}, PowerSelector::Surge, {false, true, false}},
        {{false, true, false}, PowerSelector::Variance, {false, false, true}},
        {{false, false, true}, PowerSelector::Variance, {false, false, false}},
        {{true, false, false}, PowerSelector::Drain, {false, false, false}},
        {{true, true, true}, PowerSelector::Surge, {true, false, true}},  // deselecting touches nothing else
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.clicked));
        EXPECT_EQ(power::ClickSelector(row.before, row.clicked), row.after);
    }
}

// Each ToggleSelector clears the previous selection, so each MultiplySelected acts on the setting
// just picked: drain 2000 / 2 = 1000, surge 580 x 2 = 1160, variance 40 x 5 = 200.
TEST_F(HeaterRules, TheWormholeSettingsComeFromLevelTwoWithThreeMultipliers)
{
    modHeater.intHeaterPowerLevel = 1;
    power::StepPowerLevel();
    ASSERT_EQ(modHeater.intHeaterPowerLevel, 2);

    power::ToggleSelector(PowerSelector::Drain);
    power::MultiplySelected(PowerMultiplier::Half);
    power::ToggleSelector(PowerSelector::Surge);
    power::MultiplySelected(PowerMultiplier::Double);
    const PowerSelection last = power::ToggleSelector(PowerSelector::Variance);
    power::MultiplySelected(PowerMultiplier::Quintuple);

    EXPECT_EQ(last, (PowerSelection{false, false, true}));
    EXPECT_FALSE(modHeater.blnDrainSelected);
    EXPECT_FALSE(modHeater.blnSurgeSelected);
    EXPECT_TRUE(modHeater.blnVarianceSelected);
    EXPECT_EQ(modHeater.intPowerFrequency, 2000);
    EXPECT_EQ(modHeater.intPowerPort, 1749);
    EXPECT_EQ(modHeater.intPowerDrainLevel, 1000);
    EXPECT_EQ(modHeater.intSurgePeak, 1160);
    EXPECT_EQ(modHeater.intAcceptableVariance, 200);

    // A level change discards every multiplier.
    power::StepPowerLevel();
    // Stepping from 2 to 3 reloads level 3's base settings with no multiplier kept.
    EXPECT_EQ(power::StoredPowerSettings(), (PowerSettings{2500, 1766, 2750, 680, 30}));
    modHeater.intHeaterPowerLevel = 5;
    power::StepPowerLevel();
    EXPECT_EQ(modHeater.intHeaterPowerLevel, 1);
    // Level 5 wraps to 1 and the stored settings follow to level 1's base.
    EXPECT_EQ(power::StoredPowerSettings(), (PowerSettings{1500, 1732, 1250, 480, 50}));
}

// ---- The safety override ----

TEST_F(HeaterRules, TheOverrideIsDisabledExactlyWhenTheVarianceExceedsTheSurgePeak)
{
    struct Row {
        int16_t surgePeak, variance;
        bool disabled;
    };
    // Disabled only when the variance is strictly greater: 250 against 240 or 249 disables, while
    // 250 against 250 or 251 does not; 0 against 1 disables.
    const Row rows[] = {
        {240, 250, true}, {250, 250, false}, {249, 250, true}, {251, 250, false}, {480, 50, false}, {0, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.surgePeak << " / " << row.variance);
        EXPECT_EQ(power::SafetyOverrideDisabled(row.surgePeak, row.variance), row.disabled);
        // EngagePower must reach the same decision as SafetyOverrideDisabled for every row.
        EXPECT_EQ(power::EngagePower(row.surgePeak, row.variance).blnSafetyOverrideDisabled, row.disabled);
    }
}

TEST_F(HeaterRules, EngageUploadsAndWarnsWhenTheOverrideIsDisabled)
{
    // Level 1, variance x5 (250), surge peak x0.5 (240).
    modHeater.intHeaterPowerLevel = 1;
    // Loads level 1's base settings into modHeater before any multiplier is applied.
    power::RecomputePowerSettings();
    power::ToggleSelector(PowerSelector::Variance);
    power::MultiplySelected(PowerMultiplier::Quintuple);
    power::ToggleSelector(PowerSelector::Surge);
    power::MultiplySelected(PowerMultiplier::Half);
    ASSERT_EQ(modHeater.intAcceptableVariance, 250);
    ASSERT_EQ(modHeater.intSurgePeak, 240);

    // Uses the stored settings, returns the status text and also sets the shared override flag in
    // modGlobal.
    const power::PowerEngageOutcome warned = power::EngageStoredPower();
    // The text keeps the two spaces before WARNING and a trailing space after each sentence.
    EXPECT_EQ(warned.status, "The settings have been successfully uploaded to the zero-point energy plant.  "
                             "WARNING: Variance exceeds peak - the safety override has been disabled. Proceed "
                             "with caution. ");
    EXPECT_TRUE(warned.blnSafetyOverrideDisabled);
    EXPECT_TRUE(modGlobal.blnSafetyOverrideDisabled);

    // The surge peak back at its base (480): the next ENGAGE enables the override again.
    power::MultiplySelected(PowerMultiplier::Half);
    const power::PowerEngageOutcome plain = power::EngageStoredPower();
    EXPECT_EQ(plain.status, "The settings have been successfully uploaded to the zero-point energy plant. ");
    EXPECT_FALSE(plain.blnSafetyOverrideDisabled);
    EXPECT_FALSE(modGlobal.blnSafetyOverrideDisabled);
}

// ---- The power gate ----

TEST_F(HeaterRules, ThePanelNeedsPlantOutputAndAPoweredHeatLab)
{
    struct Row {
        const char* what;
        int16_t powerState;
        bool onGrid;
        int16_t activePower;
        bool powered;
    };
    // Only a power state of 2 counts as plant output (0 and 1 fail), the area must be on the grid,
    // and 25 units is the minimum active power: 24 fails.
    const Row rows[] = {
        {"everything in place", 2, true, 25, true},
        {"more power than needed", 2, true, 400, true},
        {"no plant output", 0, true, 25, false},
        {"plant output 1", 1, true, 25, false},
        {"the Heat Lab off the grid", 2, false, 25, false},
        {"one unit short", 2, true, 24, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        modGlobal.intPowerState = row.powerState;
        // Area 1 is the one the gate reads for the Heat Lab.
        modCharlie.blnAreaOnGrid(1) = row.onGrid;
        modCharlie.intAreaActivePower(1) = row.activePower;
        EXPECT_EQ(power::HeaterHasPower(), row.powered);
    }
    // Another area's power does not count for the Heat Lab.
    modGlobal.intPowerState = 2;
    // Every other area is powered and on the grid, but area 1 has none, so the gate stays closed.
    modCharlie.blnAreaOnGrid.Fill(true);
    modCharlie.intAreaActivePower.Fill(100);
    modCharlie.intAreaActivePower(1) = 0;
    EXPECT_FALSE(power::HeaterHasPower());
}

// ---- The pipes ----

TEST_F(HeaterRules, EveryPipeBoxListsTheNinetyFourTokens)
{
    // The sampled entries show each index i holding "(i+1)" up to 92, followed by the two control
    // tokens.
    const QStringList tokens = power::PipeTokens();
    ASSERT_EQ(tokens.size(), 94);
    EXPECT_EQ(tokens.at(0), "(1)");
    EXPECT_EQ(tokens.at(33), "(34)");
    EXPECT_EQ(tokens.at(91), "(92)");
    EXPECT_EQ(tokens.at(92), "[OUT]");
    EXPECT_EQ(tokens.at(93), "[END]");
}

// A control string as the player reads it, first token (slot 4) first.
vb::VbArray<QString> Pipe(std::array<const char*, 5> fromSlot4)
{
    // Bounds run 0 to 4; the first string goes into slot 4 and the last into slot 0, so meltCool
    // puts "[OUT]" at slot 4 and "[END]" at slot 0.
    vb::VbArray<QString> pipe(0, 4);
    for (int slot = 4; slot >= 0; --slot)
        pipe(slot) = QString::fromLatin1(fromSlot4.at(static_cast<size_t>(4 - slot)));
    return pipe;
}

TEST_F(HeaterRules, PipeEngageFollowsTheFirstRuleThatApplies)
{
    const char* const kMeltedIce = "WARNING: ICE MELTING IN WORMHOLE ROOM";
    const char* const kDrained = "WARNING: WATER DRAINING INTO ATMOSPHERE SYSTEM";
    const char* const kHotAir = "WARNING: HOT AIR LEAKING INTO ATMOSPHERE SYSTEM";
    const char* const kBadStart = "ERROR: VALUE NOT ALLOWED AT START OF CONTROL STRING";
    const char* const kNoTerminator = "ERROR: CONTROL STRING TERMINATOR NOT FOUND";
    const char* const kNoEffect = "Settings updated. No net effect observed.";
    const std::array<const char*, 5> meltCool = {"[OUT]", "(34)", "(87)", "[END]", "[END]"};
    const std::array<const char*, 5> meltAir = {"[OUT]", "(34)", "(87)", "(72)", "[END]"};
    const std::array<const char*, 5> drainAir = {"[OUT]", "(17)", "(72)", "(46)", "[END]"};
    const std::array<const char*, 5> blank = {"", "", "", "", ""};

    struct Row {
        const char* what;
        int16_t water;
        std::array<const char*, 5> cool, air;
        const char* result;
        int16_t waterAfter;
        int16_t movie;
        int animation;
    };
    // Water states 0, 1 and 2 are ice, water and drained; rows with no effect expect movie 0 and
    // animation -1. With water and the drain string, a cooling pipe starting "(3)" is not
    // rejected, while a blank cooling pipe with ice gives the start error.
    const Row rows[] = {
        {"ice and both melting strings", 0, meltCool, meltAir, kMeltedIce, 1, 17, 9},
        {"the cooling string's last slot is not looked at", 0, {"[OUT]", "(34)", "(87)", "[END]", "(5)"}, meltAir,
         kMeltedIce, 1, 17, 9},
        {"ice, right cooling, wrong air", 0, meltCool, {"[OUT]", "(34)", "(87)", "(71)", "[END]"}, kHotAir, 0, 0,
         -1},
        {"ice, right cooling, the drain string in the air pipe", 0, meltCool, drainAir, kHotAir, 0, 0, -1},
        {"ice, the drain string, a wrong cooling string", 0, {"[OUT]", "(34)", "[END]", "[END]", "[END]"}, drainAir,
         kNoEffect, 0, 0, -1},
        {"water and the drain string", 1, {"(3)", "", "", "", ""}, drainAir, kDrained, 2, 19, 10},
        {"water and the melting strings again", 1, meltCool, meltAir, kNoEffect, 1, 0, -1},
        {"drained: the drain string does nothing more", 2, meltCool, drainAir, kNoEffect, 2, 0, -1},
        {"drained: the melting strings do nothing more", 2, meltCool, meltAir, kNoEffect, 2, 0, -1},
        {"ice and the drain string alone", 0, blank, drainAir, kBadStart, 0, 0, -1},
        {"a fresh pipe page", 0, blank, blank, kBadStart, 0, 0, -1},
        {"the air pipe starts wrong", 1, meltCool, {"(17)", "[OUT]", "(72)", "(46)", "[END]"}, kBadStart, 1, 0, -1},
        {"no terminator in the cooling pipe", 0, {"[OUT]", "(34)", "(87)", "(5)", "(6)"}, meltAir, kNoTerminator,
         0, 0, -1},
        {"no terminator in the air pipe", 2, meltCool, {"[OUT]", "(1)", "(2)", "(3)", "(4)"},
         kNoTerminator, 2, 0, -1},
        {"a terminator early in both pipes", 2, {"[OUT]", "[END]", "", "", ""}, {"[OUT]", "(9)", "[END]", "", ""},
         kNoEffect, 2, 0, -1},
        {"a damaged water state never moves", 7, meltCool, drainAir, kNoEffect, 7, 0, -1},
        {"nor does a negative one", -1, meltCool, meltAir, kNoEffect, -1, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // EngagePipes is given the water state and both pipes and only returns an outcome; nothing
        // here touches the globals.
        const power::PipeEngageOutcome outcome = power::EngagePipes(row.water, Pipe(row.cool), Pipe(row.air));
        EXPECT_EQ(outcome.result, row.result);
        EXPECT_EQ(outcome.intWaterState, row.waterAfter);
        EXPECT_EQ(outcome.movie, row.movie);
        EXPECT_EQ(outcome.animationSeen, row.animation);
    }
}

TEST_F(HeaterRules, TheCheatStringsMeltTheIceAndThenDrainTheWater)
{
    // Writes the melting strings into the stored pipes, first token in slot 4.
    power::MeltIce();
    EXPECT_EQ(modHeater.strCoolPipe(4), "[OUT]");
    EXPECT_EQ(modHeater.strCoolPipe(0), "[END]");
    power::PipeEngageOutcome outcome = power::EngageStoredPipes();
    // Computing the outcome alone must leave the water state at ice.
    EXPECT_EQ(modGlobal.intWaterState, 0) << "the outcome alone moves nothing";
    // Storing commits the water state and marks animation 9 as seen, leaving 10 unset.
    power::StorePipeOutcome(outcome);
    EXPECT_EQ(modGlobal.intWaterState, 1);
    EXPECT_TRUE(modGlobal.blnAnimationSeen(9));
    EXPECT_FALSE(modGlobal.blnAnimationSeen(10));

    // Writes the drain string into the air pipe; in the water state the cooling pipe is not looked
    // at, so its melting string can stay.
    power::DrainIce();
    EXPECT_EQ(modHeater.strAirPipe(3), "(17)");
    EXPECT_EQ(modHeater.strCoolPipe(3), "(34)") << "draining leaves the cooling string";
    outcome = power::EngageStoredPipes();
    EXPECT_EQ(outcome.movie, 19);
    power::StorePipeOutcome(outcome);
    EXPECT_EQ(modGlobal.intWaterState, 2);
    EXPECT_TRUE(modGlobal.blnAnimationSeen(10));

    // Once drained, another ENGAGE leaves everything as it is.
    power::StorePipeOutcome(power::EngageStoredPipes());
    EXPECT_EQ(modGlobal.intWaterState, 2);
}

}  // namespace
