/*
 * Implements the wormhole transporter's rules on the shared game state in modWormhole and
 * modGlobal. These cover entering and checking the nine-block colour code, toggling the security
 * door, the ordered checks before engaging, and the boot and creation sequences. The sequences are
 * scripts keyed by the step count in modWormhole.intWormBootStep. StartBoot or StartCreation sets
 * that count, each AdvanceWormholeSequence adds one and asks WormholeStep what that step appends
 * to the log, and the returned end value tells the panel when the run is over. The functions that
 * build log text read only their step, while the code, door, power, start, cancel and advance
 * functions write state.
 */
#include "engine/wormhole/WormholeRules.h"

#include "engine/ModGlobal.h"
#include "engine/ModWormhole.h"
#include "platform/CheckedInt.h"

namespace power {

namespace {

// Every finished log line ends in a CR LF pair.
const QString kCrLf = QStringLiteral("\r\n");

// A task of a sequence: its title on the step it begins, a dot on each step until its last, which ends the line
// with " <ok>".
struct Task {
    // The step that prints the title.
    int16_t first;
    // The step that prints " <ok>" and the line break; each step strictly between first and ok
    // prints one dot.
    int16_t ok;
    const char* title;
};

// These ranges cover steps 3 to 32 with no gaps, and each task's first step follows the previous
// task's ok step. Example: {3, 7} gives the title at 3, dots at 4 to 6 and " <ok>" at 7.
constexpr Task kBootTasks[] = {
    {3, 7, "Initializing memory"},
    {8, 12, "Loading panel into memory"},
    {13, 17, "Validating panel integrity"},
    {18, 22, "Initializing panel settings"},
    {23, 27, "Tying wormhole transporter to the energy storage room"},
    {28, 32, "Synchronizing wormhole transporter/energy storage room/zero-point energy plant"},
};

// These ranges cover steps 102 to 153 with no gaps. Their lengths vary; for example, 107 to 113
// prints five dots before its ok.
constexpr Task kCreationTasks[] = {
    {102, 106, "Loading wormhole routine into memory"},
    {107, 113, "Creating lock on remote target"},
    {114, 117, "Destabilizing spacetime"},
    {118, 122, "Creating interspatial threads"},
    {123, 128, "Building initial spacetime wormhole"},
    {129, 133, "Stabilizing wormhole environment"},
    {134, 138, "Strengthening tunnel walls"},
    {139, 145, "Closing wormhole gaps"},
    {146, 153, "Synchronizing environments"},
};

// Takes the array by reference so that N is deduced, which lets the same search serve both tables.
template <size_t N>
std::optional<QString> TaskText(int16_t step, const Task (&tasks)[N])
{
    // The ranges in each table do not overlap, so at most one task can match a step.
    for (const Task& task : tasks) {
        if (step == task.first)
            return QString::fromLatin1(task.title);
        if (step == task.ok)
            return QStringLiteral(" <ok>") + kCrLf;
        if (step > task.first && step < task.ok)
            return QStringLiteral(" .");
    }
    // No task covers the step, so the caller goes on to its own fixed steps.
    return std::nullopt;
}

// Appends one QChar per listed code, so each number becomes exactly one UTF-16 code unit in the
// result.
QString Characters(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}

// The three lines of the panel's memory the boot finds damaged.
QString DamagedBootLine(int16_t step)
{
    // Steps 33 and 34 have their own lines, and every other step takes the default; BootStep calls
    // this only for steps 33 to 35.
    switch (step) {
    case 33:
        return Characters({0x0041, 0x0074, 0x0074, 0x0065, 0x006D, 0x00E2, 0x00AA, 0x00CA, 0x0055, 0x0055, 0x00A4,
                           0x00DD, 0x0049, 0x0028});
    case 34:
        return Characters({0x00F9, 0x00E1, 0x00FD, 0x00B0, 0x007C, 0x0071, 0x00A9, 0x00F8, 0x00D3, 0x00E3, 0x0056,
                           0x00BC, 0x0075});
    default:
        return Characters({0x0033, 0x00A8, 0x00D9, 0x0041, 0x007C, 0x00F1, 0x002A, 0x00A2, 0x00EA, 0x003A, 0x007D,
                           0x00E4, 0x003E, 0x005C, 0x004D, 0x0020, 0x0044, 0x017E, 0x0020, 0x00FB, 0x0032, 0x0078,
                           0x00C6, 0x00F3, 0x00C2, 0x007F, 0x0020, 0x007C, 0x0035, 0x0077, 0x0073, 0x0043, 0x00A7,
                           0x0078, 0x2019, 0x00E7, 0x00FB, 0x0020, 0x0052, 0x2022, 0x0049, 0x00DE, 0x0028, 0x006E,
                           0x0020, 0x00FA, 0x0039, 0x0062, 0x00D2, 0x00E5, 0x2018, 0x0020, 0x00C3, 0x004D, 0x0020,
                           0x00A6, 0x00F6, 0x00CC, 0x008D});
    }
}

// The boot script runs as follows. Step 1 is the header, 2 a blank line, 3 to 32 the tasks, 33 to
// 35 the damaged lines, 36 the fatal error and 37 the backup attempt. Steps 38 to 58 are its dots
// and 59 its failure. Step 60 gives the final message with BootFailed. WormholeStep passes only
// steps 1 to 60.
WormholeTick BootStep(int16_t step)
{
    if (step == 1)
        return {QStringLiteral("Panel Runtime Libraries v1.30") + kCrLf};
    if (step == 2)
        return {kCrLf};
    // The task table is tried before the fixed steps, but it owns only steps 3 to 32, so it never
    // hides them.
    if (const std::optional<QString> text = TaskText(step, kBootTasks))
        return {*text};
    if (step >= 33 && step <= 35)
        return {DamagedBootLine(step) + kCrLf};
    if (step == 36)
        return {QStringLiteral("FATAL ERROR 319") + kCrLf};
    if (step == 37)
        return {QStringLiteral("Attempting to load panel from backup")};
    // The upper bound is exclusive, so the dots run from 38 to 58 and step 59 falls to the next
    // check.
    if (step >= kBootCancelFirstStep && step < kBootCancelLastStep)
        return {QStringLiteral(" .")};
    if (step == kBootCancelLastStep)
        return {QStringLiteral(" <failed>") + kCrLf};
    // Reached only for step 60, the last boot step.
    return {QStringLiteral("The panel could not be loaded. Please repair the panel and try again."),
            WormholeSequenceEnd::BootFailed};
}

// Steps 100 and 101 open the log, 102 to 153 are the tasks, and 154 adds a blank line after the
// last task's <ok> line. Step 155 falls through to the end with WormholeCreated.
WormholeTick CreationStep(int16_t step)
{
    if (step == 100)
        return {QStringLiteral("Starting wormhole creation sequence") + kCrLf};
    if (step == 101 || step == 154)
        return {kCrLf};
    if (const std::optional<QString> text = TaskText(step, kCreationTasks))
        return {*text};
    return {QStringLiteral(" Wormhole tunnel created successfully."), WormholeSequenceEnd::WormholeCreated};
}

// Widens each byte to the character with the same code, 0 to 255, so bytes above 0x7F become
// single Latin-1 characters instead of being read as UTF-8.
QString DamagedRun(const char* bytes)
{
    return QString::fromLatin1(bytes);
}

}  // namespace

// ---- The colour security code ----

bool HoldsSecurityCode(const vb::VbArray<int32_t>& blocks)
{
    // Compares blocks 0 to 8 in order and stops at the first block that differs from
    // kSecurityCode.
    for (int32_t block = 0; block <= 8; ++block) {
        if (blocks(block) != kSecurityCode.at(static_cast<size_t>(block)))
            return false;
    }
    return true;
}

// The cursor wraps from block 8 back to 0, so a tenth colour overwrites the first block. Example:
// with the cursor at 3, a colour fills block 3, the cursor moves to 4, and the call returns 3.
int16_t PutCodeColour(int32_t colour)
{
    const int16_t block = modWormhole.intSecureCursor;
    modWormhole.lngSecureBlock(block) = colour;  // a cursor from a damaged saved game raises error 9 here
    modWormhole.intSecureCursor = block >= 8 ? int16_t{0} : static_cast<int16_t>(block + 1);
    return block;
}

bool AttemptStoredCode()
{
    // The cursor resets before the check, so after any attempt the next colour goes into block 0.
    modWormhole.intSecureCursor = 0;
    // A wrong code returns with the panel still locked; nothing in this file ever sets
    // blnSecurityLocked back to true.
    if (!HoldsSecurityCode(modWormhole.lngSecureBlock))
        return false;
    modWormhole.blnSecurityLocked = false;
    return true;
}

void WriteSecurityCode()
{
    // Fills blocks 0 to 8 and leaves intSecureCursor wherever it was.
    for (int32_t block = 0; block <= 8; ++block)
        modWormhole.lngSecureBlock(block) = kSecurityCode.at(static_cast<size_t>(block));
}

// ---- The power the transporter needs ----

void SynchronizePowerSettings()
{
    // Stores the same constant that EngageRefusal compares against.
    StorePowerSettings(kWormholePowerSettings);
}

// ---- The menu ----

EngageConditions CurrentEngageConditions()
{
    // Reads the game state fresh on each call, listed in the order of the struct's fields.
    return {modGlobal.blnTransporterOn, modWormhole.blnWormholeLock, StoredPowerSettings(),
            modWormhole.blnSecurityLocked};
}

// The checks run in a fixed order and only the first failure is reported. Example: if a wormhole
// is already present and the panel is also locked, the result is Error 314159 alone.
std::optional<QString> EngageRefusal(const EngageConditions& conditions)
{
    if (conditions.blnTransporterOn)
        return QStringLiteral("Error 314159: Wormhole Already Present. Please collapse the wormhole before attempting "
                              "to create one.");
    if (!conditions.blnWormholeLock)
        return QStringLiteral("Error 1052: No Wormhole Lock. The wormhole could not be engaged.");
    if (conditions.settings != kWormholePowerSettings)
        return QStringLiteral("Error 9191: Settings Synchronization Error. The wormhole could not be created.");
    if (conditions.blnSecurityLocked)
        return QStringLiteral("Error 12: No Authorization Error. You must enter the authorization code before "
                              "attempting to engage the wormhole.");
    return std::nullopt;
}

// The caption names the action the item would perform next, so an open door offers to close.
QString DoorItemCaption(bool doorOpen)
{
    return doorOpen ? QStringLiteral("CLOSE SECURITY DOOR") : QStringLiteral("OPEN SECURITY DOOR");
}

DoorOutcome ToggleSecurityDoor()
{
    // When the panel is locked, the door state is untouched and no menu caption is returned, so
    // the item keeps its text.
    if (modWormhole.blnSecurityLocked)
        return {QStringLiteral("Error 12: No Authorization Error. You must enter the authorization code before "
                               "attempting to unlock the door."),
                std::nullopt};
    // The flag is flipped and then read back, so the message and the caption both describe the new
    // state. Example: a closed door opens, the result says opened, and the caption becomes CLOSE
    // SECURITY DOOR.
    modGlobal.blnTransportDoorOpen = !modGlobal.blnTransportDoorOpen;
    const bool open = modGlobal.blnTransportDoorOpen;
    return {open ? QStringLiteral("The security door has been opened.")
                 : QStringLiteral("The security door has been closed."),
            DoorItemCaption(open)};
}

QString EvacuationNotice()
{
    // Three byte runs passed through DamagedRun frame the notice and its signature line. The parts
    // are joined with no spaces or line breaks between them.
    return DamagedRun("\xa4\xb6\xe6\xa9\xdf\xa4\xb6\xe6\xa9\xdf\xa4\xb6\xe6\xa9\xdf\xa4\xb6\xe6\xa9\xdf\xa4\xb6\xe6") +
           QStringLiteral(
               "This station has been evacuated. All loose objects have been removed and all machinery has been "
               "relocated, except for the heavy pieces of equipment. The wormhole transporter and energy storage room "
               "has been sealed off and hidden in order to prevent unauthorized use - well, actually, to prevent "
               "someone from who didn't realize its limitations from trying to use it and getting hurt. All "
               "personnel have left the building and in a few moments the power plant will be shut down. Since the "
               "power is being turned off, the doors are being left open so that, if anyone should ever want to "
               "start this facility again, they will be able to get in.") +
           DamagedRun("\xf7\xbf\xbc\xd8\xd7\xf0\xf7\xbf\xbc\xd8\xd7\xf0\xf7\xbf\xbc\xd8\xd7\xf0\xf7\xbf\xbc\xd8\xd7"
                      "\xf0") +
           QStringLiteral("Posted by AI unit Charlie on March 26, 2815") +
           DamagedRun("\xae\xb1\xfe\xa7\xae\xb1\xfe\xa7\xae\xb1\xfe\xa7\xae\xb1\xfe\xa7\xae\xb1\xfe\xa7\xae\xb1\xfe"
                      "\xa7\xae\xb1\xfe\xa7\xae\xb1\xfe\xa7\xae\xb1");
}

// ---- The boot and creation sequences ----

WormholeTick WormholeStep(int16_t step)
{
    // Steps are dispatched by range: 1 to kBootLastStep go to the boot, and kCreationStartStep + 1
    // to kCreationLastStep go to the creation.
    if (step >= 1 && step <= kBootLastStep)
        return BootStep(step);
    if (step > kCreationStartStep && step <= kCreationLastStep)
        return CreationStep(step);
    // Any other step, such as 0, 61 to 99, or 156 and up, gives empty text.
    return {QString(), WormholeSequenceEnd::Stray};
}

// Steps 1 to 37 show BOOT SEQUENCE STARTED and 38 to 59 show CANCEL BACKUP RESTORE. Step 60, step
// 0 and the creation's steps return nothing.
std::optional<QString> BootButtonCaption(int16_t step)
{
    if (step >= 1 && step < kBootCancelFirstStep)
        return QStringLiteral("BOOT SEQUENCE STARTED");
    if (step >= kBootCancelFirstStep && step <= kBootCancelLastStep)
        return QStringLiteral("CANCEL BACKUP RESTORE");
    return std::nullopt;
}

QString BootCancelledText()
{
    // No line break comes before "<cancelled>", so when it follows the backup dots it completes
    // that open line.
    return QStringLiteral("<cancelled>") + kCrLf + QStringLiteral("The panel has been loaded. There were errors during "
                                                                  "startup.");
}

void StartBoot()
{
    // Step 0 lies in neither range; the first tick's increment to 1 is what prints the header.
    modWormhole.intWormBootStep = 0;
}

void CancelBoot()
{
    // Marks the panel loaded and returns the count to 0, the same start value StartBoot uses.
    modWormhole.blnBootPanelLoaded = true;
    modWormhole.intWormBootStep = 0;
}

void StartCreation()
{
    // Step 99 lies outside both ranges, so it never runs as a step itself.
    modWormhole.intWormBootStep = kCreationStartStep;
}

WormholeTick AdvanceWormholeSequence()
{
    // The count is raised before its step runs, so the stored count always names the last step
    // shown.
    modWormhole.intWormBootStep = vb::AddInteger(modWormhole.intWormBootStep, 1);
    const WormholeTick tick = WormholeStep(modWormhole.intWormBootStep);
    // Only a finished creation writes state here; BootFailed and Stray are left to the panel.
    if (tick.end == WormholeSequenceEnd::WormholeCreated)
        modGlobal.blnTransporterOn = true;
    return tick;
}

}  // namespace power
