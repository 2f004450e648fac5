#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The artilect's rules, apart from its desk panel: the conversation graph, the power routing between the base's
// areas with their temperature model, and the scripts of the two timed logs the panel's one timer runs. Every
// function here works on the game state (modCharlie, modCamera, modGlobal); the panel shows what they give,
// plays the sounds and movies and writes the logs.
namespace artilect {

// ---- The conversation ----

inline constexpr int16_t kFirstComment = 1;
inline constexpr int16_t kLastComment = 11;
inline constexpr int16_t kAccessComment = 9;  // the artilect grants access to the panel's admin side

// One state of the conversation: the speech, and the answers the menu column offers. A dead end offers its
// error as the one answer and hides the second.
struct CharlieComment {
    QString speech;
    QString firstAnswer;
    QString secondAnswer;  // empty in a dead end
    bool deadEnd = false;
};

// The state's speech and answers; none outside 1 to 11.
std::optional<CharlieComment> CommentOf(int16_t state);

// Where an answer (menu item 1 or 2) leads from a state; none where it leads nowhere.
std::optional<int16_t> AnswerLeadsTo(int16_t state, int16_t index);

// The state after `state` in the order of the speeches, 11 going round to 1.
int16_t NextCommentState(int16_t state);

// ---- The power of the areas ----

// Areas, as modCharlie's area arrays and the area list order them.
inline constexpr int kCommLab = 0;
inline constexpr int kHeatLab = 1;
inline constexpr int kWormLab = 2;  // takes no change from the panel
inline constexpr int kRepliLab = 3;
inline constexpr int kDoor = 4;
inline constexpr int kNanoLab = 5;

inline constexpr int16_t kMeltingPoint = 8000;  // the Door's temperature that melts it
inline constexpr int16_t kHoloDoorMovie = 20;             // movies\holo_normal
inline constexpr int16_t kHoloDoorInTheDarkMovie = 22;    // movies\holo_lights_off
inline constexpr int16_t kDoorMeltMovie = 16;             // movies\doormelt
inline constexpr int kHoloDoorAnimation = 11;             // blnAnimationSeen elements
inline constexpr int kDoorMeltAnimation = 8;

// A temperature as the page shows it.
QString DegreesText(int16_t temperature);

// The grid toggle of an area off the grid: it goes on, and keeps everything else.
void PutOnGrid(int area);
// Taking the Comm Lab off the grid while the Holograph Door device is on the communications grid reveals the
// holographic door: its flags are set and the movie to show is returned. None without the device.
std::optional<int16_t> RevealHoloDoor();
// The Comm Lab leaving the grid wipes the communications grid: no device counts as on it any more, and its list
// of entries is empty.
void WipeCommunicationsGrid();
// An area leaving the grid gives its allocation back to the pool; its active power and temperature stay until
// its next upload.
void TakeOffGrid(int area);

// "<" and ">": one unit between the area and the pool. False when there is nothing to move.
bool LessPower(int area);
bool MorePower(int area);

// "INITIALIZE SETTINGS": judges the area's allocation against its active power, sets the temperature and the
// overpower flag as the area's rule says, and readies the log from its first step. False when the upload is
// refused.
bool UploadPower(int area);

// temperature += (allocated - active) x 100, with no lower limit; the active power becomes the allocation.
void UpdateAreaTemperature(int area);

// ---- The logs ----

// One writing on a log's text (CR LF line breaks, each counting two): the whole text replaced, text added at
// its end, or text put in at a position.
struct LogWrite {
    enum class Kind { Nothing, Set, Append, Insert };
    Kind kind = Kind::Nothing;
    QString text;
    int position = 0;

    // The newest line goes on top: `line` and a line break at the start of the text; `blankLines` more breaks
    // leave empty lines under it.
    static LogWrite TopLine(const QString& line, int blankLines = 0);
    // A result tag on the first line, right after `line`.
    static LogWrite TagAfter(const QString& line, const QString& tag);
    static LogWrite InsertAt(int position, const QString& text);
    static LogWrite Set(const QString& text);
    static LogWrite Append(const QString& text);

    bool operator==(const LogWrite&) const = default;
};

void ApplyLogWrite(QString& log, const LogWrite& write);

// How a log ends at its step.
enum class LogEnd {
    None,
    DoorOverride,         // the door log: the door is now in override mode
    SoundsThenConfirm,    // an upload completes, with the sound of a lab reaching or leaving its working power
    Confirm,              // an upload completes
    ConfirmThenMeltTest,  // a Door upload completes and may melt the door
    RollBack,             // an overpowered upload is undone
};

struct LogStep {
    LogWrite write;
    LogEnd end = LogEnd::None;
};

// The door unlock log's last line, and all it shows when the door is in override mode already.
QString DoorOverrideLine();
// The door unlock log at step n (1 to 200).
LogStep DoorLogStep(int16_t step);

// The paths of the power initialisation log: N an upload, O an overpowered one; the Door in override mode:
// D an upload, DO an overpowered one, DM an upload after the door has melted.
enum class PowerLogPath { N, O, D, DO, DM };

// The path an upload of `area` takes, from the state now.
PowerLogPath PowerLogPathOf(int area);
// The power initialisation log at step n of a path.
LogStep PowerLogStep(PowerLogPath path, int16_t step);

// The ends of the logs on the game state.
enum class PowerSound { None, Up, Down };
// The sound of a completing upload: a lab reaching the power it works at, or falling below it.
PowerSound UploadSound(int area);
void ConfirmUpload(int area);
void RollBackUpload(int area);
// After a completed Door upload in override mode: true, and the door marked melted, when it is hot enough.
bool MeltDoor(int area);
void EndDoorLog();

}  // namespace artilect
