#include "engine/ModMovies.h"

void ModMovies::RestoreMovie(int16_t /*number*/, const QString& /*path*/)
{
    // Movies are not played yet: there is nothing to make ready.
}
