#pragma once

#include "platform/TextFiles.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace tvx {
class SaveFolder;
}

// The saved game's text: line 1 the description line, then one line for every value of the game state, in one
// fixed order. The one field list below drives both the writer and the reader, so their order cannot drift.
namespace engine {

enum class SavedForm { Flag, Integer, Long, String };

using SavedValue = std::variant<bool, int16_t, int32_t, QString>;

// One line of the file after line 1: the variable it holds, in what form, and for a value the game uses as an
// array index, the range it must lie in.
struct SavedField {
    QString name;  // as the game names it: "intWorld", "blnStartupChecks(3)", "lblPowerItem(2).Caption"
    SavedForm form;
    std::function<SavedValue()> get;
    std::function<void(const SavedValue&)> set;
    std::optional<std::pair<int32_t, int32_t>> indexRange;
};

// Lines 2 onward in file order.
std::vector<SavedField> SavedGameFields();

// The number of lines of a saved game: 227.
int SavedGameLineCount();

// The file's bytes for the running game. Line breaks and other control characters are taken out of the
// description line and of every text value, so each value stays on its own line.
QByteArray SavedGameText(const QString& descriptionLine);

// Writes the saved game `file` (a game path) with `text` and damages it in place through the maker's library, as
// the game keeps its saves. Raises the write's error; a link, a folder or anything but a regular file in its place
// is never written over (75). A damage that fails is reported in its own message box, and the save is written all
// the same.
void StoreSavedGame(const QString& file, const QByteArray& text);

// Every value of a saved game, read in file order before any of them is used.
using SavedGameRecord = std::vector<SavedValue>;

enum class IndexCheck {
    Checked,    // a file: a saved index outside its array is refused
    Unchecked,  // the running game's own text, held in memory: whatever it ran with comes back
};

// Reads line 1 (dropped) and a value for every field. Raises the reading's error (62 for a short file, 13 for a
// line that is not a number, 6 for one out of its type's range) and, when checked, 9 for a saved index outside
// its array.
SavedGameRecord ReadSavedGame(vb::TextFileReader& file, IndexCheck check);

// Puts a complete record into the game state.
void ApplySavedGame(const SavedGameRecord& record);

// A saved game's text, repaired in memory by the maker's library: reading never writes the file, so a save that
// cannot be written (a full disk, a read-only file or folder) still reads. When the repair fails, `repairFailed`
// runs and the file is read as it lies, or as empty when it is far larger than any saved game. Raises the reading's
// error for a file that cannot be read.
vb::TextFileReader OpenRepairedSave(const QString& file, const std::function<void()>& repairFailed);
// The same for the save `name` of a folder opened for a list of its saves; `file` is its game path.
vb::TextFileReader OpenRepairedSave(const tvx::SaveFolder& folder, const QString& name, const QString& file,
                                    const std::function<void()>& repairFailed);

// What the saved-game messages tell the player to do: " If this problem persists, ..." with the support address.
QString SavedGameAdvice();

}  // namespace engine
