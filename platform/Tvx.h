#pragma once

#include <QByteArray>
#include <QString>

// The maker's library that keeps the game's movies unusable outside the game. A movie lies on disk with its
// opening overwritten by a mark; its companion file holds the opening that belongs there, with the opening's
// length, the movie's size and a checksum of the whole movie. Repairing puts the opening back and damaging
// puts the mark back; each first checks that the movie is the companion's own, so the wrong companion
// never writes into a movie, and each is a no-op on a file already in the state it makes. Neither ever
// creates a file.
//
// Saved games lie on disk scrambled whole behind a mark that carries the plain text's length and checksum:
// repairing gives back the exact plain bytes, and each direction is a no-op on a file already in the state
// it makes. They touch only existing regular files directly in the game folder (never a link, a folder or a
// file elsewhere) of at most kLargestSave bytes, and replace the file in one step, so an interrupted call leaves the
// old form intact.
//
// The entry points take paths as single-byte strings in the system's encoding with "/" for separators and
// answer 0 for success, any other number for failure, as the game calls them.
namespace tvx {

// Why a call failed; 0 is success.
enum Result : int {
    kOk = 0,
    kNoPath = 1,          // an empty or absent path
    kNoCompanion = 2,     // the companion file is missing or cannot be read
    kBadCompanion = 3,    // the companion file is not one of ours
    kNoMovie = 4,         // the movie is missing or cannot be read
    kNotItsMovie = 5,     // the movie does not belong to the companion (or is damaged some other way)
    kWriteFailed = 6,     // the movie or saved game could not be written
    kNoSave = 7,          // no regular file of the game folder by that name (missing, a link, a folder, a pipe,
                          // elsewhere)
    kNotItsSave = 8,      // the saved game carries the mark, but its content does not check out
    kTooLarge = 9,        // the file is larger than kLargestSave, far more than any saved game, and is not read
};

// How many bytes at the start of a movie the damage covers (fewer for a shorter file).
inline constexpr int kMovieOpeningLength = 64;

// The game's saved games hold about a kilobyte and a half (a description of at most 40 characters and the state);
// a file that ends in ".tq" and is larger than this is no saved game, and is never read further.
inline constexpr qsizetype kLargestSave = qsizetype{1} << 20;

// Repairs the movie in place with its companion.
double blnFixMovie(const char* companion, const char* movie);
// Damages the movie in place with its companion; the game never calls it.
double blnCorruptMovie(const char* companion, const char* movie);

// Repairs a saved game in place: its plain text comes back byte for byte. A plain file is left as it is.
double blnFixSGame(const char* path);
// Damages a saved game in place. A file that is damaged already is left as it is.
double blnCorruptSGame(const char* path);

// The plain text that blnFixSGame would put into the saved game, read without writing the file: a save that lies
// damaged is repaired in memory, one that lies plain is its own text. Answers as blnFixSGame does (kNoSave,
// kNotItsSave, kTooLarge), and fills `plain` only on success.
Result ReadSGame(const char* path, QByteArray& plain);

// The saved games of one folder, read one after another while a list of them is built: the folder is opened once,
// and each save then by its plain name in it, so that neither the folder's path nor its place is looked up again
// for every save. Read answers as ReadSGame does for the file of that name directly in the folder. Each save is
// looked at as it is opened, whatever a listing said of it a moment before: it is never read through a link, and a
// folder, pipe or device in its place is refused unread.
class SaveFolder {
public:
    explicit SaveFolder(const QString& nativeFolder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    Result Read(const QString& name, QByteArray& plain) const;

private:
    int folder_ = -1;
};

// A game path as the entry points take it: "/" for every backslash, in the system's single-byte encoding.
QByteArray LibraryPath(const QString& gamePath);

// For the maker's tools: the companion of a movie as it is whole; empty for an empty movie or one whose
// opening already reads as damaged.
QByteArray MovieCompanion(const QByteArray& wholeMovie);

}  // namespace tvx
