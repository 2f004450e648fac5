#pragma once

#include "platform/Seam.h"

#include <QSize>

#include <cstdint>
#include <span>

class QPixmap;
class QWidget;

// The windows as the game's modules see them. The modules decide what the player sees; the windows show it. The
// windows install one implementation of each view at the program's start (InstallWindowViews,
// windows/WindowViews.h), and the first use of a view brings its window up, as touching the window did. The
// engine includes no window.
namespace engine {

struct HotSpotPlacement;

// The main window, where the player's node is shown (and, while the load dialog previews a saved game, that
// dialog's preview in its place).
class MainWindowView {
public:
    static constexpr const char* kSeamName = "main window view";
    virtual ~MainWindowView() = default;

    // The node's picture on the main window, at once.
    virtual void ShowPicture(const QPixmap& picture) = 0;
    // The node's picture brought in by the slide of a turn from what the window shows; it stands on the window
    // when the slide ends.
    virtual void SlideInPicture(const QPixmap& picture) = 0;
    // The load dialog's preview of a saved game; the main window keeps its picture.
    virtual void ShowPreview(const QPixmap& picture) = 0;

    // The ahead arrow shown or hidden, on its wide band across the picture (a hop between the hall and the books)
    // or on its tall band.
    virtual void PlaceAheadArrow(bool visible, bool hop) = 0;
    // The compass dot of the current heading alone.
    virtual void UpdateCompass() = 0;
    // The panel hot spot and the camera buttons: every one hidden, then each placement shown at its rectangle.
    virtual void ShowHotSpots(std::span<const HotSpotPlacement> placements) = 0;

    // The start of a game, in its order: the turn arrows, then (after the first picture) the compass, the
    // quick-travel menu docked, and the hall's music.
    virtual void ShowTurnArrows() = 0;
    virtual void ShowCompass() = 0;
    virtual void DockZipMenu() = 0;
    virtual void StartHallMusic() = 0;

    // The video window a player is given for a sound, which never shows it: the main window's target picture box
    // (its size in twips) while the window is loaded, an empty one before, so that a sound never brings the
    // window up.
    struct VideoWindow {
        int16_t width = 0;
        int16_t height = 0;
        QWidget* owner = nullptr;
    };
    virtual VideoWindow SoundVideoWindow() = 0;
};

using MainWindow = vb::Seam<MainWindowView>;

// The movie window, frmSequence, and its picture box, the theater.
class MovieWindowView {
public:
    static constexpr const char* kSeamName = "movie window view";
    virtual ~MovieWindowView() = default;

    // The theater's size in pixels.
    virtual QSize TheaterSize() = 0;
    virtual void SetTheaterSize(QSize size) = 0;
    // The theater as the owner of a player's picture.
    virtual QWidget* Theater() = 0;
    // Starts the window's play timer and shows the window modally; returns when it hides, the movie over.
    virtual void PlayModally() = 0;
};

using MovieWindow = vb::Seam<MovieWindowView>;

}  // namespace engine
