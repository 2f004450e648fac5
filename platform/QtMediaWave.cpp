#include "platform/QtMediaWave.h"

#include "platform/ErrorModes.h"
#include "platform/MediaThread.h"
#include "platform/MessageBoxes.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace vb {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;
// The least a playing sound reads: one millisecond, as the general back end.
constexpr double kLeastPlayingPosition = 0.001;
// The output stream: CD-quality stereo, whatever the files are.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
// The most the output holds ahead of what is heard. Small, so that a sound starts at once; big enough that a
// busy user-interface thread, which feeds the output, does not starve it.
constexpr int kOutputBufferMs = 20;
// How often the stream is topped up: well within what it holds.
constexpr int kFeedMs = 5;
// How long a held stream waits for the next sound before it is let go.
constexpr int kHoldMs = 1000;

uint16_t Word(const char* at)
{
    return qFromLittleEndian<uint16_t>(at);
}

uint32_t Dword(const char* at)
{
    return qFromLittleEndian<uint32_t>(at);
}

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


// The one output stream of a media thread, opened for the first sound. It lives on the media thread with everything
// that waits on the sound server: the players on the interface thread only hand it their sounds. While a sound
// plays the stream is kept full from a short timer with the next frames of every voice; what it holds ahead of the
// listener is all the delay a sound has. Once every voice has been heard out the stream is held (suspended, with
// only silence in it) and the timer stops, so an idle game does no audio work at all; a sound that follows soon
// releases it and fills it at once. A stream held for a second with no sound is let go, and the next sound opens one
// again (a few milliseconds): the sound server runs its output at the shortest delay any stream on it asks for, held
// or not, and this stream's short one would keep the server, and the music's stream with it, waking every few
// milliseconds for as long as the game runs.
class WaveMixer final : public QObject {
public:
    // The mixer of the media thread whose home is `home`, made on first use. On the media thread only.
    static WaveMixer& Of(QObject* home)
    {
        if (auto* mixer = home->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            return *static_cast<WaveMixer*>(mixer);
        return *new WaveMixer(home);
    }

    void Add(const std::shared_ptr<WaveVoice>& voice)
    {
        voices_.push_back(voice);
        Wake();
    }

    void Remove(const std::shared_ptr<WaveVoice>& voice) { std::erase(voices_, voice); }

    // Qt's output is called back when the server answers a drain it asked for, stopped or not: an output that goes
    // with the media thread is stopped and left behind, so that no answer finds it gone. An output the server has
    // dropped has nothing left to answer, and goes (Drop).
    ~WaveMixer() override
    {
        if (output_)
            output_->stop();
    }

    WaveMixer(const WaveMixer&) = delete;
    WaveMixer& operator=(const WaveMixer&) = delete;

private:
    static constexpr QLatin1String kName{"waveMixer"};

    explicit WaveMixer(QObject* home) : QObject(home)
    {
        setObjectName(kName);
        feed_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&feed_, &QTimer::timeout, this,
                         vb::Guarded(QStringLiteral("WaveMixer.Feed"), [this](auto&&...) { Feed(); }));
        letGo_.setSingleShot(true);
        letGo_.setInterval(kHoldMs);
        QObject::connect(&letGo_, &QTimer::timeout, this,
                         vb::Guarded(QStringLiteral("WaveMixer.LetGo"), [this](auto&&...) { LetGo(); }));
    }

    // Opens the output stream, on the default device the first time; nothing where there is no audio device. The
    // output is used again for every stream, and goes only once the server has dropped it: Qt calls an output back
    // when the server answers, even one it has stopped (see the destructor).
    void Open()
    {
        if (!output_) {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
                return;
            QAudioFormat format;
            format.setSampleRate(kOutputRate);
            format.setChannelCount(kOutputChannels);
            format.setSampleFormat(QAudioFormat::Int16);
            // Of no parent: Qt gives the output's back end the output's parent, which would take it down with the
            // mixer.
            output_ = new QAudioSink(device, format);
            output_->setBufferSize(format.bytesForDuration(kOutputBufferMs * 1000));
        }
        stream_ = output_->start();
    }

    // Closes a stream still held with no sound since.
    void LetGo()
    {
        if (!stream_ || !held_)
            return;
        output_->stop();
        stream_ = nullptr;
        held_ = false;
    }

    // A stream the server has dropped is not written to again; the next sound opens a new one on a new output.
    void Drop()
    {
        feed_.stop();
        letGo_.stop();
        stream_ = nullptr;
        held_ = false;
        delete output_;
        output_ = nullptr;
    }

    // Releases a held stream, or opens one, and tops it up now rather than at the next tick.
    void Wake()
    {
        letGo_.stop();
        if (!stream_)
            Open();
        if (stream_ && held_) {
            // Qt drains its stream when the server reports it ran dry, and takes the server's answer for a stream
            // that is idle: an answer that comes once the stream is held leaves it held while Qt reports it idle,
            // and Qt releases only a stream it reports held. It is held anew, so that Qt releases it.
            if (output_->state() != QAudio::SuspendedState)
                output_->suspend();
            output_->resume();
            held_ = false;
        }
        silenceFrames_ = 0;
        Feed();
        if (stream_ && !feed_.isActive())
            feed_.start(kFeedMs);
    }

    bool Audible() const
    {
        return std::any_of(voices_.begin(), voices_.end(), [](const auto& voice) {
            return voice->next < voice->frames->size() / kOutputChannels;
        });
    }

    void Feed()
    {
        if (!stream_ || output_->state() == QAudio::StoppedState) {
            Drop();
            return;
        }
        // Once the last sound has gone out and been followed by a whole buffer of silence, everything it held has
        // been heard: the stream can be held without cutting off a sound's end.
        constexpr auto kFrameBytes = static_cast<qsizetype>(kOutputChannels * sizeof(int16_t));
        if (!Audible() && silenceFrames_ >= output_->bufferSize() / kFrameBytes) {
            feed_.stop();
            output_->suspend();
            held_ = true;
            letGo_.start();
            return;
        }
        const qsizetype frames = output_->bytesFree() / kFrameBytes;
        if (frames <= 0)
            return;
        std::vector<float> mix(static_cast<size_t>(frames * kOutputChannels), 0.0f);
        size_t audibleFrames = 0;
        for (const auto& voice : voices_) {
            const size_t left = voice->frames->size() / kOutputChannels - voice->next;
            const size_t count = std::min(static_cast<size_t>(frames), left);
            const int16_t* from = voice->frames->data() + voice->next * kOutputChannels;
            for (size_t i = 0; i < count * kOutputChannels; ++i)
                mix[i] += static_cast<float>(from[i]) * voice->gain;
            voice->next += count;
            audibleFrames = std::max(audibleFrames, count);
        }
        silenceFrames_ = (audibleFrames > 0 ? 0 : silenceFrames_) + frames - static_cast<qsizetype>(audibleFrames);
        std::vector<int16_t> out(mix.size());
        for (size_t i = 0; i < mix.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768.0f, 32767.0f));
        stream_->write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size() * sizeof(int16_t)));
    }

    QAudioSink* output_ = nullptr;
    QPointer<QIODevice> stream_;  // the output's own, while it runs
    QTimer feed_;
    QTimer letGo_;
    bool held_ = false;  // suspended by the mixer, whatever Qt reports since
    std::vector<std::shared_ptr<WaveVoice>> voices_;
    qsizetype silenceFrames_ = 0;  // frames of silence written since the last frame of a sound
};

// Has `action` done with the mixer of `thread`, on that thread, after whatever was asked of it before; nothing
// when the thread has ended, or the player was given none.
void WithMixer(const std::weak_ptr<MediaThread>& thread, std::function<void(WaveMixer&)> action)
{
    if (const std::shared_ptr<MediaThread> media = thread.lock())
        media->Post([home = media->Home(), action = std::move(action)] { action(WaveMixer::Of(home)); });
}

}  // namespace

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
    const qsizetype sourceFrames = frameBytes > 0 ? sound.samples.size() / frameBytes : 0;
    if (sourceFrames == 0 || rate <= 0.0)
        return {};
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
    const double step = format.sampleRate() * rate / kOutputRate;
    // However slowly it is played, no more of the sound is converted than the longest sound lasts.
    const double frames =
        std::min(std::floor(static_cast<double>(sourceFrames - 1) / step) + 1.0, kLongestWaveSeconds * kOutputRate);
    std::vector<int16_t> out(static_cast<size_t>(frames) * kOutputChannels);
    for (size_t i = 0; i < out.size() / kOutputChannels; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto first = static_cast<qsizetype>(at);
        const qsizetype second = std::min(first + 1, sourceFrames - 1);
        const auto weight = static_cast<float>(at - static_cast<double>(first));
        for (int c = 0; c < kOutputChannels; ++c) {
            const int channel = std::min(c, channels - 1);
            const float value = sample(first, channel) * (1.0f - weight) + sample(second, channel) * weight;
            out[i * kOutputChannels + static_cast<size_t>(c)] =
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
    return static_cast<double>(samples.size() / frameBytes) / format.sampleRate();
}

std::optional<WaveSound> ReadWave(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const char* chunk = file.constData() + at;
        const QByteArray id(chunk, 4);
        const qsizetype size = Dword(chunk + 4);
        const qsizetype body = at + 8;
        // A chunk may claim more than the file holds: the data of a cut-off file plays as far as it goes.
        const qsizetype available = std::min(size, file.size() - body);
        if (id == "fmt ") {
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
            if (!pcm || !sampleFormat || channels == 0 || channels > 8 || rate == 0 || rate > 384000)
                return std::nullopt;
            format.emplace();
            format->setSampleRate(static_cast<int>(rate));
            format->setChannelCount(channels);
            format->setSampleFormat(*sampleFormat);
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            WaveSound sound{*format, file.mid(body, available)};
            // Only whole frames are played.
            sound.samples.truncate(sound.samples.size() - sound.samples.size() % format->bytesPerFrame());
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

QString WaveRefusal(const WaveSound& sound)
{
    if (sound.format.sampleRate() < kLeastWaveRate)
        return QStringLiteral("its sample rate of %1 Hz is below %2 Hz")
            .arg(sound.format.sampleRate())
            .arg(kLeastWaveRate);
    if (sound.Seconds() > kLongestWaveSeconds)
        return QStringLiteral("it lasts longer than %1 seconds").arg(kLongestWaveSeconds);
    return {};
}

WavePlayer::WavePlayer(std::weak_ptr<MediaThread> thread) : thread_(std::move(thread)) {}

WavePlayer::~WavePlayer()
{
    StopOutput();
}

bool WavePlayer::TryOpen(const QString& nativePath)
{
    Close();
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::optional<WaveSound> sound = ReadWave(file.readAll());
    if (!sound)
        return false;
    if (const QString refusal = WaveRefusal(*sound); !refusal.isEmpty()) {
        // Once a run is enough: an effect is played again and again.
        static std::set<QString> reported;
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
    if (state_ == State::Closed || state_ == State::Playing)
        return;
    state_ = State::Playing;
    StartOutput(position_);
}

void WavePlayer::Pause()
{
    if (state_ == State::Closed)
        return;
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
    const double latest = std::max(duration - kLeastPlayingPosition, kLeastPlayingPosition);
    return std::clamp(position, kLeastPlayingPosition, latest);
}

void WavePlayer::SetPosition(double seconds)
{
    if (state_ == State::Closed)
        return;
    seconds = std::clamp(seconds, 0.0, sound_.Seconds());
    if (state_ == State::Playing)
        // Moving a playing sound, or one that has played to its end, plays on from there.
        StartOutput(seconds);
    else
        position_ = seconds;
}

void WavePlayer::SetRate(double rate)
{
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
    if (voice_)
        WithMixer(thread_, [voice = voice_, gain = LinearVolume(volume_)](WaveMixer&) { voice->gain = gain; });
}

MediaEvent WavePlayer::WaitForEnd(int32_t)
{
    return Ended() ? MediaEvent::Completed : MediaEvent::None;
}

void WavePlayer::StartOutput(double from)
{
    StopOutput();
    startedAt_ = from;
    clock_.start();
    if (thread_.expired() || from >= sound_.Seconds())
        return;
    if (!frames_)
        frames_ = std::make_shared<const std::vector<int16_t>>(OutputFrames(sound_, rate_));
    voice_ = std::make_shared<WaveVoice>();
    voice_->frames = frames_;
    const auto first = static_cast<size_t>(std::floor(from * kOutputRate / rate_));
    voice_->next = std::min(first, frames_->size() / kOutputChannels);
    voice_->gain = LinearVolume(volume_);
    WithMixer(thread_, [voice = voice_](WaveMixer& mixer) { mixer.Add(voice); });
}

void WavePlayer::StopOutput()
{
    if (!voice_)
        return;
    WithMixer(thread_, [voice = voice_](WaveMixer& mixer) { mixer.Remove(voice); });
    voice_.reset();
}

}  // namespace vb
