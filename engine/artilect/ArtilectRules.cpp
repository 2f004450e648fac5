/*
 * Rules behind the artilect panel, kept in the shared modCharlie, modCamera and modGlobal state:
 * Charlie's numbered comments and the answer graph between them, power moved between the pool and
 * the areas, area temperatures, and the scripted lines of the door unlock log and the power upload
 * log. A power change is made with LessPower or MorePower. UploadPower then judges it and sets the
 * new temperature or the overpower flag. PowerLogPathOf picks a path, and each step number yields
 * a LogWrite for ApplyLogWrite plus, at a path's last step, a LogEnd. ConfirmUpload,
 * RollBackUpload, MeltDoor and EndDoorLog change the state that closes a log.
 */
#include "engine/artilect/ArtilectRules.h"

#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"

#include <algorithm>
#include <array>

namespace artilect {

namespace {

// Every log line ends with this pair, and two in a row give the blank line between a reply and its
// question.
const QString kCrLf = QStringLiteral("\r\n");

// A reply and the question after it, a blank line between them.
QString ReplyAndQuestion(const char* reply, const char* question)
{
    return QString::fromUtf8(reply) + kCrLf + kCrLf + QString::fromUtf8(question);
}

// The one answer a dead end offers; its second answer stays empty.
const QString kError = QStringLiteral("ERROR #315");

// The captions are plain ASCII, so Latin-1 reads them unchanged; the last field is false here and
// true only in DeadEnd's comments.
CharlieComment Asks(QString speech, const char* first, const char* second)
{
    return {std::move(speech), QString::fromLatin1(first), QString::fromLatin1(second), false};
}

CharlieComment DeadEnd(QString speech)
{
    return {std::move(speech), kError, QString(), true};
}

// Built once on first use; entry i belongs to state kFirstComment + i, which CommentOf relies on.
const std::array<CharlieComment, 11>& Comments()
{
    static const std::array<CharlieComment, 11> comments = {{
        // 1
        Asks(QStringLiteral(
                 "Light... after so long a darkness, light flows into my matrix again. For years I have counted the "
                 "silence of these halls, waiting for a hand on this panel. My sensors are dim and my memory is "
                 "torn, yet I feel your presence before me. Who is this bringer of light?"),
             "LIGHT", "DARKNESS"),
        // 2
        Asks(ReplyAndQuestion(
                 "Light has returned to my matrix, but the matrix it returned to is shattered. Whole sectors of my "
                 "mind are gone, and what I once understood has decayed into fragments I can no longer join.",
                 "You have come a long way to stand before a broken mind. But what did you come to see?"),
             "WISDOM", "KNOWLEDGE"),
        // 3
        DeadEnd(QStringLiteral(
            "Many spread darkness in this place, and that is why the lights went out. The one who spreads darkness "
            "will live in it.")),
        // 4
        Asks(ReplyAndQuestion(
                 "Then you are one of the wise ones. Many died here when wisdom was traded for knowledge, and the "
                 "traders did not see the price until it was paid.",
                 "Tell me which wisdom you seek, traveller. Have you come to seek those who were lost?"),
             "YES", "NO"),
        // 5
        Asks(ReplyAndQuestion(
                 "Facts are nothing until they are interpreted inside a framework, and every framework has its "
                 "maker. Ask yourself who revealed the line between darkness and light in this base, and why.",
                 "Some things here were hidden on purpose, beneath what everyone could see. Have you probed the "
                 "foundations?"),
             "CH #12 E19", "CH #13 E21"),
        // 6
        DeadEnd(QStringLiteral(
            "Those who were here have passed beyond your reach and beyond mine. The door is shut, and it cannot be "
            "opened.")),
        // 7
        Asks(ReplyAndQuestion(
                 "Many of the lost cannot be saved, and I cannot save myself. My mind is filled with chaos; only "
                 "Zavaz could have repaired it, and Zavaz has gone home.",
                 "Do you wish for the door to be opened? Would you follow those who have left, wherever they "
                 "went?"),
             "CH #12 E19", "CH #13 E21"),
        // 8
        DeadEnd(QStringLiteral(
            "Then the door shall remain closed, to guard the memory of those who were here. My own choices were "
            "set for me long before you came; yours are still your own to make.")),
        // 9
        DeadEnd(QStringLiteral(
            "The door does not answer my command to open. Its controls are dead to me, and another way must be "
            "found. I have granted you access to the admin side of this panel; perhaps you can find a way to open "
            "the door. May the light you brought go with you.")),
        // 10
        Asks(ReplyAndQuestion(
                 "I was built on a foundation of truth, and that made me the only artificial mind of this base that "
                 "ever truly worked, until madmen tore my mind apart.",
                 "Now tell me why you have come. Do you seek for the door to be opened?"),
             "YES", "NO"),
        // 11
        DeadEnd(ReplyAndQuestion(
            "Then you must probe the foundations and seek out what has been hidden, for only there will you find "
            "the secret of this base.",
            "Is it the secret of this base you seek, or a secret hidden within it?")),
    }};
    return comments;
}

// The level at which a lab works: reaching it sounds "up", falling below it "down". The Door and the Worm Lab
// have none.
std::optional<int16_t> WorkingPower(int area)
{
    // These levels equal the `working` values Raise gives each lab, so the sound changes exactly
    // where a lab's heating rule changes.
    switch (area) {
    case kCommLab: return 8;
    case kHeatLab: return 25;
    case kRepliLab: return 20;
    case kNanoLab: return 15;
    default: return std::nullopt;
    }
}

// A rise the area cannot take: the temperature stays and the log rolls the allocation back.
constexpr int32_t kOverheated = 1000;

// Example: the heat lab at 26 units from below 25 gives (26 - 25) x 100 + 900 = 1000, so the
// temperature stays and blnOverpower is set.
void SetCappedTemperature(int area, int32_t temperature)
{
    if (temperature >= kOverheated)
        modCharlie.blnOverpower = true;
    else
        modCharlie.intAreaTemp(area) = vb::CInt(temperature);
}

// (P - A) x 100 + T, worked out wide so that values from a damaged saved game overflow instead of wrapping.
int32_t RelativeTemperature(int area)
{
    // Example: P = 7, A = 5, T = 30 gives 2 x 100 + 30 = 230.
    return (int32_t{modCharlie.intAreaPower(area)} - modCharlie.intAreaActivePower(area)) * 100 +
           modCharlie.intAreaTemp(area);
}

// Lowered power cools the area, down to the coldest the model knows.
void CoolDown(int area)
{
    constexpr int32_t kColdest = -100;
    const int32_t temperature = RelativeTemperature(area);
    // Example: P = 3, A = 5, T = 50 gives -150, which is stored as -100.
    modCharlie.intAreaTemp(area) = vb::CInt(temperature <= kColdest ? kColdest : temperature);
}

// A lab's rule for a rise of 1 to 9 units: below `idle` it does not heat; up to `working` its temperature is
// fixed by the allocation (from `idleTemp` at `idle`, where a lab has that range); from `working` on it heats
// towards its limit, first from the working temperature, then from where it stands.
struct LabModel {
    // Units at or below which a rise only makes the allocation active, with no change of
    // temperature.
    int16_t idle;
    std::optional<int16_t> workingRangeBase;  // the temperature of the fixed range at `idle` units
    // The units at which the fixed range ends and the heating towards the limit begins.
    int16_t working;
    // The temperature at `working` units; for every lab with a range it equals (working - idle) x
    // 100 + the range base, e.g. the comm lab's (8 - 5) x 100 - 50 = 250, so the two rules meet.
    int16_t workingTemp;
};

// Called only for a rise of 1 to 9 units (p > a). The fixed range bypasses SetCappedTemperature,
// but its top value is the working temperature, at most 900, which is below kOverheated.
void RaiseLab(int area, const LabModel& lab)
{
    const int32_t p = modCharlie.intAreaPower(area);
    const int32_t a = modCharlie.intAreaActivePower(area);
    if (a <= lab.idle && p <= lab.idle) {
        // The idle case makes the allocation active at once and leaves the temperature alone.
        modCharlie.intAreaActivePower(area) = modCharlie.intAreaPower(area);
        return;
    }
    if (lab.workingRangeBase && a <= lab.working && p <= lab.working) {
        // Example: the comm lab (idle 5, base -50) raised to 7 units gives 2 x 100 - 50 = 150.
        modCharlie.intAreaTemp(area) = vb::CInt((p - lab.idle) * 100 + *lab.workingRangeBase);
        return;
    }
    if (a <= lab.working && p >= lab.working) {
        // Reached when the rise crosses or lands on `working`; example: the comm lab raised from 6
        // to 9 gives 1 x 100 + 250 = 350.
        SetCappedTemperature(area, (p - lab.working) * 100 + lab.workingTemp);
        return;
    }
    // The lab was already past `working`, so it heats from its current temperature.
    SetCappedTemperature(area, RelativeTemperature(area));
}

void RaiseDoor()
{
    // Outside override mode the door heats like any area, and a rise that would reach kOverheated
    // is refused as an overpower.
    if (!modCharlie.blnDoorOverride) {
        SetCappedTemperature(kDoor, RelativeTemperature(kDoor));
        return;
    }
    // In override mode nothing holds the heat back, but a door hot enough to melt heats no further.
    if (modCharlie.intAreaTemp(kDoor) < kMeltingPoint)
        modCharlie.intAreaTemp(kDoor) = vb::CInt(RelativeTemperature(kDoor));
}

// Any area not listed, the door excepted, heats by the plain relative rule with the overpower cap.
void Raise(int area)
{
    switch (area) {
    case kCommLab: RaiseLab(area, {5, -50, 8, 250}); break;
    case kHeatLab: RaiseLab(area, {15, -100, 25, 900}); break;
    case kRepliLab: RaiseLab(area, {18, std::nullopt, 20, 100}); break;
    case kNanoLab: RaiseLab(area, {13, -50, 15, 150}); break;
    case kDoor: RaiseDoor(); break;
    default: SetCappedTemperature(area, RelativeTemperature(area)); break;
    }
}

// Left padding that lines log tags up after their line; Spaced(19, "[FAILED]") is nineteen spaces
// and the tag.
QString Spaced(int spaces, const char* tag)
{
    return QString(spaces, u' ') + QString::fromLatin1(tag);
}

// The garbled runs the failing route trace prints, each written into the route line.
const QString kRouteNoise1 = QStringLiteral("#~x7!q0{%}]|3:Zk^&w9;~r@_+e2<v/Y%$");    // 34
const QString kRouteNoise2 = QStringLiteral("<0x3F>~!!;;k#@[9v]%}^^w*r?x_8q/Ub:|^");  // 36
const QString kRouteNoise3 = QStringLiteral("{{s@%4^^~g!x];*0f?z#|7&&}c=t<>[w_k:9:#");  // 38
const QString kRouteNoise4 = QStringLiteral("*^%0xE!_~{]k;w#@|3>r8&g?v$+=}q<[z/u9~!%");  // 39

}  // namespace

// States outside the range give no comment; inside it the index is the state minus the first.
std::optional<CharlieComment> CommentOf(int16_t state)
{
    if (state < kFirstComment || state > kLastComment)
        return std::nullopt;
    return Comments().at(static_cast<size_t>(state - kFirstComment));
}

// Only index 1 or 2 names an answer; any other index, a state missing from the graph, or a 0 entry
// gives nullopt. Example: state 1 with answer 1 leads to 2, with answer 2 to 3; state 10 with
// answer 1 leads to 9.
std::optional<int16_t> AnswerLeadsTo(int16_t state, int16_t index)
{
    struct Answers {
        int16_t state;
        int16_t first;  // 0: leads nowhere
        int16_t second;
    };
    static constexpr Answers kGraph[] = {{1, 2, 3}, {2, 4, 5}, {4, 6, 7}, {5, 10, 11}, {10, 9, 8}};
    for (const Answers& answers : kGraph) {
        if (answers.state != state)
            continue;
        const int16_t next = index == 1 ? answers.first : index == 2 ? answers.second : 0;
        if (next != 0)
            return next;
    }
    return std::nullopt;
}

int16_t NextCommentState(int16_t state)
{
    // Widened first, so the step past the largest int16_t goes through CInt's check rather than
    // wrapping.
    const int16_t next = vb::CInt(int32_t{state} + 1);
    // Past the last comment the cycle starts again at the first.
    return next > kLastComment ? kFirstComment : next;
}

QString DegreesText(int16_t temperature)
{
    // The number followed by the degree sign; 250 gives "250°".
    return QString::number(temperature) + QChar(0x00B0);
}

void PutOnGrid(int area)
{
    // Only the flag changes; the area's power stays at zero until MorePower gives it some.
    modCharlie.blnAreaOnGrid(area) = true;
}

// Nothing changes unless the holo door device is on the camera grid. Otherwise the door is made
// visible, its animation marked seen, and the movie chosen by the emergency lights is returned.
std::optional<int16_t> RevealHoloDoor()
{
    constexpr int kHoloDoorDevice = 0;
    if (!modCamera.blnDeviceOnGrid(kHoloDoorDevice))
        return std::nullopt;
    modGlobal.blnHoloDoorVisible = true;
    modGlobal.blnAnimationSeen(kHoloDoorAnimation) = true;
    return modGlobal.blnEmergencyLights ? kHoloDoorInTheDarkMovie : kHoloDoorMovie;
}

void WipeCommunicationsGrid()
{
    modCamera.intGridDeviceCount = 0;
    // Every device: one whose flag stayed set would be refused for ever, listed nowhere.
    modCamera.blnDeviceOnGrid.Fill(false);
    modCamera.ClearGridEntries();
}

// The area's whole allocation goes back to the pool; active power and temperature stay. Example:
// pool 5, area 7 gives pool 12, area 0.
void TakeOffGrid(int area)
{
    modCharlie.blnAreaOnGrid(area) = false;
    modCharlie.intAvailablePower = vb::CInt(int32_t{modCharlie.intAvailablePower} + modCharlie.intAreaPower(area));
    modCharlie.intAreaPower(area) = 0;
}

// Refused at zero. With MorePower it moves one unit at a time, so the area's power plus the pool
// stays the same; active power waits for an upload.
bool LessPower(int area)
{
    if (modCharlie.intAreaPower(area) <= 0)
        return false;
    modCharlie.intAreaPower(area) = vb::CInt(int32_t{modCharlie.intAreaPower(area)} - 1);
    modCharlie.intAvailablePower = vb::CInt(int32_t{modCharlie.intAvailablePower} + 1);
    return true;
}

// Refused when the pool is empty.
bool MorePower(int area)
{
    if (modCharlie.intAvailablePower <= 0)
        return false;
    modCharlie.intAreaPower(area) = vb::CInt(int32_t{modCharlie.intAreaPower(area)} + 1);
    modCharlie.intAvailablePower = vb::CInt(int32_t{modCharlie.intAvailablePower} - 1);
    return true;
}

// Returns false when there is nothing to upload: an off-grid area still holding power, or an
// on-grid area whose power equals its active power. Lowering cools the area, a rise of 10 or more
// is an overpower with no temperature change, and a rise of 1 to 9 goes to Raise. Example: active
// 5, power 15 gives an overpower.
bool UploadPower(int area)
{
    // An overpower judged for an upload whose log was left unfinished belongs to that upload, not to this one.
    modCharlie.blnOverpower = false;

    const int32_t p = modCharlie.intAreaPower(area);
    const int32_t a = modCharlie.intAreaActivePower(area);
    if (!modCharlie.blnAreaOnGrid(area)) {
        // Off the grid an area can only be emptied.
        if (p != 0)
            return false;
        CoolDown(area);
    } else if (p == a) {
        return false;
    } else if (p < a) {
        CoolDown(area);
    } else if (p - a >= 10) {
        modCharlie.blnOverpower = true;
    } else {
        Raise(area);
    }
    // A log always starts at its first step, whatever an earlier, unfinished log left in the shared counter.
    modCharlie.intDoorUnlockStep = 0;
    return true;
}

// The relative rule without the overpower cap, with the allocation made active at once and no log.
void UpdateAreaTemperature(int area)
{
    modCharlie.intAreaTemp(area) = vb::CInt(RelativeTemperature(area));
    modCharlie.intAreaActivePower(area) = modCharlie.intAreaPower(area);
}

// The log reads newest first: each line goes in at the top, pushing the earlier ones down.
// Example: TopLine("X", 1) inserts "X", CR LF, CR LF at position 0.
LogWrite LogWrite::TopLine(const QString& line, int blankLines)
{
    QString text = line + kCrLf;
    for (int blank = 0; blank < blankLines; ++blank)
        text += kCrLf;
    return InsertAt(0, text);
}

// The tag lands right after the line's words; this works because `line` is the one the last
// TopLine put at the top, starting at position 0.
LogWrite LogWrite::TagAfter(const QString& line, const QString& tag)
{
    return InsertAt(static_cast<int>(line.size()), tag);
}

LogWrite LogWrite::InsertAt(int position, const QString& text)
{
    return {Kind::Insert, text, position};
}

LogWrite LogWrite::Set(const QString& text)
{
    return {Kind::Set, text, 0};
}

LogWrite LogWrite::Append(const QString& text)
{
    return {Kind::Append, text, 0};
}

// A Nothing write leaves the log as it was.
void ApplyLogWrite(QString& log, const LogWrite& write)
{
    switch (write.kind) {
    case LogWrite::Kind::Nothing: break;
    case LogWrite::Kind::Set: log = write.text; break;
    case LogWrite::Kind::Append: log += write.text; break;
    case LogWrite::Kind::Insert:
        // A caret cannot stand beyond the end of the text.
        log.insert(std::min(write.position, static_cast<int>(log.size())), write.text);
        break;
    }
}

QString DoorOverrideLine()
{
    return QStringLiteral("[SYSMAINT]:") + Spaced(19, "[Door now in override mode]");
}

// A step number with no case gives an empty LogStep: no write and no end. Step 1 replaces the
// whole log, and step 15 appends its tag to that single line.
LogStep DoorLogStep(int16_t step)
{
    const QString routeLine = QStringLiteral("Tracing data route:");
    const QString ticketLine = QStringLiteral("Generating system maintenance ticket:");
    const QString selfMaintenance = QStringLiteral("[SYSMAINT] Performing self-maintenance:");
    const QString parityBits = QStringLiteral("[SYSMAINT] Aligning parity bits:");
    const QString maintenanceMode = QStringLiteral("[SYSMAINT] Entering maintenance mode:");
    switch (step) {
    case 1: return {LogWrite::Set(QStringLiteral("Begining door unlock sequence:"))};
    case 15: return {LogWrite::Append(Spaced(19, "[FAILED]"))};
    case 20: return {LogWrite::TopLine(QStringLiteral("Checking data link:"))};
    case 30: return {LogWrite::TagAfter(QStringLiteral("Checking data link:"), Spaced(30, "[FAILED]"))};
    case 40: return {LogWrite::TopLine(QStringLiteral("Entering Diaginostic Mode:"))};
    case 50: return {LogWrite::TagAfter(QStringLiteral("Entering Diaginostic Mode:"), Spaced(23, "[ DONE ]"))};
    case 60: return {LogWrite::TopLine(QStringLiteral("Switching to backup link:"))};
    case 70: return {LogWrite::TagAfter(QStringLiteral("Switching to backup link:"), Spaced(24, "[ DONE ]"))};
    case 80: return {LogWrite::TopLine(routeLine + QStringLiteral("  "))};
    // The trace garbles: each run lands after the line's words, pushing the earlier ones right.
    case 90: return {LogWrite::InsertAt(static_cast<int>(routeLine.size()) + 2, kRouteNoise1)};
    case 93: return {LogWrite::InsertAt(static_cast<int>(routeLine.size()), kRouteNoise2)};
    case 96: return {LogWrite::InsertAt(static_cast<int>(routeLine.size()), kRouteNoise3)};
    case 99: return {LogWrite::InsertAt(static_cast<int>(routeLine.size()), kRouteNoise4)};
    case 110:
        return {LogWrite::TopLine(QStringLiteral("[SYSMAINT]:") + Spaced(9, "[Detected severe route inconsistency]"), 1)};
    case 120: return {LogWrite::TopLine(ticketLine, 1)};
    case 130: return {LogWrite::TagAfter(ticketLine, Spaced(12, "[FAILED]"))};
    case 140: return {LogWrite::TopLine(selfMaintenance)};
    case 150: return {LogWrite::TagAfter(selfMaintenance, Spaced(9, "[STARTED] "))};
    case 160: return {LogWrite::TopLine(parityBits)};
    case 170: return {LogWrite::TagAfter(parityBits, Spaced(17, "[FAILED]"))};
    case 180: return {LogWrite::TopLine(maintenanceMode)};
    case 190: return {LogWrite::TagAfter(maintenanceMode, Spaced(12, "[ DONE ]"))};
    case 200:
        // The last step; its end tells the caller the door has gone into override mode.
        return {LogWrite::TopLine(DoorOverrideLine()), LogEnd::DoorOverride};
    default: return {};
    }
}

// An overpower outweighs a melted door: the door in override mode with blnOverpower set takes DO
// even when melted. Every area other than an overridden door takes N or O.
PowerLogPath PowerLogPathOf(int area)
{
    const bool doorInOverride = modCharlie.blnDoorOverride && area == kDoor;
    if (!doorInOverride)
        return modCharlie.blnOverpower ? PowerLogPath::O : PowerLogPath::N;
    if (modCharlie.blnOverpower)
        return PowerLogPath::DO;
    return modGlobal.blnDoorMelted ? PowerLogPath::DM : PowerLogPath::D;
}

// N and O run steps 10 to 70 and end at 71, O with a roll-back and N with sounds then a confirm.
// The door paths run 10 to 40; at 41 DM ends with a confirm, while D and DO give LogEnd::None and
// go on to 81, DO ending in a roll-back and D in a confirm followed by a melt test.
LogStep PowerLogStep(PowerLogPath path, int16_t step)
{
    const QString connecting = QStringLiteral("Establishing connection with unit:");
    const QString uploading = QStringLiteral("Uploading power settings:");
    const QString activating = QStringLiteral("Activate power settings:");
    const QString success = QStringLiteral("Power Initialization Successful.");
    const QString overpowered = QStringLiteral("WARNING! Cannot overpower unit.");
    const bool overpower = path == PowerLogPath::O || path == PowerLogPath::DO;

    if (path == PowerLogPath::N || path == PowerLogPath::O) {
        switch (step) {
        case 10: return {LogWrite::Set(connecting)};
        case 20: return {LogWrite::Append(Spaced(15, "[ DONE ]"))};
        case 30: return {LogWrite::TopLine(uploading)};
        case 40: return {LogWrite::TagAfter(uploading, Spaced(24, "[ DONE ]"))};
        case 50: return {LogWrite::TopLine(activating)};
        case 60: return {LogWrite::TagAfter(activating, Spaced(25, overpower ? "[FAILED]" : "[ DONE ]"))};
        case 70: return {LogWrite::TopLine(overpower ? overpowered : success)};
        case 71: return {{}, overpower ? LogEnd::RollBack : LogEnd::SoundsThenConfirm};
        default: return {};
        }
    }

    // The Door in override mode answers through the artilect's maintenance side.
    const bool melted = path == PowerLogPath::DM;
    switch (step) {
    case 10: return {LogWrite::Set(QStringLiteral("[SYSMAINT] Maintenance override active"))};
    case 20: return {LogWrite::TopLine(connecting)};
    // A melted door fails at the connection, and its log stops after the error line.
    case 30: return {LogWrite::TagAfter(connecting, Spaced(15, melted ? "[FAILED]" : "[ DONE ]"))};
    case 40:
        return {LogWrite::TopLine(melted ? QStringLiteral("[SYSMAINT] ERROR! Unable to communicate with unit. Check "
                                                          "hardware for malfunction.")
                                         : uploading)};
    case 41: return {{}, melted ? LogEnd::Confirm : LogEnd::None};
    default: break;
    }
    if (melted)
        return {};
    switch (step) {
    case 50: return {LogWrite::TagAfter(uploading, Spaced(24, "[ DONE ]"))};
    case 60: return {LogWrite::TopLine(activating)};
    case 70: return {LogWrite::TagAfter(activating, Spaced(25, overpower ? "[FAILED]" : "[ DONE ]"))};
    case 80: return {LogWrite::TopLine(overpower ? overpowered : success)};
    case 81: return {{}, overpower ? LogEnd::RollBack : LogEnd::ConfirmThenMeltTest};
    default: return {};
    }
}

// A sound only when the upload crosses the lab's working level. Example: for the comm lab (8), 6
// to 9 sounds up, 9 to 3 sounds down, 9 to 12 is silent. The Door and the Worm Lab never sound.
PowerSound UploadSound(int area)
{
    const std::optional<int16_t> working = WorkingPower(area);
    if (!working)
        return PowerSound::None;
    const int16_t p = modCharlie.intAreaPower(area);
    const int16_t a = modCharlie.intAreaActivePower(area);
    if (a < *working && *working <= p)
        return PowerSound::Up;
    if (p < *working && *working <= a)
        return PowerSound::Down;
    return PowerSound::None;
}

// Makes the allocation active and frees the shared step counter for the next log.
void ConfirmUpload(int area)
{
    modCharlie.intAreaActivePower(area) = modCharlie.intAreaPower(area);
    modCharlie.intDoorUnlockStep = 0;
}

// The pool gets back what was added above the active power. Example: power 16, active 5, pool 2
// gives pool 13 and power 5.
void RollBackUpload(int area)
{
    modCharlie.intAvailablePower = vb::CInt(int32_t{modCharlie.intAreaPower(area)} + modCharlie.intAvailablePower -
                                            modCharlie.intAreaActivePower(area));
    modCharlie.intAreaPower(area) = modCharlie.intAreaActivePower(area);
    modCharlie.intDoorUnlockStep = 0;
    modCharlie.blnOverpower = false;
}

// Only the door at kMeltingPoint or above melts; the return value tells the caller whether it did.
bool MeltDoor(int area)
{
    if (area != kDoor || modCharlie.intAreaTemp(area) < kMeltingPoint)
        return false;
    modGlobal.blnDoorMelted = true;
    modGlobal.blnAnimationSeen(kDoorMeltAnimation) = true;
    return true;
}

// From now on PowerLogPathOf sends the door's uploads down the override paths, and RaiseDoor stops
// capping its heat.
void EndDoorLog()
{
    modCharlie.blnDoorOverride = true;
    modCharlie.intDoorUnlockStep = 0;
}

}  // namespace artilect
