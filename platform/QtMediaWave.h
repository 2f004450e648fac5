#pragma once

#include "platform/Media.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vb {

// Qt's linear volume (0 to 1) for a volume in hundredths of a decibel; -10000 and below is silence.
float LinearVolume(int32_t hundredthsOfDecibel);

// The samples of an uncompressed WAV file, in the form an audio output takes them.
struct WaveSound {
    QAudioFormat format;
    QByteArray samples;
    double Seconds() const;
};

// Reads a RIFF WAVE file of plain PCM samples (8-, 16- or 32-bit integers, any rate, one or more channels);
// nothing for anything else, which is left to the general back end.
std::optional<WaveSound> ReadWave(const QByteArray& file);

// The least sample rate the player plays: below it a small file stands for hours of sound, which the output's form
// would need gigabytes to hold.
inline constexpr int kLeastWaveRate = 4000;
// The longest sound the player plays, and the most of one it converts at any rate of playback.
inline constexpr double kLongestWaveSeconds = 300.0;

// Why the player will not play a sound it has read, in words for the player; empty when it plays it.
QString WaveRefusal(const WaveSound& sound);

// The sound in the form of the sound effects' output (kWaveOutputRate, kWaveOutputChannels), played `rate` times as
// fast (and as much higher, as a sound card's playback frequency does). Never more than kLongestWaveSeconds of it.
std::vector<int16_t> OutputFrames(const WaveSound& sound, double rate);

class WaveOutput;
struct WaveVoice;

// A short uncompressed sound, played straight from memory to the audio output. A media pipeline needs a
// tenth of a second or more to start a file; the game's effects are shorter than that and follow one another
// faster, so each would be cut off by the next before it was heard. Here the samples are in memory when the file
// is opened, and playing hands them to the one output stream of the sound effects (WaveOutput), which mixes them in
// at once. The player never waits for the output, nor the output for the sound server. Where playback stands is
// told by a clock, not by the output: with no audio device, or no output, the sound still plays, unheard, and ends
// on time, as the general back end does.
class WavePlayer final : public MediaPlayer {
public:
    explicit WavePlayer(std::weak_ptr<WaveOutput> output = {});
    ~WavePlayer() override;
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Opens the file when it is an uncompressed WAV file, stopped at 0, and answers true; otherwise leaves the
    // player closed and answers false. An uncompressed WAV file the player refuses (see WaveRefusal) is answered
    // true as well, so that no other back end takes it, but leaves the player closed, playing nothing; it is
    // reported the first time in a run it is opened.
    bool TryOpen(const QString& nativePath);

    void Open(const QString& nativePath) override { TryOpen(nativePath); }
    // Brings the sound effects' output up in the background, ahead of the first sound.
    void PrepareOutput() override;
    void Close() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    double Duration() override;
    double Position() override;
    void SetPosition(double seconds) override;
    double Rate() override { return rate_; }
    void SetRate(double rate) override;
    int32_t Volume() override { return volume_; }
    void SetVolume(int32_t hundredthsOfDecibel) override;
    int32_t Balance() override { return balance_; }
    void SetBalance(int32_t balance) override { balance_ = balance; }
    MediaEvent WaitForEnd(int32_t timeoutMs) override;
    void SetVideoOwner(QWidget*) override {}
    void SetVideoRect(const QRect&) override {}

private:
    enum class State { Closed, Stopped, Paused, Playing };

    bool Ended();
    // Hands the samples from `from` seconds on to the audio output, replacing whatever it was playing.
    void StartOutput(double from);
    void StopOutput();

    State state_ = State::Closed;
    WaveSound sound_;
    double position_ = 0.0;   // where a stopped or paused sound stands
    double startedAt_ = 0.0;  // where a playing sound was started
    QElapsedTimer clock_;     // time since it was started
    double rate_ = 1.0;
    int32_t volume_ = 0;
    int32_t balance_ = 0;
    // The sound in the output's form at the current rate; made on first play.
    std::shared_ptr<const std::vector<int16_t>> frames_;
    std::weak_ptr<WaveOutput> output_;  // the sound effects' output, while it lasts
    std::shared_ptr<WaveVoice> voice_;   // the sound on its way to the output
};

}  // namespace vb
