#include "engine/ModSounds.h"

#include "engine/ModGlobal.h"
#include "windows/mainwindow/FrmMain.h"
#include "platform/CheckedInt.h"
#include "platform/widgets/Controls.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"

#include <QCoreApplication>

ModSounds::~ModSounds()
{
    // The player's back end lives on the application. Once that has gone the process is ending, and the player
    // is left to it, as the forms are.
    if (!QCoreApplication::instance())
        (void)objSoundPlayer_.release();
}

ClsDShowControl& ModSounds::objSoundPlayer()
{
    if (!objSoundPlayer_)
        objSoundPlayer_ = std::make_unique<ClsDShowControl>();
    return *objSoundPlayer_;
}

void ModSounds::Play(SoundEffect effect)
{
    const SoundEffectEntry& sound = kSoundEffects.at(static_cast<size_t>(effect));
    vb::Trap(QStringLiteral("modSounds.") + QLatin1String(sound.procedure), [&] {
        if (!modGlobal.blnPlaySounds)
            return;
        const QString path = modGlobal.strAppPath + QLatin1String(sound.file);
        if (!vb::FileExists(path))
            return;
        // The player takes the main window's target picture box as its video window, which a sound does not
        // use. A sound played before the main window exists must not create it (and run its start-up) just for
        // that: it gets an empty rectangle.
        int16_t width = 0;
        int16_t height = 0;
        QWidget* owner = nullptr;
        if (frmMain.IsLoaded()) {
            vb::VbPictureBox& target = *frmMain->picTarget;
            width = vb::CInt(vb::PixelsToTwips(target.width()));
            height = vb::CInt(vb::PixelsToTwips(target.height()));
            owner = &target;
        }
        ClsDShowControl& player = objSoundPlayer();
        player.DS_OpenFile(path, 0, 0, width, height, owner);
        player.DS_Play();
    });
}
