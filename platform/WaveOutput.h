#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace vb {

// A sound on its way to the audio output: its samples in the output's form, and how far they have gone. Made by a
// player and handed to the output, which mixes it under its own lock from then on.
struct WaveVoice {
    std::shared_ptr<const std::vector<int16_t>> frames;  // interleaved left and right, 44100 frames a second
    size_t next = 0;                                     // the next frame to hand to the output
    float gain = 1.0f;
    // A sound that cannot start by then (the sound server was away) is dropped rather than heard late.
    std::chrono::steady_clock::time_point latestStart;
    bool started = false;  // some of it has been mixed: it plays on to its end
};

// The one output stream of the sound effects: the voices of every player mixed into one stream of the media
// framework (an application source, converted and resampled, to the sound server's sink).
//
// Nothing asked of it waits for the sound server. Its pipeline is made, moved from state to state and freed by one
// thread of its own and by nothing else (the one rule of its life), and the voices are handed over under a lock
// that no call into the sound server is made under. A server that hangs holds that thread alone; one that goes
// away makes the pipeline report an error, and the thread frees it and makes a new one, which connects anew, as
// often as that takes, a little apart: a server started again, after any gap, is heard again within a moment.
//
// The states of the pipeline:
//   Closed      none; a new one is made when a connection is wanted (at once the first time, a little after a
//               failure or an error)
//   Connecting  made, and connecting to the sound server (the call may wait for as long as the server takes)
//   Ready       connected, with no stream: an idle game costs the server nothing, and the next sound needs only a
//               stream, not a connection
//   Playing     a stream open, pulling the mix; after a second of nothing but silence it goes back to Ready
// A sound asked for in any state waits for the stream, up to its latest start.
class WaveOutput {
public:
    enum class State { Closed, Connecting, Ready, Playing };

    WaveOutput();
    // Asks its thread to free the pipeline and end; the thread is waited for a moment, and where a server that does
    // not answer holds it, left to end by itself once the server answers or gives up.
    ~WaveOutput();
    WaveOutput(const WaveOutput&) = delete;
    WaveOutput& operator=(const WaveOutput&) = delete;

    // Connects ahead of the first sound, so that it starts as soon as a stream is open.
    void Prepare();
    // Mixes the voice in from its next frame; plays once the stream is open.
    void Add(const std::shared_ptr<WaveVoice>& voice);
    void Remove(const std::shared_ptr<WaveVoice>& voice);
    void SetGain(const std::shared_ptr<WaveVoice>& voice, float gain);

    State CurrentState() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace vb
