#include "tools/gamefolder/Music.h"

#include "tools/gamefolder/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <vector>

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

QString Encoder()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (program.isEmpty())
        throw GenerateError(QStringLiteral("cannot make the music: gst-launch-1.0 is not installed "
                                           "(scripts/install-deps installs it)"));
    return program;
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
    struct Pending {
        QString path;
        QString part;
    };
    std::vector<Pending> pending;
    // One encoder run makes every missing track: starting it is most of the cost.
    QStringList arguments = {QStringLiteral("-q")};
    for (const Tone& tone : kTones) {
        const QString path = PathInside(gameFolder, QString::fromLatin1(tone.track));
        if (QFileInfo::exists(path))
            continue;
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            throw GenerateError(QStringLiteral("cannot create the folder %1").arg(folder));
        const QString part = path + QStringLiteral(".part");
        pending.push_back({path, part});
        arguments << QStringLiteral("audiotestsrc") << QStringLiteral("num-buffers=%1").arg(Buffers(size))
                  << QStringLiteral("samplesperbuffer=%1").arg(kSamplesPerBuffer)
                  << QStringLiteral("freq=%1").arg(tone.frequency) << QStringLiteral("wave=%1").arg(QLatin1String(tone.wave))
                  << QStringLiteral("volume=0.15") << QStringLiteral("!") << QStringLiteral("audioconvert")
                  << QStringLiteral("!") << QStringLiteral("lamemp3enc") << QStringLiteral("!")
                  // The Xing header carries the length, which players otherwise only learn at the end.
                  << QStringLiteral("xingmux") << QStringLiteral("!") << QStringLiteral("filesink")
                  << QStringLiteral("location=%1").arg(part);
    }
    if (pending.empty())
        return;

    const auto discardParts = [&] {
        for (const Pending& track : pending)
            QFile::remove(track.part);
    };
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(Encoder(), arguments);
    const bool finished = encoder.waitForStarted() && encoder.waitForFinished(60000);
    if (!finished || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(encoder.readAll()).trimmed();
        encoder.kill();
        encoder.waitForFinished();
        discardParts();
        throw GenerateError(QStringLiteral("cannot encode %1 with gst-launch-1.0: %2")
                                .arg(pending.front().path, output.isEmpty() ? encoder.errorString() : output));
    }
    for (const Pending& track : pending) {
        if (QFileInfo(track.part).size() == 0 || !QFile::rename(track.part, track.path)) {
            discardParts();
            throw GenerateError(QStringLiteral("cannot write %1").arg(track.path));
        }
    }
}

}  // namespace gamefolder
