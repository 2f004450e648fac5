#include "tools/gamefolder/Sounds.h"

#include "tools/gamefolder/FolderFiles.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace gamefolder {

namespace {

enum class Wave { Sine, Square, Saw, Noise };

struct Tone {
    const char* file;
    double startHz;  // the pitch glides from the start to the end frequency
    double endHz;
    int milliseconds;
    Wave wave;
    int pulses;  // the tone broken into this many beeps with pauses between them; 1 is one steady tone
};

// Each effect its own sound, close enough to its name that a player can tell which one is heard.
constexpr std::array<Tone, 21> kTones = {{
    {"sounds\\beep1.wav", 880, 880, 80, Wave::Sine, 1},
    {"sounds\\link.wav", 523, 1046, 250, Wave::Sine, 1},
    {"sounds\\error.wav", 220, 220, 300, Wave::Square, 1},
    {"sounds\\worm.wav", 150, 600, 600, Wave::Saw, 1},
    {"sounds\\fry.wav", 0, 0, 400, Wave::Noise, 1},
    {"sounds\\down.wav", 800, 200, 350, Wave::Sine, 1},
    {"sounds\\up.wav", 200, 800, 350, Wave::Sine, 1},
    {"sounds\\beep3.wav", 660, 660, 100, Wave::Square, 1},
    {"sounds\\beep4.wav", 990, 990, 100, Wave::Square, 1},
    {"sounds\\click1.wav", 1500, 1500, 30, Wave::Square, 1},
    {"sounds\\whirr1.wav", 300, 340, 300, Wave::Saw, 1},
    {"sounds\\bloop1.wav", 400, 250, 120, Wave::Sine, 1},
    {"sounds\\bloop2.wav", 250, 400, 120, Wave::Sine, 1},
    {"sounds\\elec1.wav", 120, 60, 300, Wave::Square, 1},
    {"sounds\\broom.wav", 120, 90, 200, Wave::Saw, 1},
    {"sounds\\clop.wav", 700, 500, 50, Wave::Sine, 1},
    {"sounds\\warn.wav", 587, 587, 500, Wave::Square, 2},
    {"sounds\\active.wav", 330, 990, 700, Wave::Sine, 1},
    {"sounds\\beeps.wav", 1200, 1200, 400, Wave::Square, 4},
    {"sounds\\boom.wav", 0, 0, 900, Wave::Noise, 1},
    {"sounds\\beep2.wav", 1320, 1320, 90, Wave::Sine, 1},
}};

constexpr int kSampleRate = 22050;
constexpr int kChannels = 1;
constexpr int kBitsPerSample = 16;
constexpr double kPeak = 0.3 * 32767.0;
// Fades at both ends of every beep, so that none starts or stops with a click.
constexpr double kFadeSeconds = 0.004;

// A repeatable hiss: the same file on every run.
class Hiss {
public:
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_ = 12345u;
};

double WaveAt(Wave wave, double phase, Hiss& hiss)
{
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * cycle);
    case Wave::Square:
        return cycle < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
        return 2.0 * cycle - 1.0;
    case Wave::Noise:
        return hiss.Next();
    }
    return 0.0;
}

std::vector<int16_t> Samples(const Tone& tone)
{
    const int count = kSampleRate * tone.milliseconds / 1000;
    // Each pulse sounds for the first two thirds of its share of the length.
    const int pulseLength = count / tone.pulses;
    const int soundingLength = tone.pulses == 1 ? pulseLength : pulseLength * 2 / 3;
    const double fade = kFadeSeconds * kSampleRate;
    std::vector<int16_t> samples(static_cast<size_t>(count), 0);
    Hiss hiss;
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        phase += (tone.startHz + (tone.endHz - tone.startHz) * progress) / kSampleRate;
        const int inPulse = i % pulseLength;
        if (inPulse >= soundingLength)
            continue;
        double envelope = std::min({1.0, inPulse / fade, (soundingLength - 1 - inPulse) / fade});
        // A hiss dies away, as a burst of static or a blast does.
        if (tone.wave == Wave::Noise)
            envelope *= 1.0 - progress;
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(kPeak * envelope * WaveAt(tone.wave, phase, hiss)));
    }
    return samples;
}

QByteArray WaveFile(const std::vector<int16_t>& samples)
{
    constexpr int kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataSize = static_cast<quint32>(samples.size() * kBlockAlign);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) /* PCM */ << quint16(kChannels) << quint32(kSampleRate)
        << quint32(kSampleRate * kBlockAlign) << quint16(kBlockAlign) << quint16(kBitsPerSample);
    out.writeRawData("data", 4);
    out << dataSize;
    for (const int16_t sample : samples)
        out << qint16(sample);
    return file;
}

}  // namespace

void WriteSounds(const QString& gameFolder)
{
    for (const Tone& tone : kTones)
        WriteFileIfChanged(PathInside(gameFolder, QString::fromLatin1(tone.file)), WaveFile(Samples(tone)));
}

}  // namespace gamefolder
