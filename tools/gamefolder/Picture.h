#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace gamefolder {

// Game pictures fill the 1024 x 768 screen; small ones keep tests fast (their text may be too tiny to read).
enum class PictureSize { Game, Small };

QSize PixelSize(PictureSize size);

// Writes a placeholder picture at `relativePath` inside the game folder: a framed dark JPEG showing `lines`
// (the node it stands for, its file name), stored with its opening zeroed as the game keeps its pictures.
// Throws GenerateError on failure.
void WritePicture(const QString& gameFolder, const QString& relativePath, const QStringList& lines, PictureSize size);

// A picture to write: its game path ("hallo\firsto5a.CRJ") and the lines it shows.
struct PlannedPicture {
    QString path;
    QStringList lines;
};

// Writes every picture as WritePicture does, drawing them on all processors at once; the first failure is
// thrown once all drawing has stopped.
void WritePictures(const QString& gameFolder, const std::vector<PlannedPicture>& pictures, PictureSize size);

}  // namespace gamefolder
