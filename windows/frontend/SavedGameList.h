#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The saved games of the program folder as the save and load dialogs list them: every regular file whose name
// ends in ".tq" (never a link or a folder), each read for its line 1 as the maker's library repairs it. A file is
// valid when line 1 starts with "@#"; only valid files are listed and counted.
namespace tvx {
class SaveFolder;
}

namespace frontend {

struct SavedGameRow {
    QString description;  // as the list shows it
    QString path;         // program folder + file name
};

// Names compared with their runs of digits as numbers, so that save2.tq comes before save10.tq.
bool ComesBefore(const QString& left, const QString& right);

// The names of the saved-game files of the program folder, in that order.
QStringList SavedGameFileNames();

// The saved-game message of one opening of a dialog: it names the file, and each file only once, however many
// times the dialog reads it while it is open.
class SavedGameMessages {
public:
    void Report(const QString& path);
    // The dialog has closed: its next opening names every file that fails again.
    void Forget() { named_.clear(); }

private:
    QSet<QString> named_;
};

// Line 1 of the file `name` of the program folder, opened as `folder`, repaired in memory by the maker's library:
// the file itself is never written. A save whose repair fails is reported, then read as it lies (its damaged line 1
// is no description). An empty file has an empty line 1; a file that cannot be read raises its error.
QString ReadDescriptionLine(const tvx::SaveFolder& folder, const QString& name, SavedGameMessages& messages);

bool IsValidDescriptionLine(const QString& line);
// Line 1 without "@#", or "(no description)" when nothing follows it.
QString ShownDescription(const QString& line);

// Every valid saved game in listing order. A file that cannot be read ends the listing with the standard error
// report naming `procedure`; the rows found so far are kept, and `complete` (when given) tells which it was.
std::vector<SavedGameRow> ListSavedGames(const QString& procedure, SavedGameMessages& messages,
                                         bool* complete = nullptr);

// The number N of the file "save<N>.tq" for a new saved game: 1 + the largest number in a valid file's name,
// and past any file, valid or not, that has that name already. A valid file whose name holds no such number (or
// one that cannot be read) is reported once, with the standard error report naming `procedure`; the listing
// goes on past it.
int32_t FreeSaveNumber(const QString& procedure, SavedGameMessages& messages);

}  // namespace frontend
