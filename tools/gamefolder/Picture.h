#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace gamefolder {

// Game pictures fill the 1024 x 768 screen; small ones keep tests fast (their text may be too tiny to read).
enum class PictureSize { Game, Small };

QSize PixelSize(PictureSize size);

// Something the player can click on a picture, shown as an outlined rectangle in its own colour with a word
// beside it.
struct PictureMark {
    QRect screenRect;  // in pixels of the 1024 x 768 game screen, whatever the picture's size
    QString label;
    QColor colour;
    bool lit = false;  // filled with its colour: a light that is on

    bool operator==(const PictureMark&) const = default;
};

// Where a picture shows its lines: large in the middle for node pictures, small along the bottom for the
// backdrops that the game lays its menu and story texts over.
enum class TextPlacement { Centre, Footer };

// Writes a placeholder picture at `relativePath` inside the game folder: a framed dark JPEG showing `lines`
// (the node it stands for, its file name) with `marks` drawn over them, stored with its opening zeroed as the
// game keeps its pictures. Throws GenerateError on failure.
void WritePicture(const QString& gameFolder, const QString& relativePath, const QStringList& lines, PictureSize size,
                  const std::vector<PictureMark>& marks = {}, TextPlacement placement = TextPlacement::Centre);

// Writes a panel's picture at `relativePath`: `pixels` in size whatever the folder's picture size, since the
// panel's buttons stand at fixed pixels over it; the marks are in the picture's own pixels and its name stands
// small along the bottom.
void WritePanelPicture(const QString& gameFolder, const QString& relativePath, QSize pixels,
                       const std::vector<PictureMark>& marks = {});

// A picture to write: its game path ("hallo\firsto5a.CRJ"), the lines it shows and its marks.
struct PlannedPicture {
    QString path;
    QStringList lines;
    std::vector<PictureMark> marks;
};

// Writes every picture as WritePicture does, drawing them on all processors at once; the first failure is
// thrown once all drawing has stopped.
void WritePictures(const QString& gameFolder, const std::vector<PlannedPicture>& pictures, PictureSize size);

}  // namespace gamefolder
