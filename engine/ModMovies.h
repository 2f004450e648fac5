#pragma once

#include <QString>

// The movie window and the files it plays.
class ModMovies {
public:
    QString strMovieFile;  // full path of the movie to play next; written before every request
};

inline ModMovies modMovies;
