#pragma once

#include <QPixmap>
#include <QString>

#include <span>

namespace vb {

// Loads a JPEG picture file of the game folder (a game path, see GamePaths.h). Raises 53 File not found when
// there is no such file, 75 Path/File access error when it cannot be read and 481 Invalid picture when it does not
// decode as JPEG.
QPixmap LoadPicture(const QString& gamePath);

// Raises 70 Permission denied when the picture file is there but cannot be opened for reading.
void CheckPictureReadable(const QString& gamePath);

// Loads a picture file whose first bytes lie blanked on disk, with `opening` in their place, without writing to
// the file: the repair happens in memory only (a file shorter than the opening reads as the opening). Raises as
// LoadPicture does, and 75 Path/File access error when the file cannot be read.
QPixmap LoadPictureWithOpening(const QString& gamePath, std::span<const unsigned char> opening);

// Writes `opening` over the first bytes of a picture file in place (a game path), as the game repairs a picture
// before its load and blanks it again after. Only an existing regular file is written, never created: a file that is
// not there is left to the load that follows, which reports it, and a link is left alone, since it may lead to any
// file of the player's. Raises 70 Permission denied when the file may not be written, and 75 Path/File access error
// when it cannot be opened for another reason or the write falls short.
void WritePictureOpening(const QString& gamePath, std::span<const unsigned char> opening);

}  // namespace vb
