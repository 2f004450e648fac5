// Menu and hall music: one track for the main menu, one per group of areas, kept going by tmrMusicLoop.
#include "windows/mainwindow/FrmMain.h"

#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/Random.h"
#include "platform/widgets/Controls.h"

#include <cmath>

namespace {

const QString kMenuTrack = QStringLiteral("music\\mainmenu.mp3");

// The track of an area; empty where the area has none (the crater, the canyon, the books and any other value).
QString HallTrack(int16_t world, bool transporterOn)
{
    switch (world) {
    case 3:
    case 4:
    case 5:
    case 7:
        return QStringLiteral("music\\mainhall.mp3");
    case 8:
    case 9:
        return QStringLiteral("music\\icehall.mp3");
    case 10:
        return QStringLiteral("music\\energy.mp3");
    case 11:
    case 12:
        return transporterOn ? QStringLiteral("music\\commlink.mp3") : QStringLiteral("music\\transport.mp3");
    default:
        return {};
    }
}

bool AreaIsSilent(int16_t world)
{
    return world == 1 || world == 2 || world == 6;
}

// The music player takes the target picture box as its video window, as the sound player does; a track
// has no picture, so nothing is shown there.
void OpenTrack(FrmMain& form, const QString& path)
{
    vb::VbPictureBox& target = *form.picTarget;
    form.objMusicPlayer.DS_OpenFile(path, 0, 0, vb::CInt(vb::PixelsToTwips(target.width())),
                                    vb::CInt(vb::PixelsToTwips(target.height())), &target);
}

}  // namespace

void FrmMain::StartMenuMusic()
{
    vb::Trap(QStringLiteral("frmMain.StartMenuMusic"), [&] {
        if (!modGlobal.blnPlayMusic)
            return;
        const QString path = modGlobal.strAppPath + kMenuTrack;
        if (!vb::FileExists(path))
            return;
        OpenTrack(*this, path);
        tmrMusicLoop->SetEnabled(true);
        objMusicPlayer.DS_Play();
    });
}

void FrmMain::StartHallMusic()
{
    vb::Trap(QStringLiteral("frmMain.StartHallMusic"), [&] {
        if (!modGlobal.blnPlayMusic)
            return;
        tmrMusicLoop->SetEnabled(true);
        const QString track = HallTrack(modGlobal.intWorld, modGlobal.blnTransporterOn);
        if (track.isEmpty())
            return;
        const QString path = modGlobal.strAppPath + track;
        if (!vb::FileExists(path))
            return;
        // While an area track is on, a call restarts it only once in ten on average, so the music loop's
        // ticks after a track's end leave a short pause of random length.
        if (modGlobal.intMusicState != 0) {
            vb::Randomize();
            const int draw = static_cast<int>(std::floor(vb::Rnd() * 10.0f)) + 1;
            if (draw != 1)
                return;
        }
        modGlobal.intMusicState = 1;
        OpenTrack(*this, path);
        tmrMusicLoop->SetEnabled(true);
        objMusicPlayer.DS_Play();
    });
}

void FrmMain::StopMenuMusic()
{
    vb::Trap(QStringLiteral("frmMain.StopMenuMusic"), [&] {
        tmrMusicLoop->SetEnabled(false);
        objMusicPlayer.DS_Stop();
    });
}

void FrmMain::tmrMusicLoop_Timer()
{
    vb::Trap(QStringLiteral("frmMain.tmrMusicLoop"), [&] {
        tmrMusicLoop->SetInterval(10);
        // The arrows stand for being in the game; without them the menu, a story page or an ending is up.
        if (vb::IsVisible(*imgLeft)) {
            if (AreaIsSilent(modGlobal.intWorld))
                return;
            const double position = objMusicPlayer.DS_GetPosition();
            const double duration = objMusicPlayer.DS_GetDuration();
            if (position == 0.0 || position == duration)
                StartHallMusic();
        } else {
            if (!objMusicPlayer.DS_StillPlaying(10))
                StartMenuMusic();
        }
    });
}
