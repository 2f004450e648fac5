#pragma once

#include "engine/Palette.h"
#include "engine/plant/HeaterRules.h"
#include "platform/VbArray.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The wormhole transporter's rules, apart from its desk panel: the colour security code, the security door,
// the checks before the wormhole is engaged, and the boot and creation sequences as scripts of steps. The
// panel shows what these return and plays the sounds.
namespace power {

// ---- The colour security code ----

// Colours are &HBBGGRR.
inline constexpr int32_t kCodeRed = palette::kRed;
inline constexpr int32_t kCodeYellow = palette::kYellow;
inline constexpr int32_t kCodeBlue = palette::kBlue;
inline constexpr int32_t kCodeGreen = palette::kGreen;
inline constexpr int32_t kCodeGrey = palette::kGrey;
inline constexpr int32_t kCodeBlockEmpty = palette::kDarkGrey;  // a block no colour has been put into

// The palette lblColorBlock(0..4), in order.
inline constexpr std::array<int32_t, 5> kCodePalette = {kCodeRed, kCodeYellow, kCodeBlue, kCodeGreen, kCodeGrey};

// The nine blocks that unlock the panel. Yellow is in none of them.
inline constexpr std::array<int32_t, 9> kSecurityCode = {kCodeGrey,  kCodeGrey, kCodeGreen,
                                                         kCodeBlue,  kCodeGreen, kCodeBlue,
                                                         kCodeRed,   kCodeRed,  kCodeGrey};

// Whether the nine blocks hold the security code.
bool HoldsSecurityCode(const vb::VbArray<int32_t>& blocks);

// A palette colour goes into the block under modWormhole.intSecureCursor and the cursor moves on to the next
// block, from the last back to the first. Returns the block that was filled.
int16_t PutCodeColour(int32_t colour);

// "ATTEMPT CODE": the cursor goes back to the first block whatever the result; the right code unlocks the
// panel (blnSecurityLocked False) and a wrong one leaves the entered colours as they are. Returns whether the
// code was right.
bool AttemptStoredCode();

// The security code written into modWormhole.lngSecureBlock; the panel stays locked until it is attempted.
void WriteSecurityCode();

// ---- The power the transporter needs ----

// The heater settings the wormhole needs, exactly: the read-only values of the panel's power page.
inline constexpr PowerSettings kWormholePowerSettings{2000, 1749, 1000, 1160, 200};

// Sets the heater's five settings to the ones the wormhole needs (the level and the selectors stay).
void SynchronizePowerSettings();

// ---- The menu ----

// What the engage checks look at.
struct EngageConditions {
    bool blnTransporterOn = false;
    bool blnWormholeLock = false;
    PowerSettings settings;
    bool blnSecurityLocked = true;
};
EngageConditions CurrentEngageConditions();

// The first check that fails, in this order: a wormhole already there, no lock on the target, the heater's
// settings not those the wormhole needs, the panel still locked. Nothing when the wormhole may be created.
std::optional<QString> EngageRefusal(const EngageConditions& conditions);

// What the door item does.
struct DoorOutcome {
    QString result;                      // lblAttemptResult's caption
    std::optional<QString> menuCaption;  // the door item's new caption; none on a refusal
};
// The door item: refused while the panel is locked; otherwise the door opens or closes
// (modGlobal.blnTransportDoorOpen).
DoorOutcome ToggleSecurityDoor();
// The door item's caption for the door as it stands.
QString DoorItemCaption(bool doorOpen);

// The notice on the menu page: the base's evacuation notice between damaged characters.
QString EvacuationNotice();

// ---- The boot and creation sequences ----

inline constexpr int kWormholeSequenceInterval = 400;  // ms a step
inline constexpr int16_t kBootCancelFirstStep = 38;    // "CANCEL BACKUP RESTORE" from here
inline constexpr int16_t kBootCancelLastStep = 59;     // to here
inline constexpr int16_t kBootLastStep = 60;
inline constexpr int16_t kCreationStartStep = 99;  // the first tick makes it 100
inline constexpr int16_t kCreationLastStep = 155;

enum class WormholeSequenceEnd {
    GoOn,             // the sequence continues with the next tick
    BootFailed,       // the boot ends without a loaded panel; it may be started again
    WormholeCreated,  // the wormhole exists: the transporter is on
    Stray,            // a step of neither sequence: the timer stops rather than run into the creation's steps
};

struct WormholeTick {
    QString text;  // appended to the end of the log
    WormholeSequenceEnd end = WormholeSequenceEnd::GoOn;

    bool operator==(const WormholeTick&) const = default;
};

// What step `step` adds to the log and whether the sequence ends there. Steps 1 to 60 are the boot, 100 to 155
// the creation; a step of neither adds nothing and ends the run.
WormholeTick WormholeStep(int16_t step);

// The boot button's caption under the pointer at a boot step: "BOOT SEQUENCE STARTED" until the backup restore
// begins, "CANCEL BACKUP RESTORE" during it; nothing (the caption stays) at any other step.
std::optional<QString> BootButtonCaption(int16_t step);

// The boot's cancel, appended to the log: the panel is loaded with errors.
QString BootCancelledText();

// On the game state, for the panel's handlers.
void StartBoot();       // the step count from 0
void CancelBoot();      // the panel is loaded; the step count back to 0
void StartCreation();   // the step count from 99
// The timer's tick: the step count goes on by one and its step runs; a created wormhole turns the
// transporter on (modGlobal.blnTransporterOn). The panel appends the text and ends the sequence.
WormholeTick AdvanceWormholeSequence();

}  // namespace power
