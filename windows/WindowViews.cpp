/*
 * Connects the engine's view interfaces to concrete forms. MainWindowOnScreen forwards picture,
 * arrow, compass, hot spot, zip menu and music requests to frmMain, and sends the load preview to
 * frmLoadGame. MovieWindowOnScreen gives the engine frmSequence's theater and plays it modally.
 * Neither class holds state of its own. InstallWindowViews registers one static instance of each
 * with the engine.
 */
#include "windows/WindowViews.h"

#include "engine/Views.h"
#include "platform/CheckedInt.h"
#include "platform/ModalShow.h"
#include "platform/widgets/Controls.h"
#include "windows/frontend/FrmLoadGame.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"

namespace {

// Each view names its window through the window's default instance: the first touch loads the window.
class MainWindowOnScreen final : public engine::MainWindowView {
public:
    void ShowPicture(const QPixmap& picture) override { frmMain->SetPicture(picture); }
    void SlideInPicture(const QPixmap& picture) override
    {
        frmMain->InitializeImages(picture);
        frmMain->picHolder->SetPicture(picture);
    }
    void ShowPreview(const QPixmap& picture) override { frmLoadGame->imgGame->SetPicture(picture); }

    void PlaceAheadArrow(bool visible, bool hop) override { frmMain->PlaceAheadArrow(visible, hop); }
    void UpdateCompass() override { frmMain->UpdateCompass(); }
    void ShowHotSpots(std::span<const engine::HotSpotPlacement> placements) override
    {
        frmMain->ShowHotSpots(placements);
    }

    void ShowTurnArrows() override { frmMain->ShowTurnArrows(); }
    void ShowCompass() override { vb::SetVisible(*frmMain->fCompass, true); }
    void DockZipMenu() override { frmMain->ManageZipMenu(FrmMain::kZipMenuDocked); }
    void StartHallMusic() override { frmMain->StartHallMusic(); }

    VideoWindow SoundVideoWindow() override
    {
        // This is the only member that checks whether frmMain is loaded, so asking for the video
        // window never loads the main window; the caller gets an empty VideoWindow instead.
        if (!frmMain.IsLoaded())
            return {};
        vb::VbPictureBox& target = *frmMain->picTarget;
        // The width and height are the picture box's pixel size converted to twips and narrowed
        // with vb::CInt.
        return {vb::CInt(vb::PixelsToTwips(target.width())), vb::CInt(vb::PixelsToTwips(target.height())), &target};
    }
};

class MovieWindowOnScreen final : public engine::MovieWindowView {
public:
    QSize TheaterSize() override { return frmSequence->pctTheater->size(); }
    void SetTheaterSize(QSize size) override { frmSequence->pctTheater->resize(size); }
    QWidget* Theater() override { return frmSequence->pctTheater; }
    void PlayModally() override
    {
        // The play timer is enabled before the modal show, so it is already running while the
        // movie window is up.
        frmSequence->tmrPlay->SetEnabled(true);
        vb::ShowModal(*frmSequence);
    }
};

}  // namespace

void InstallWindowViews()
{
    // Function-local statics live until the program ends, so the pointers given to Install stay
    // valid; calling this again installs the same two objects.
    static MainWindowOnScreen mainWindow;
    static MovieWindowOnScreen movieWindow;
    engine::MainWindow::Install(&mainWindow);
    engine::MovieWindow::Install(&movieWindow);
}
