#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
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

// Writes a placeholder picture at `relativePath` inside the game folder: a framed dark JPEG showing `lines`
// (the node it stands for, its file name) with `marks` drawn over them, stored with its opening zeroed as the
// game keeps its pictures. Throws GenerateError on failure.
void WritePicture(const QString& gameFolder, const QString& relativePath, const QStringList& lines, PictureSize size,
                  const std::vector<PictureMark>& marks = {});

// What a background shows.
enum class Background { Stars, GreyLand, Desk, DeskUnderEmergencyLights };

// Writes a picture that a window lays its texts over (the menu, the dialogs, the story pages, the consoles):
// a plain scene `pixels` in size, with no frame and no name, since any line or lettering on it would cross the
// window's own texts and look broken. Only `marks` (in pixels of the game screen) are drawn over it: the buttons
// that the window's own invisible hot spots stand on.
void WriteBackground(const QString& gameFolder, const QString& relativePath, Background scene, QSize pixels,
                     const std::vector<PictureMark>& marks = {});

// Writes a panel's picture at `relativePath`: `pixels` in size whatever the folder's picture size, since the
// panel's buttons stand at fixed pixels over it; the marks are in the picture's own pixels and its name stands
// small along the bottom.
void WritePanelPicture(const QString& gameFolder, const QString& relativePath, QSize pixels,
                       const std::vector<PictureMark>& marks = {});

// Writes a banner at `relativePath`: `pixels` in size, with its file name large across it.
void WriteBanner(const QString& gameFolder, const QString& relativePath, QSize pixels);

// A picture to write: its game path ("hallo\firsto5a.CRJ"), the lines it shows and its marks.
struct PlannedPicture {
    QString path;
    QStringList lines;
    std::vector<PictureMark> marks;
    // Set for a node picture that a window lays its texts over: drawn as this scene with the marks, and no lines.
    std::optional<Background> scene;
};

// Writes every picture as WritePicture does, drawing them on all processors at once; the first failure is
// thrown once all drawing has stopped.
void WritePictures(const QString& gameFolder, const std::vector<PlannedPicture>& pictures, PictureSize size);

}  // namespace gamefolder
