#pragma once

#include "platform/Media.h"

#include <cstdint>
#include <memory>

namespace vb {

class MediaThread;
class WaveOutput;

// The real media back end: uncompressed WAV files straight from memory to the sound effects' output (a WavePlayer
// into the WaveOutput), and every other file through a QMediaPlayer with its QAudioOutput and a movie's picture
// painted from a QVideoSink inside its owner, through Qt Multimedia's GStreamer back end. Every QMediaPlayer (the
// music's and the movies') lives on a media thread of its own; nothing asked of a player waits for that thread,
// which a sound server that hangs may hold. Where GStreamer lacks what Qt's player is made of
// (MediaFrameworkProblem), no QMediaPlayer is made and every file is one that cannot be played; a sound file says why
// when it is played. Qt opens a file in the background; each player keeps its own account of where playback
// stands, so that a read right after opening or playing never looks like a stopped or finished file. Qt cannot pan:
// the balance is kept and reported back, and not heard. Waiting for the end never holds the caller: the one
// user-interface thread has timers to run, and the end arrives through its event loop between two calls.
class QtMedia final : public MediaService {
public:
    QtMedia();
    ~QtMedia() override;
    QtMedia(const QtMedia&) = delete;
    QtMedia& operator=(const QtMedia&) = delete;

    std::unique_ptr<MediaPlayer> CreatePlayer() override;

    // The thread the players of sound files run on, started when the first one is made. It ends with the service,
    // and every player's pipeline on it with it.
    std::shared_ptr<MediaThread> Thread() const;
    // The output of the uncompressed sounds, made when the first player is made. It ends with the service.
    std::shared_ptr<WaveOutput> EffectsOutput() const;

private:
    mutable std::shared_ptr<WaveOutput> effects_;
    mutable std::shared_ptr<MediaThread> thread_;
};

}  // namespace vb
