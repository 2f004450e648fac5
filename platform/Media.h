#pragma once

#include "platform/Seam.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace vb {

// How a wait for the end of playback came back.
enum class MediaEvent {
    None,       // nothing yet: still playing, or not playing at all
    Completed,  // played to its end
    Aborted,    // playback broke off with an error
};

// One file at a time on one player, in the units the game's player speaks: seconds for positions, durations
// and rate, hundredths of a decibel for the volume (-10000 silent to 0 full), -10000 (left) to 10000 (right)
// for the balance. A back end that loads and plays in the background hides it: the answers below hold from
// the moment a call returns.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // Replaces whatever is open by the file at `nativePath`, stopped at 0. A file that cannot be played leaves
    // a player that plays nothing: it stands at 0, lasts 0 seconds and never ends.
    virtual void Open(const QString& nativePath) = 0;
    // Stops and lets go of the file.
    virtual void Close() = 0;
    // Brings up what the player plays its sounds through ahead of its first file, so that the first one starts at
    // once. Returns at once: a back end that needs time does it in the background, one with nothing to bring up does
    // nothing.
    virtual void PrepareOutput() {}

    // Plays from the position; a player that is already playing (or has played to its end) goes on as it is.
    // Raises a VbError when the back end cannot play at all.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Stops where playback stands; the position is kept until it is set.
    virtual void Stop() = 0;

    // 0 until the length is known; meanwhile a file that is playing reads as a day long, so that nothing takes it
    // for ended, or about to end, before it has really started.
    virtual double Duration() = 0;
    // A playing file reads above 0 and below its duration until it has really ended, however long the back end
    // takes to start; once ended it reads exactly its duration until it is moved or played again.
    virtual double Position() = 0;
    virtual void SetPosition(double seconds) = 0;

    virtual double Rate() = 0;
    virtual void SetRate(double rate) = 0;
    virtual int32_t Volume() = 0;
    virtual void SetVolume(int32_t hundredthsOfDecibel) = 0;
    virtual int32_t Balance() = 0;
    virtual void SetBalance(int32_t balance) = 0;

    // Waits at most `timeoutMs` for the end of playback and tells what came. A back end may answer at once
    // instead of holding the caller: an end is never lost, only reported by a later call.
    virtual MediaEvent WaitForEnd(int32_t timeoutMs) = 0;

    // Where the picture of a movie is shown: inside `owner`, at `rect` in pixels of the owner (it may lie
    // partly or wholly outside it). No owner shows it nowhere. The player lets go of what it placed in the
    // owner when it closes the file or dies. Sound files have no picture: for them both are kept and unused.
    virtual void SetVideoOwner(QWidget* owner) = 0;
    virtual void SetVideoRect(const QRect& rect) = 0;
};

class MediaService {
public:
    static constexpr const char* kSeamName = "media";
    virtual ~MediaService() = default;
    // One player for the whole life of its owner; it opens one file after another.
    virtual std::unique_ptr<MediaPlayer> CreatePlayer() = 0;

    // Who is told, on the interface thread, that a player's answers may have changed by themselves: its file has
    // loaded, its length has become known, it has played to its end or broken off. What a caller does to a player
    // is not told. One listener for all the players; a new one replaces it, an empty one ends the telling. A
    // player whose answers change only with time (the position of a file playing on) tells nothing of it: a
    // caller that needs that reckons it from the position, the duration and the rate.
    void SetChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    // For the back ends: tells the listener.
    void TellChange() const
    {
        if (changeListener_)
            changeListener_();
    }

private:
    std::function<void()> changeListener_;
};

using Media = Seam<MediaService>;

// The error a media back end raises when it fails: the number under which the original's player reported
// a failing system object, with the back end's own description.
inline constexpr int32_t kMediaError = 440;

}  // namespace vb
