#pragma once

#include "platform/Media.h"
#include "platform/TextFiles.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace engine {

// One movie number: its file (stem and extension after the program folder), whether it is wide, and its
// companion file. Every caller passes the same number for the same file.
struct MovieFile {
    const char* stem;       // "movies\ending"; nullptr for the number that has only a companion
    const char* extension;  // ".CRM", or ".CRA"
    bool wide;
    const char* companion;  // "vending\crisps.crc"
};

inline constexpr int16_t kFirstMovie = 1;
// The numbers callers name.
inline constexpr int16_t kEndingMovie = 5;         // the departure through the transporter
inline constexpr int16_t kOldIntroMovie = 6;
inline constexpr int16_t kLiftoffMovie = 7;
inline constexpr int16_t kFinaleMovie = 8;
inline constexpr int16_t kRevisedIntroMovie = 15;
inline constexpr int16_t kCreditsMovie = 18;
inline constexpr int16_t kLogoMovie = 24;
inline constexpr int16_t kSeventhDayMovie = 25;  // instead of the logo on the 7th of a month
inline constexpr int16_t kLastMovie = 25;

// The movie of a number 1 to 25; nullptr for any other number.
const MovieFile* FindMovie(int16_t number);

// The movie's file after the program folder: its stem and extension ("movies\\logo.CRM").
QString MovieRelativePath(int16_t number);

// The size of the movie picture in pixels: full screen or not, wide movie or ordinary.
QSize TheaterSize(bool fullScreen, bool wide);

}  // namespace engine

// The movies: the repair of a movie file before it plays, and the player behind the movie window
// frmSequence. A caller sets strMovieFile, calls RestoreMovie with the movie's number, enables
// frmSequence.tmrPlay and shows frmSequence modally; the window plays the movie and hides when it is over.
class ModMovies {
public:
    ModMovies() = default;
    ~ModMovies();
    ModMovies(ModMovies&&) = default;
    ModMovies& operator=(ModMovies&&) = default;

    QString strMovieFile;  // full path of the movie to play next; written before every request
    QString strMediaFile;  // the path handed to the player by PlayMovie
    // The movie's player. The original's graph interfaces for control, sound, position, the video window and
    // its events are all views of this one player; empty when no movie is open.
    std::unique_ptr<vb::MediaPlayer> objMediaControl;

    // Sizes frmSequence.pctTheater for the movie `number` and has the maker's library repair the file at `path`
    // with the number's companion file. A failed repair is told to the player; the caller shows the window all
    // the same.
    void RestoreMovie(int16_t number, const QString& path);
    // Starts the movie at `path` in the movie window's picture box, on a new player; each failing step is skipped.
    void PlayMovie(const QString& path);
    // True until the movie gets to its end (within a hundredth of a second); at the end it stops and rewinds it.
    bool IsMoviePlaying();
    // The one way the game plays a movie: strMovieFile = the program folder, the number's stem and extension;
    // RestoreMovie; frmSequence.tmrPlay on; frmSequence shown modally. Returns when the movie window hides.
    void ShowMovie(int16_t number);
    // The same with the movie's path given ("movies\\intro.CRA" after the program folder) where the caller
    // names the file itself.
    void ShowMovie(int16_t number, const QString& relativePath);
    // The same at a picture size of the caller's choosing, set after the repair has sized the picture.
    void ShowMovie(int16_t number, const QString& relativePath, QSize theaterSize);
    // A movie that lies undamaged (an elevator ride's ".CRM"): no repair, the caller's picture size.
    void ShowUndamagedMovie(const QString& relativePath, QSize size);

    // Stops the movie and lets go of its player.
    void CloseMovie();
    // Opens the played movie again on a hidden player, runs and stops it at once; that player stays until the
    // next movie. The showing ends with it.
    void CorruptMovie(const QString& path);

private:
    // The file the player opens for the movie at `path`: the repaired copy of a movie that is a link, else the movie.
    QString PlayableFile(const QString& path) const;
    void DropLinkedMovieCopy();

    // A movie that is a link may lead to any file of the player's and is never written: it plays from a repaired
    // copy in the game folder, kept for the one showing.
    QString linkedMovie_;
    vb::TemporaryCopy linkedMovieCopy_;
};

inline ModMovies modMovies;
