/*
 * Plays PCM WAV sounds without a media pipeline. ReadWave parses the RIFF file into a WaveSound,
 * WaveRefusal turns away sounds too slow or too long, and OutputFrames resamples a sound once per
 * rate into interleaved 16-bit frames at the output's rate and channels. WavePlayer keeps a state,
 * a start position and a clock and reckons position and end from them, handing a new WaveVoice
 * over the shared frames to its weakly held WaveOutput on each start. With no live output the
 * clock still runs, so position and end read as if the sound played.
 */
#include "platform/QtMediaWave.h"

#include "platform/MessageBoxes.h"
#include "platform/WaveOutput.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace vb {

namespace {

// Format tags of the fmt chunk: plain integer PCM, and the extensible header that names its real
// format in a sub-format field.
constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;
// The least a playing sound reads: one millisecond, as the general back end.
constexpr double kLeastPlayingPosition = 0.001;
// How long a sound waits for the output to take it: however slowly a busy machine opens the stream, the sound is
// heard; one asked for while the sound server was away is not heard long after, once it is back.
constexpr auto kLatestStart = std::chrono::milliseconds(5000);

// RIFF stores its numbers low byte first, whatever the machine.
uint16_t Word(const char* at)
{
    return qFromLittleEndian<uint16_t>(at);
}

uint32_t Dword(const char* at)
{
    return qFromLittleEndian<uint32_t>(at);
}

// Only 8, 16 and 32 bits map to a Qt format; any other width gets none, and ReadWave refuses the
// file.
std::optional<QAudioFormat::SampleFormat> SampleFormat(uint16_t bits)
{
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return std::nullopt;
    }
}


}  // namespace

// -10000 and below is silence, 0 and above is full; between, -2000 gives 10^-1 = 0.1 and -600
// about 0.5.
float LinearVolume(int32_t hundredthsOfDecibel)
{
    if (hundredthsOfDecibel <= -10000)
        return 0.0f;
    if (hundredthsOfDecibel >= 0)
        return 1.0f;
    // An amplitude ratio: 20 dB per power of ten, and the value counts hundredths of a decibel.
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

std::vector<int16_t> OutputFrames(const WaveSound& sound, double rate)
{
    const QAudioFormat& format = sound.format;
    const int channels = format.channelCount();
    const int frameBytes = format.bytesPerFrame();
    // No bytes per frame, no samples or a rate of zero or less give no frames.
    const qsizetype sourceFrames = frameBytes > 0 ? sound.samples.size() / frameBytes : 0;
    if (sourceFrames == 0 || rate <= 0.0)
        return {};
    // Every format is brought to the 16-bit range: unsigned 8-bit 255 reads (255 - 128) * 256 =
    // 32512 and 0 reads -32768, and 32-bit loses its low 16 bits in the division.
    auto sample = [&](qsizetype frame, int channel) -> float {
        const char* at = sound.samples.constData() + frame * frameBytes + channel * format.bytesPerSample();
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            return (static_cast<float>(static_cast<uint8_t>(*at)) - 128.0f) * 256.0f;
        case QAudioFormat::Int16:
            return static_cast<float>(qFromLittleEndian<int16_t>(at));
        case QAudioFormat::Int32:
            return static_cast<float>(qFromLittleEndian<int32_t>(at)) / 65536.0f;
        default:
            return 0.0f;
        }
    };
    // Source frames per output frame: output frame i reads source position i * step, so at step
    // 0.5 frame 3 lies at 1.5 and mixes frames 1 and 2 half and half.
    const double step = format.sampleRate() * rate / kWaveOutputRate;
    // However slowly it is played, no more of the sound is converted than the longest sound lasts.
    const double frames =
        std::min(std::floor(static_cast<double>(sourceFrames - 1) / step) + 1.0, kLongestWaveSeconds * kWaveOutputRate);
    // The count keeps the last read inside the source: 5 source frames at step 0.5 give floor(4 /
    // 0.5) + 1 = 9 output frames.
    std::vector<int16_t> out(static_cast<size_t>(frames) * kWaveOutputChannels);
    for (size_t i = 0; i < out.size() / kWaveOutputChannels; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto first = static_cast<qsizetype>(at);
        // At the last source frame first and second coincide, so no read passes the end.
        const qsizetype second = std::min(first + 1, sourceFrames - 1);
        const auto weight = static_cast<float>(at - static_cast<double>(first));
        for (int c = 0; c < kWaveOutputChannels; ++c) {
            // A mono source feeds every output channel from its one channel; source channels past
            // the output's count are left out.
            const int channel = std::min(c, channels - 1);
            const float value = sample(first, channel) * (1.0f - weight) + sample(second, channel) * weight;
            out[i * kWaveOutputChannels + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
        }
    }
    return out;
}

double WaveSound::Seconds() const
{
    const int frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0 || format.sampleRate() <= 0)
        return 0.0;
    // Whole frames over the sample rate: 88200 bytes of 16-bit stereo at 22050 Hz are 22050 frames
    // of 4 bytes, one second.
    return static_cast<double>(samples.size() / frameBytes) / format.sampleRate();
}

std::optional<WaveSound> ReadWave(const QByteArray& file)
{
    // Anything without the 12-byte RIFF header and WAVE form type is no wave.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    // Walks the chunks while an 8-byte chunk header fits; fmt must come before data, and the first
    // data chunk ends the walk.
    while (at + 8 <= file.size()) {
        const char* chunk = file.constData() + at;
        const QByteArray id(chunk, 4);
        const qsizetype size = Dword(chunk + 4);
        const qsizetype body = at + 8;
        // A chunk may claim more than the file holds: the data of a cut-off file plays as far as it goes.
        const qsizetype available = std::min(size, file.size() - body);
        if (id == "fmt ") {
            // The fields read below lie within the first 16 bytes of the chunk; a shorter one
            // refuses the file.
            if (available < 16)
                return std::nullopt;
            const char* fmt = file.constData() + body;
            const uint16_t tag = Word(fmt);
            const uint16_t channels = Word(fmt + 2);
            const uint32_t rate = Dword(fmt + 4);
            const uint16_t bits = Word(fmt + 14);
            const auto sampleFormat = SampleFormat(bits);
            // The extensible header carries the plain PCM tag at the start of its sub-format.
            const bool pcm = tag == kPcm || (tag == kExtensible && available >= 26 && Word(fmt + 24) == kPcm);
            // One to 8 channels and 1 to 384000 Hz pass; a later fmt chunk replaces an earlier
            // one.
            if (!pcm || !sampleFormat || channels == 0 || channels > 8 || rate == 0 || rate > 384000)
                return std::nullopt;
            format.emplace();
            format->setSampleRate(static_cast<int>(rate));
            format->setChannelCount(channels);
            format->setSampleFormat(*sampleFormat);
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            // mid takes only what the file holds, and the truncation drops a partial last frame:
            // 10 bytes of 16-bit stereo, 4 bytes a frame, keep 8.
            WaveSound sound{*format, file.mid(body, available)};
            // Only whole frames are played.
            sound.samples.truncate(sound.samples.size() - sound.samples.size() % format->bytesPerFrame());
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + size + (size % 2);
    }
    // A file that ends before a data chunk has no sound.
    return std::nullopt;
}

QString WaveRefusal(const WaveSound& sound)
{
    // Empty when the sound may be played; a low rate is named before a long length.
    if (sound.format.sampleRate() < kLeastWaveRate)
        return QStringLiteral("its sample rate of %1 Hz is below %2 Hz")
            .arg(sound.format.sampleRate())
            .arg(kLeastWaveRate);
    if (sound.Seconds() > kLongestWaveSeconds)
        return QStringLiteral("it lasts longer than %1 seconds").arg(kLongestWaveSeconds);
    return {};
}

// The output is held weakly: the player never keeps it alive and locks it at each use.
WavePlayer::WavePlayer(std::weak_ptr<WaveOutput> output) : output_(std::move(output)) {}

WavePlayer::~WavePlayer()
{
    // Takes the voice off the output, if the output is still there.
    StopOutput();
}

void WavePlayer::PrepareOutput()
{
    if (const std::shared_ptr<WaveOutput> output = output_.lock())
        output->Prepare();
}

bool WavePlayer::TryOpen(const QString& nativePath)
{
    // Any earlier sound goes first, so each way out below leaves a closed player unless the new
    // sound is taken.
    Close();
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::optional<WaveSound> sound = ReadWave(file.readAll());
    if (!sound)
        return false;
    // A refused sound still returns true but is not kept: the player stays closed and plays
    // nothing.
    if (const QString refusal = WaveRefusal(*sound); !refusal.isEmpty()) {
        // Once a run is enough: an effect is played again and again.
        static std::set<QString> reported;
        // The set is per path, for the whole run and shared by all players.
        if (reported.insert(nativePath).second)
            MsgBox(QStringLiteral("The sound file %1 cannot be played: %2. The game goes on without it.")
                       .arg(nativePath, refusal),
                   MsgStyle::Critical);
        return true;
    }
    sound_ = std::move(*sound);
    frames_.reset();
    state_ = State::Stopped;
    return true;
}

void WavePlayer::Close()
{
    StopOutput();
    state_ = State::Closed;
    sound_ = WaveSound{};
    frames_.reset();
    position_ = 0.0;
    startedAt_ = 0.0;
}

void WavePlayer::Play()
{
    // A closed player has nothing to play, and a playing one, even one already at its end, goes on
    // untouched.
    if (state_ == State::Closed || state_ == State::Playing)
        return;
    state_ = State::Playing;
    StartOutput(position_);
}

void WavePlayer::Pause()
{
    if (state_ == State::Closed)
        return;
    // The position is read while still Playing, the only state that reckons it from the clock;
    // Stop does the same.
    position_ = Position();
    state_ = State::Paused;
    StopOutput();
}

void WavePlayer::Stop()
{
    if (state_ == State::Closed)
        return;
    position_ = Position();
    state_ = State::Stopped;
    StopOutput();
}

double WavePlayer::Duration()
{
    return state_ == State::Closed ? 0.0 : sound_.Seconds();
}

bool WavePlayer::Ended()
{
    // From the clock, not the output: start plus elapsed seconds times rate. From 0.5 s at rate 2,
    // a 1.5-second sound ends after 0.5 s.
    return state_ == State::Playing &&
           startedAt_ + static_cast<double>(clock_.nsecsElapsed()) / 1e9 * rate_ >= sound_.Seconds();
}

double WavePlayer::Position()
{
    switch (state_) {
    case State::Closed:
        return 0.0;
    case State::Stopped:
    case State::Paused:
        return position_;
    case State::Playing:
        break;
    }
    const double duration = sound_.Seconds();
    if (Ended())
        return duration;
    const double position = startedAt_ + static_cast<double>(clock_.nsecsElapsed()) / 1e9 * rate_;
    // Until Ended a playing sound reads from 1 ms to 1 ms short of its end; one shorter than 2 ms
    // reads 1 ms.
    const double latest = std::max(duration - kLeastPlayingPosition, kLeastPlayingPosition);
    return std::clamp(position, kLeastPlayingPosition, latest);
}

void WavePlayer::SetPosition(double seconds)
{
    if (state_ == State::Closed)
        return;
    // A playing sound moved to its end starts no voice and reads as ended at once.
    seconds = std::clamp(seconds, 0.0, sound_.Seconds());
    if (state_ == State::Playing)
        // Moving a playing sound, or one that has played to its end, plays on from there.
        StartOutput(seconds);
    else
        position_ = seconds;
}

void WavePlayer::SetRate(double rate)
{
    // The position is taken at the old rate before rate_ changes; the frames were resampled for
    // the old rate, so they are dropped and rebuilt at the next start.
    if (state_ == State::Playing) {
        const double position = Position();
        rate_ = rate;
        frames_.reset();
        StartOutput(position);
    } else {
        rate_ = rate;
        frames_.reset();
    }
}

void WavePlayer::SetVolume(int32_t hundredthsOfDecibel)
{
    volume_ = hundredthsOfDecibel;
    const std::shared_ptr<WaveOutput> output = output_.lock();
    // Only a voice on a live output changes; otherwise the volume waits for the next start.
    if (voice_ && output)
        output->SetGain(voice_, LinearVolume(volume_));
}

MediaEvent WavePlayer::WaitForEnd(int32_t)
{
    // Answers at once, whatever the timeout; it reports Completed or None, never Aborted.
    return Ended() ? MediaEvent::Completed : MediaEvent::None;
}

void WavePlayer::StartOutput(double from)
{
    // Each start replaces the voice, and the clock restarts from `from` even when nothing reaches
    // the output, so Position and Ended run on.
    StopOutput();
    startedAt_ = from;
    clock_.start();
    const std::shared_ptr<WaveOutput> output = output_.lock();
    if (!output || from >= sound_.Seconds())
        return;
    if (!frames_)
        frames_ = std::make_shared<const std::vector<int16_t>>(OutputFrames(sound_, rate_));
    voice_ = std::make_shared<WaveVoice>();
    voice_->frames = frames_;
    // Each output frame is rate / kWaveOutputRate seconds of the sound, so `from` lies at frame
    // from * kWaveOutputRate / rate: one second in at rate 2 is half a second of output in.
    const auto first = static_cast<size_t>(std::floor(from * kWaveOutputRate / rate_));
    voice_->next = std::min(first, frames_->size() / kWaveOutputChannels);
    voice_->gain = LinearVolume(volume_);
    voice_->latestStart = std::chrono::steady_clock::now() + kLatestStart;
    output->Add(voice_);
}

void WavePlayer::StopOutput()
{
    // The voice is dropped even when the output is already gone.
    if (!voice_)
        return;
    if (const std::shared_ptr<WaveOutput> output = output_.lock())
        output->Remove(voice_);
    voice_.reset();
}

}  // namespace vb
