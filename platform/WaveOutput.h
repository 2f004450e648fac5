#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace vb {

// The form of the output's one stream, and so of every sound handed to it: interleaved 16-bit stereo at CD rate,
// whatever the files are.
inline constexpr int kWaveOutputRate = 44100;
inline constexpr int kWaveOutputChannels = 2;

// A sound on its way to the audio output: its samples in the output's form, and how far they have gone. Made by a
// player and handed to the output, which mixes it under its own lock from then on.
struct WaveVoice {
    std::shared_ptr<const std::vector<int16_t>> frames;  // in the output's form
    size_t next = 0;                                     // the next frame to hand to the output
    float gain = 1.0f;
    // A sound that cannot start by then (the sound server was away or held up) is dropped rather than heard late.
    std::chrono::steady_clock::time_point latestStart;
    bool started = false;  // some of it has gone into the stream: it plays on to its end there
};

// The one output stream of the sound effects: the voices of every player mixed into one stream of the media
// framework (an application source, converted and resampled, to the sound server's sink).
//
// Nothing asked of it waits for the sound server. Its pipeline is made, moved from state to state and freed by one
// thread of its own and by nothing else (the one rule of its life), and the voices are handed over under a lock
// that no call into the sound server is made under. A server that hangs holds that thread alone.
//
// It costs nothing until it is wanted: no pipeline is made, and the media framework is not started, before a sound
// is asked for or the output is prepared for one (the game does that once its menu is on the screen), nor ever where
// the media framework lacks what the game plays with (MediaFrameworkProblem). A pipeline that cannot connect, or
// that reports an error (a server that went away or gave up), is freed; a new one is made while a sound waits for
// it: at once for a sound asked for since the last try, else after a gap that grows with every failure in a row (1,
// 2, 4, then every 8 seconds). With no sound waiting nothing is tried, so a game without a sound server costs
// nothing, and a server that comes up later is heard from the next sound on.
//
// Its pipeline, once made, stands:
//   connected  with no stream: an idle game costs the server nothing, and the next sound needs only a stream.
//              Connected ahead of any sound, it also opens a stream of silence and closes it again, so that what a
//              first stream costs is not paid while the first sound waits.
//   playing    a stream open, pulling the mix; after a second of the players' quiet it is closed again.
// A sound waits for the stream up to its latest start, and so does one that a broken pipeline cut off; one that
// comes later than that is dropped unheard.
class WaveOutput {
public:
    WaveOutput();
    // Asks its thread to free the pipeline and end; the thread is waited for a moment, and where a server that does
    // not answer holds it, left to end by itself once the server answers or gives up.
    ~WaveOutput();
    WaveOutput(const WaveOutput&) = delete;
    WaveOutput& operator=(const WaveOutput&) = delete;

    // Brings the output up ahead of the first sound, so that it starts as soon as a stream is open: one try, in the
    // background, when no pipeline stands.
    void Prepare();
    // Mixes the voice in from its next frame; plays once the stream is open.
    void Add(const std::shared_ptr<WaveVoice>& voice);
    void Remove(const std::shared_ptr<WaveVoice>& voice);
    void SetGain(const std::shared_ptr<WaveVoice>& voice, float gain);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace vb
