#pragma once

#include <QPixmap>
#include <QString>

namespace vb {

// Loads a JPEG picture file of the game folder (a game path, see GamePaths.h). Raises 53 File not found when
// there is no such file and 481 Invalid picture when it does not decode as JPEG.
QPixmap LoadPicture(const QString& gamePath);

}  // namespace vb
