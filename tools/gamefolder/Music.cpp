#include "tools/gamefolder/Music.h"

#include "tools/gamefolder/ExternalTool.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QFileInfo>

#include <array>
#include <chrono>

namespace gamefolder {

namespace {

struct Tone {
    const char* track;
    int frequency;     // Hz
    const char* wave;  // an audiotestsrc wave form
};

// Each track its own pitch, so that a player hears which one is on.
constexpr std::array<Tone, 6> kTones = {{
    {"music\\mainmenu.mp3", 262, "sine"},
    {"music\\mainhall.mp3", 196, "sine"},
    {"music\\icehall.mp3", 659, "sine"},
    {"music\\energy.mp3", 110, "triangle"},
    {"music\\commlink.mp3", 440, "triangle"},
    {"music\\transport.mp3", 330, "sine"},
}};

// Buffers of a tenth of a second at 44100 Hz.
constexpr int kSamplesPerBuffer = 4410;

int Buffers(PictureSize size)
{
    return size == PictureSize::Small ? 5 : 40;
}

}  // namespace

const QStringList& MusicTracks()
{
    static const QStringList tracks = [] {
        QStringList names;
        for (const Tone& tone : kTones)
            names << QString::fromLatin1(tone.track);
        return names;
    }();
    return tracks;
}

void WriteMusic(const QString& gameFolder, PictureSize size)
{
    ToolOutputs tracks;
    // One encoder run makes every missing track: starting it is most of the cost.
    QStringList arguments = {QStringLiteral("-q")};
    for (const Tone& tone : kTones) {
        const QString path = PathInside(gameFolder, QString::fromLatin1(tone.track));
        if (QFileInfo::exists(path))
            continue;
        const QString part = tracks.Add(path);
        arguments << QStringLiteral("audiotestsrc") << QStringLiteral("num-buffers=%1").arg(Buffers(size))
                  << QStringLiteral("samplesperbuffer=%1").arg(kSamplesPerBuffer)
                  << QStringLiteral("freq=%1").arg(tone.frequency) << QStringLiteral("wave=%1").arg(QLatin1String(tone.wave))
                  << QStringLiteral("volume=0.15") << QStringLiteral("!") << QStringLiteral("audioconvert")
                  << QStringLiteral("!") << QStringLiteral("lamemp3enc") << QStringLiteral("!")
                  // The Xing header carries the length, which players otherwise only learn at the end.
                  << QStringLiteral("xingmux") << QStringLiteral("!") << QStringLiteral("filesink")
                  << QStringLiteral("location=%1").arg(part);
    }
    if (tracks.IsEmpty())
        return;

    tracks.Run(FindProgram(QStringLiteral("gst-launch-1.0"), QStringLiteral("the music")), arguments,
               std::chrono::seconds{60},
               QStringLiteral("cannot encode %1 with gst-launch-1.0").arg(tracks.FirstPath()));
    tracks.MoveIntoPlace();
}

}  // namespace gamefolder
