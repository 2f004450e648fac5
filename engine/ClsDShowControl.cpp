#include "engine/ClsDShowControl.h"

#include "engine/ModGlobal.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr int32_t kSilent = -10000;
constexpr int32_t kFull = 0;
constexpr int32_t kLeft = -10000;
constexpr int32_t kRight = 10000;
constexpr double kSlowestRate = 0.1;

QString PlaybackFailureText(const vb::VbError& error)
{
    return QStringLiteral("Error %1: %2\nThere has been an error playing a music file; you may not have DirectX "
                          "installed. The game will continue but no music files will be played. If this error "
                          "persists after installing DirectX, please reinstall the game or visit %3 for assistance.")
        .arg(error.number())
        .arg(error.description(), QString::fromLatin1(vb::kSupportAddress));
}

}  // namespace

ClsDShowControl::ClsDShowControl() : media_(vb::Media::Get().CreatePlayer()) {}

ClsDShowControl::~ClsDShowControl() = default;

void ClsDShowControl::DS_Remove()
{
    // A failing step ends the removal where it stands.
    vb::SkipOnError([&] {
        if (!open_)
            return;
        media_->Stop();
        media_->Close();
        open_ = false;
    });
}

void ClsDShowControl::PrepareOutput()
{
    // Only ahead of a sound: one that fails to come up is brought up by the sound itself.
    vb::SkipOnError([&] { media_->PrepareOutput(); });
}

void ClsDShowControl::DS_OpenFile(const QString& file, int16_t, int16_t, int16_t, int16_t, QWidget*)
{
    // Each step that fails is skipped, so a file that cannot be played leaves a player that plays nothing.
    DS_Remove();
    open_ = true;
    vb::SkipOnError([&] { media_->Open(vb::ResolveGamePath(file)); });
    vb::SkipOnError([&] { media_->SetVolume(kFull); });
    vb::SkipOnError([&] { media_->SetBalance(0); });
    vb::SkipOnError([&] { media_->SetRate(1.0); });
}

void ClsDShowControl::DS_Play()
{
    if (modGlobal.blnDirectShowFailed)
        return;
    try {
        if (!open_)
            return;
        // A file that stands at its end (or is shorter than half a second) starts again from the beginning.
        if (vb::CLng(media_->Position()) == vb::CLng(media_->Duration()))
            media_->SetPosition(0.0);
        media_->Play();
    } catch (const vb::VbError& error) {
        // The flag goes first: the music timer goes on ticking under the box, and must find playback given up
        // rather than fail and show a box of its own.
        modGlobal.blnDirectShowFailed = true;
        vb::MsgBox(PlaybackFailureText(error), vb::MsgStyle::Critical);
    }
}

void ClsDShowControl::DS_Pause()
{
    if (open_)
        media_->Pause();
}

void ClsDShowControl::DS_Stop()
{
    if (modGlobal.blnDirectShowFailed || !open_)
        return;
    media_->Stop();
    media_->SetPosition(0.0);
}

void ClsDShowControl::DS_Seek(double step)
{
    if (!open_)
        return;
    const double target = media_->Position() + step;
    if (target < 0.0) {
        media_->SetPosition(0.0);
        return;
    }
    const double duration = media_->Duration();
    media_->SetPosition(target <= duration ? target : duration);
}

bool ClsDShowControl::DS_StillPlaying(int32_t timeout)
{
    if (!open_)
        return false;
    vb::MediaEvent event = vb::MediaEvent::None;
    // A wait that fails brings no event back: the file counts as still playing.
    vb::SkipOnError([&] { event = media_->WaitForEnd(timeout); });
    return event == vb::MediaEvent::None;
}

double ClsDShowControl::DS_GetRate()
{
    return open_ ? media_->Rate() : 0.0;
}

void ClsDShowControl::DS_SetRate(double rate)
{
    if (rate <= 0.0)
        rate = kSlowestRate;
    if (open_)
        media_->SetRate(rate);
}

double ClsDShowControl::DS_GetDuration()
{
    return open_ ? media_->Duration() : 0.0;
}

double ClsDShowControl::DS_GetPosition()
{
    return open_ ? media_->Position() : 0.0;
}

void ClsDShowControl::DS_SetPosition(double position)
{
    if (!open_)
        return;
    if (position < 0.0)
        position = 0.0;
    const double duration = media_->Duration();
    if (position > duration)
        position = duration;
    media_->SetPosition(position);
}

int32_t ClsDShowControl::DS_GetVolume()
{
    return open_ ? media_->Volume() : 0;
}

void ClsDShowControl::DS_SetVolume(int32_t volume)
{
    if (volume > kFull)
        volume = kFull;
    if (volume < kSilent)
        volume = kSilent;
    if (open_)
        media_->SetVolume(volume);
}

int32_t ClsDShowControl::DS_GetBalance()
{
    return open_ ? media_->Balance() : 0;
}

void ClsDShowControl::DS_SetBalance(int32_t balance)
{
    if (balance < kLeft)
        balance = kLeft;
    if (balance > kRight)
        balance = kRight;
    if (open_)
        media_->SetBalance(balance);
}
