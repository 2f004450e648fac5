/*
 * Tests the wormhole panel rules in power:: against the shared globals modWormhole, modHeater and
 * modGlobal, which those functions read and write directly. The fixture resets process state
 * around each test, fills all nine code blocks with 0x404040 and locks the panel, so every test
 * starts from the same blank, locked panel. Code entry goes through PutCodeColour and
 * AttemptStoredCode. Engaging is checked through EngageRefusal, on explicit conditions or on
 * CurrentEngageConditions. The boot and creation sequences are driven tick by tick by RunFrom
 * until AdvanceWormholeSequence reports an end.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModWormhole.h"
#include "engine/wormhole/WormholeRules.h"
#include "windows/ProcessState.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using power::WormholeSequenceEnd;

// The colours as the panel's palette holds them (&HBBGGRR).
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kYellow = 0x00FFFF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kGrey = 0x808080;

// The code that opens the panel, block 0 first.
constexpr std::array<int32_t, 9> kRightCode = {kGrey, kGrey, kGreen, kBlue, kGreen, kBlue, kRed, kRed, kGrey};

class WormholeRules : public ::testing::Test {
protected:
    // Resetting first clears whatever an earlier test left in the globals. The 0x404040 fill is
    // also what the "nothing entered" case enters, and that case must not unlock.
    void SetUp() override
    {
        ResetProcessState();
        modWormhole.lngSecureBlock.Fill(0x404040);
        modWormhole.blnSecurityLocked = true;
    }
    // Resetting again keeps later tests from inheriting an unlocked panel, an open door or a moved
    // boot step.
    void TearDown() override { ResetProcessState(); }

    // Each colour goes through PutCodeColour, which writes at intSecureCursor and advances it, so
    // the list order becomes the block order.
    static void Put(std::initializer_list<int32_t> colours)
    {
        for (const int32_t colour : colours)
            power::PutCodeColour(colour);
    }
    // Arguments follow the field order of PowerSettings, so SetHeater(2000, 1749, 1000, 1160, 200)
    // matches the accepted settings used below.
    static void SetHeater(int16_t frequency, int16_t port, int16_t drain, int16_t surge, int16_t variance)
    {
        modHeater.intPowerFrequency = frequency;
        modHeater.intPowerPort = port;
        modHeater.intPowerDrainLevel = drain;
        modHeater.intSurgePeak = surge;
        modHeater.intAcceptableVariance = variance;
    }
};

// Nine puts from cursor 0 fill blocks 0 to 8 and leave the cursor at 0. The tenth lands in block 0
// and moves the cursor to 1. Two yellows then fill blocks 1 and 2, leaving it at 3, and the failed
// attempt must bring it back to 0.
TEST_F(WormholeRules, TheCursorWrapsAfterTheNinthBlockAndAnAttemptSendsItBackToTheFirst)
{
    Put({kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kGreen});
    EXPECT_EQ(modWormhole.intSecureCursor, 0) << "after block 8 comes block 0";
    EXPECT_EQ(modWormhole.lngSecureBlock(8), kGreen);
    Put({kBlue});
    EXPECT_EQ(modWormhole.lngSecureBlock(0), kBlue) << "the tenth colour overwrites the first block";
    EXPECT_EQ(modWormhole.intSecureCursor, 1);

    Put({kYellow, kYellow});
    EXPECT_FALSE(power::AttemptStoredCode());
    EXPECT_EQ(modWormhole.intSecureCursor, 0);
    // A refused attempt changes only the cursor: the lock stays set and the blocks keep their
    // colours.
    EXPECT_TRUE(modWormhole.blnSecurityLocked);
    EXPECT_EQ(modWormhole.lngSecureBlock(1), kYellow) << "a wrong code keeps the colours entered";
    EXPECT_EQ(modWormhole.lngSecureBlock(2), kYellow);
}

TEST_F(WormholeRules, OnlyTheNineColoursInOrderUnlockThePanel)
{
    struct Case {
        const char* what;
        std::array<int32_t, 9> blocks;
        bool unlocks;
    };
    const Case cases[] = {
        {"the code", kRightCode, true},
        {"last block wrong", {kGrey, kGrey, kGreen, kBlue, kGreen, kBlue, kRed, kRed, kRed}, false},
        {"first two swapped with the next", {kGreen, kGrey, kGrey, kBlue, kGreen, kBlue, kRed, kRed, kGrey}, false},
        {"yellow for grey", {kYellow, kGrey, kGreen, kBlue, kGreen, kBlue, kRed, kRed, kGrey}, false},
        {"nothing entered", {0x404040, 0x404040, 0x404040, 0x404040, 0x404040, 0x404040, 0x404040, 0x404040,
                             0x404040}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lock and cursor are reset for each case because the right-code case unlocks the panel.
        // Without this, every later case would start unlocked and its expected lock state would be
        // wrong.
        modWormhole.blnSecurityLocked = true;
        modWormhole.intSecureCursor = 0;
        // One Put per colour, so nine calls from cursor 0 fill blocks 0 to 8 exactly.
        for (const int32_t colour : c.blocks)
            Put({colour});
        EXPECT_EQ(power::AttemptStoredCode(), c.unlocks);
        // The lock must follow the result in both directions: cleared on success and still set on
        // refusal.
        EXPECT_EQ(modWormhole.blnSecurityLocked, !c.unlocks);
        EXPECT_EQ(modWormhole.intSecureCursor, 0);
    }
}

TEST_F(WormholeRules, TheDeveloperPresetsWriteTheCodeAndTheHeaterSettingsButUnlockNothing)
{
    // WriteSecurityCode only stores the colours; the panel stays locked until AttemptStoredCode
    // succeeds.
    power::WriteSecurityCode();
    for (int32_t block = 0; block <= 8; ++block)
        EXPECT_EQ(modWormhole.lngSecureBlock(block), kRightCode.at(static_cast<size_t>(block))) << block;
    EXPECT_TRUE(modWormhole.blnSecurityLocked) << "the code still has to be attempted";

    modHeater.intHeaterPowerLevel = 4;
    // Arbitrary starting values show that SynchronizePowerSettings overwrites all five fields.
    // With heater level 4 it writes the values checked below and leaves the level itself
    // unchanged.
    SetHeater(1, 2, 3, 4, 5);
    power::SynchronizePowerSettings();
    EXPECT_EQ(modHeater.intPowerFrequency, 2000);
    EXPECT_EQ(modHeater.intPowerPort, 1749);
    EXPECT_EQ(modHeater.intPowerDrainLevel, 1000);
    EXPECT_EQ(modHeater.intSurgePeak, 1160);
    EXPECT_EQ(modHeater.intAcceptableVariance, 200);
    EXPECT_EQ(modHeater.intHeaterPowerLevel, 4);
}

TEST_F(WormholeRules, EngagingIsRefusedForTheFirstFailingCheckInOrder)
{
    const QString alreadyThere = QStringLiteral(
        "Error 314159: Wormhole Already Present. Please collapse the wormhole before attempting to create one.");
    const QString noLock = QStringLiteral("Error 1052: No Wormhole Lock. The wormhole could not be engaged.");
    const QString settings =
        QStringLiteral("Error 9191: Settings Synchronization Error. The wormhole could not be created.");
    const QString locked = QStringLiteral("Error 12: No Authorization Error. You must enter the authorization code "
                                          "before attempting to engage the wormhole.");
    // right holds the accepted frequency, port, drain, surge and variance. level2 differs in
    // drain, surge and variance, so it always fails the settings check.
    const power::PowerSettings right{2000, 1749, 1000, 1160, 200};
    const power::PowerSettings level2{2000, 1749, 2000, 580, 40};
    struct Case {
        const char* what;
        power::EngageConditions conditions;
        std::optional<QString> refusal;
    };
    // Conditions are positional: wormhole present, lock held, power settings, panel locked.
    // Refusals come in the order present, no lock, settings, locked. Each case makes every earlier
    // check pass, so the expected message shows which check fires first. The off-by-one cases
    // require an exact match on each of the five fields, with no tolerance.
    const Case cases[] = {
        {"all wrong, wormhole there", {true, false, level2, true}, alreadyThere},
        {"wormhole there, all else right", {true, true, right, false}, alreadyThere},
        {"no lock, settings wrong, locked", {false, false, level2, true}, noLock},
        {"lock, settings wrong, locked", {false, true, level2, true}, settings},
        {"lock, frequency off by one", {false, true, {2001, 1749, 1000, 1160, 200}, false}, settings},
        {"lock, port off by one", {false, true, {2000, 1748, 1000, 1160, 200}, false}, settings},
        {"lock, drain off by one", {false, true, {2000, 1749, 1001, 1160, 200}, false}, settings},
        {"lock, surge off by one", {false, true, {2000, 1749, 1000, 1159, 200}, false}, settings},
        {"lock, variance off by one", {false, true, {2000, 1749, 1000, 1160, 201}, false}, settings},
        {"lock, settings right, locked", {false, true, right, true}, locked},
        {"everything ready", {false, true, right, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(power::EngageRefusal(c.conditions), c.refusal);
    }

    // The same checks read the game state.
    modGlobal.blnTransporterOn = false;
    modWormhole.blnWormholeLock = true;
    modWormhole.blnSecurityLocked = false;
    SetHeater(2000, 1749, 1000, 1160, 200);
    // CurrentEngageConditions builds the same four values from the globals. With the transporter
    // off, the lock held, the panel unlocked and matching heater settings, nothing is refused.
    // Changing only the surge peak to 580 brings back the settings refusal.
    EXPECT_EQ(power::EngageRefusal(power::CurrentEngageConditions()), std::nullopt);
    modHeater.intSurgePeak = 580;
    EXPECT_EQ(power::EngageRefusal(power::CurrentEngageConditions()), settings);
}

TEST_F(WormholeRules, TheDoorOpensAndClosesOnlyOnceThePanelIsUnlocked)
{
    modGlobal.blnTransportDoorOpen = false;
    // A refused toggle returns no menu caption and leaves the door as it was.
    const power::DoorOutcome refused = power::ToggleSecurityDoor();
    EXPECT_EQ(refused.result, "Error 12: No Authorization Error. You must enter the authorization code before "
                              "attempting to unlock the door.");
    EXPECT_FALSE(refused.menuCaption);
    EXPECT_FALSE(modGlobal.blnTransportDoorOpen);

    modWormhole.blnSecurityLocked = false;
    // Once unlocked, each call flips blnTransportDoorOpen and returns the caption for the opposite
    // action.
    const power::DoorOutcome opened = power::ToggleSecurityDoor();
    EXPECT_EQ(opened.result, "The security door has been opened.");
    EXPECT_EQ(opened.menuCaption, "CLOSE SECURITY DOOR");
    EXPECT_TRUE(modGlobal.blnTransportDoorOpen);
    const power::DoorOutcome closed = power::ToggleSecurityDoor();
    EXPECT_EQ(closed.result, "The security door has been closed.");
    EXPECT_EQ(closed.menuCaption, "OPEN SECURITY DOOR");
    EXPECT_FALSE(modGlobal.blnTransportDoorOpen);
}

// Builds text one UTF-16 unit at a time, for log lines that are not plain ASCII and so are
// compared code unit by code unit.
QString FromCodes(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}

// Ticks from `step` until the sequence ends; the whole log and the step each tick ended on.
struct SequenceRun {
    // Concatenation of every tick's text, with no separator added between ticks.
    QString log;
    // The value of intWormBootStep read right after the ending tick.
    int16_t endStep = 0;
    WormholeSequenceEnd end = WormholeSequenceEnd::GoOn;
    int ticks = 0;
    // Sampled only after ticks that return GoOn, so a transporter switched on by the final tick is
    // not counted. This lets the creation test show the switch happens on the last step and no
    // earlier.
    bool transporterOnBeforeTheEnd = false;
};
SequenceRun RunFrom(int16_t step)
{
    SequenceRun run;
    modWormhole.intWormBootStep = step;
    // The 500-tick cap turns a sequence that never ends into a failed expectation instead of a
    // hung test; the boot needs 60 ticks and the creation 56.
    while (run.ticks < 500) {
        const power::WormholeTick tick = power::AdvanceWormholeSequence();
        ++run.ticks;
        run.log += tick.text;
        if (tick.end != WormholeSequenceEnd::GoOn) {
            run.end = tick.end;
            run.endStep = modWormhole.intWormBootStep;
            break;
        }
        run.transporterOnBeforeTheEnd = run.transporterOnBeforeTheEnd || modGlobal.blnTransporterOn;
    }
    return run;
}

TEST_F(WormholeRules, TheBootFailsAfterSixtyStepsUnlessItsBackupRestoreIsCancelled)
{
    const QString expected =
        QStringLiteral("Panel Runtime Libraries v1.30\r\n"
                       "\r\n"
                       "Initializing memory . . . <ok>\r\n"
                       "Loading panel into memory . . . <ok>\r\n"
                       "Validating panel integrity . . . <ok>\r\n"
                       "Initializing panel settings . . . <ok>\r\n"
                       "Tying wormhole transporter to the energy storage room . . . <ok>\r\n"
                       "Synchronizing wormhole transporter/energy storage room/zero-point energy plant . . . <ok>\r\n") +
        FromCodes({0x41, 0x74, 0x74, 0x65, 0x6D, 0xE2, 0xAA, 0xCA, 0x55, 0x55, 0xA4, 0xDD, 0x49, 0x28}) +
        QStringLiteral("\r\n") +
        FromCodes({0xF9, 0xE1, 0xFD, 0xB0, 0x7C, 0x71, 0xA9, 0xF8, 0xD3, 0xE3, 0x56, 0xBC, 0x75}) +
        QStringLiteral("\r\n") +
        FromCodes({0x33, 0xA8, 0xD9, 0x41, 0x7C, 0xF1, 0x2A, 0xA2, 0xEA, 0x3A, 0x7D, 0xE4, 0x3E, 0x5C, 0x4D,
                   0x20, 0x44, 0x17E, 0x20, 0xFB, 0x32, 0x78, 0xC6, 0xF3, 0xC2, 0x7F, 0x20, 0x7C, 0x35, 0x77,
                   0x73, 0x43, 0xA7, 0x78, 0x2019, 0xE7, 0xFB, 0x20, 0x52, 0x2022, 0x49, 0xDE, 0x28, 0x6E, 0x20,
                   0xFA, 0x39, 0x62, 0xD2, 0xE5, 0x2018, 0x20, 0xC3, 0x4D, 0x20, 0xA6, 0xF6, 0xCC, 0x8D}) +
        QStringLiteral("\r\n"
                       "FATAL ERROR 319\r\n"
                       "Attempting to load panel from backup . . . . . . . . . . . . . . . . . . . . . <failed>\r\n"
                       "The panel could not be loaded. Please repair the panel and try again.");
    // Sixty ticks from step 0 reach the fatal error and the failed backup restore, so the panel
    // must not be marked loaded.
    const SequenceRun run = RunFrom(0);
    EXPECT_EQ(run.log, expected);
    EXPECT_EQ(run.end, WormholeSequenceEnd::BootFailed);
    EXPECT_EQ(run.ticks, 60);
    EXPECT_FALSE(modWormhole.blnBootPanelLoaded);

    // What the boot button offers under the pointer, step by step.
    struct Offer {
        int16_t step;
        std::optional<QString> caption;
    };
    // Steps 1 to 37 show the started caption and 38 to 59 the cancel offer. Step 0, and every step
    // from 60 on (including creation steps such as 120), offers no caption.
    const Offer offers[] = {
        {0, std::nullopt},
        {1, QStringLiteral("BOOT SEQUENCE STARTED")},
        {37, QStringLiteral("BOOT SEQUENCE STARTED")},
        {38, QStringLiteral("CANCEL BACKUP RESTORE")},
        {59, QStringLiteral("CANCEL BACKUP RESTORE")},
        {60, std::nullopt},
        {120, std::nullopt},
    };
    for (const Offer& offer : offers)
        EXPECT_EQ(power::BootButtonCaption(offer.step), offer.caption) << offer.step;

    // Cancelling marks the panel loaded and resets the boot step to 0, so a later RunFrom(0) would
    // start the boot over.
    power::CancelBoot();
    EXPECT_TRUE(modWormhole.blnBootPanelLoaded);
    EXPECT_EQ(modWormhole.intWormBootStep, 0);
    EXPECT_EQ(power::BootCancelledText(),
              "<cancelled>\r\nThe panel has been loaded. There were errors during startup.");
}

TEST_F(WormholeRules, TheCreationTakesFiftySixStepsAndTurnsTheTransporterOnAtItsLast)
{
    modGlobal.blnTransporterOn = false;
    // StartCreation chooses intWormBootStep, so the run starts from whatever step it set; 56 ticks
    // later the step reads 155.
    power::StartCreation();
    const SequenceRun run = RunFrom(modWormhole.intWormBootStep);
    EXPECT_EQ(run.log, "Starting wormhole creation sequence\r\n"
                       "\r\n"
                       "Loading wormhole routine into memory . . . <ok>\r\n"
                       "Creating lock on remote target . . . . . <ok>\r\n"
                       "Destabilizing spacetime . . <ok>\r\n"
                       "Creating interspatial threads . . . <ok>\r\n"
                       "Building initial spacetime wormhole . . . . <ok>\r\n"
                       "Stabilizing wormhole environment . . . <ok>\r\n"
                       "Strengthening tunnel walls . . . <ok>\r\n"
                       "Closing wormhole gaps . . . . . <ok>\r\n"
                       "Synchronizing environments . . . . . . <ok>\r\n"
                       "\r\n"
                       " Wormhole tunnel created successfully.");
    EXPECT_EQ(run.end, WormholeSequenceEnd::WormholeCreated);
    EXPECT_EQ(run.ticks, 56);
    EXPECT_EQ(run.endStep, 155);
    EXPECT_FALSE(run.transporterOnBeforeTheEnd);
    EXPECT_TRUE(modGlobal.blnTransporterOn);
}

TEST_F(WormholeRules, AStepOfNeitherSequenceEndsTheRunInsteadOfDriftingIntoTheCreation)
{
    // Step 60 is where the boot ends and 155 is where the creation ends; 75, 98 and -3 lie outside
    // both. Each must stop on the first tick with Stray, write no text and leave the transporter
    // off.
    for (const int16_t from : {int16_t{60}, int16_t{75}, int16_t{98}, int16_t{155}, int16_t{-3}}) {
        SCOPED_TRACE(from);
        modGlobal.blnTransporterOn = false;
        const SequenceRun run = RunFrom(from);
        EXPECT_EQ(run.end, WormholeSequenceEnd::Stray);
        EXPECT_EQ(run.ticks, 1);
        EXPECT_TRUE(run.log.isEmpty());
        EXPECT_FALSE(modGlobal.blnTransporterOn);
    }
}

TEST_F(WormholeRules, TheMenuNoticeIsTheEvacuationNoticeBetweenDamagedRuns)
{
    const QString notice = power::EvacuationNotice();
    // Layout checked below: 23 damaged characters, then the body, then 24 damaged ones, then a
    // 43-character signature. The last 34 characters are damaged too.
    ASSERT_EQ(notice.size(), 761);
    const QString body = QStringLiteral(
        "This station has been evacuated. All loose objects have been removed and all machinery has been relocated, "
        "except for the heavy pieces of equipment. The wormhole transporter and energy storage room has been sealed "
        "off and hidden in order to prevent unauthorized use - well, actually, to prevent someone from who didn't "
        "realize its limitations from trying to use it and getting hurt. All personnel have left the building and in "
        "a few moments the power plant will be shut down. Since the power is being turned off, the doors are being "
        "left open so that, if anyone should ever want to start this facility again, they will be able to get in.");
    EXPECT_EQ(notice.mid(23, body.size()), body);
    EXPECT_EQ(notice.mid(23 + body.size() + 24, 43), "Posted by AI unit Charlie on March 26, 2815");
    // The runs around the texts are damage, not more text.
    for (const QString& run : {notice.left(23), notice.mid(23 + body.size(), 24), notice.right(34)}) {
        for (const QChar c : run)
            EXPECT_GE(c.unicode(), 0x80) << run.toStdString();
    }
}

}  // namespace
