#pragma once

#include <QString>

#include <cstdint>

// The movie window and the files it plays.
class ModMovies {
public:
    QString strMovieFile;  // full path of the movie to play next; written before every request

    // Makes the movie `number` at `path` ready to play in frmSequence.
    void RestoreMovie(int16_t number, const QString& path);
};

inline ModMovies modMovies;
