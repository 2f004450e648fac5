#include "engine/ModSounds.h"

#include "engine/ModGlobal.h"
#include "engine/Views.h"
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

void ModSounds::PrepareOutput()
{
    if (modGlobal.blnPlaySounds)
        objSoundPlayer().PrepareOutput();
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
        const engine::MainWindowView::VideoWindow video = engine::MainWindow::Get().SoundVideoWindow();
        ClsDShowControl& player = objSoundPlayer();
        player.DS_OpenFile(path, 0, 0, video.width, video.height, video.owner);
        player.DS_Play();
    });
}
