#pragma once

#include <QByteArray>

// The maker's library that keeps the game's movies unusable outside the game. A movie lies on disk with its
// opening overwritten by a mark; its companion file holds the opening that belongs there, with the opening's
// length, the movie's size and a checksum of the whole movie. Repairing puts the opening back and damaging
// puts the mark back; each first checks that the movie is the companion's own, so the wrong companion
// never writes into a movie, and each is a no-op on a file already in the state it makes. Neither ever
// creates a file.
//
// The entry points take paths as single-byte strings in the system's encoding with "/" for separators and
// answer 0 for success, any other number for failure, as the game calls them. The saved-game pair
// blnFixSGame/blnCorruptSGame belongs here too once saved games are kept damaged.
namespace tvx {

// Why a call failed; 0 is success.
enum Result : int {
    kOk = 0,
    kNoPath = 1,          // an empty or absent path
    kNoCompanion = 2,     // the companion file is missing or cannot be read
    kBadCompanion = 3,    // the companion file is not one of ours
    kNoMovie = 4,         // the movie is missing or cannot be read
    kNotItsMovie = 5,     // the movie does not belong to the companion (or is damaged some other way)
    kWriteFailed = 6,     // the movie could not be written
};

// How many bytes at the start of a movie the damage covers (fewer for a shorter file).
inline constexpr int kMovieOpeningLength = 64;

// Repairs the movie in place with its companion.
double blnFixMovie(const char* companion, const char* movie);
// Damages the movie in place with its companion; the game never calls it.
double blnCorruptMovie(const char* companion, const char* movie);

// For the maker's tools: the companion of a movie as it is whole; empty for an empty movie or one whose
// opening already reads as damaged.
QByteArray MovieCompanion(const QByteArray& wholeMovie);

}  // namespace tvx
