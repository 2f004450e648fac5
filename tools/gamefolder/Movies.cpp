#include "tools/gamefolder/Movies.h"

#include "engine/ModMovies.h"
#include "platform/Tvx.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <vector>

namespace gamefolder {

namespace {

struct Clip {
    int framesPerSecond;
    int frames;
    int fontPoints;
};

Clip ClipOf(PictureSize size)
{
    return size == PictureSize::Small ? Clip{10, 5, 9} : Clip{15, 30, 28};
}

// What the companion of the number without a movie is made from: it belongs to no movie of the folder.
const QByteArray kNoMovie = QByteArrayLiteral("This number has no movie.");

QString Encoder()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (program.isEmpty())
        throw GenerateError(QStringLiteral("cannot make the movies: gst-launch-1.0 is not installed "
                                           "(scripts/install-deps installs it)"));
    return program;
}

// The movie's own file name, with its number: what its test card shows.
QString Caption(int16_t number, const engine::MovieFile& movie)
{
    const QString file = QString::fromLatin1(movie.stem).section(u'\\', -1) + QString::fromLatin1(movie.extension);
    return QStringLiteral("%1  %2").arg(number).arg(file);
}

QStringList Pipeline(const QString& caption, QSize frame, const Clip& clip, const QString& output)
{
    return {QStringLiteral("videotestsrc"),
            QStringLiteral("num-buffers=%1").arg(clip.frames),
            QStringLiteral("pattern=smpte"),
            QStringLiteral("!"),
            QStringLiteral("video/x-raw,width=%1,height=%2,framerate=%3/1")
                .arg(frame.width())
                .arg(frame.height())
                .arg(clip.framesPerSecond),
            QStringLiteral("!"),
            QStringLiteral("textoverlay"),
            QStringLiteral("text=%1").arg(caption),
            QStringLiteral("font-desc=Sans Bold %1").arg(clip.fontPoints),
            QStringLiteral("valignment=center"),
            QStringLiteral("halignment=center"),
            QStringLiteral("shaded-background=true"),
            QStringLiteral("!"),
            QStringLiteral("jpegenc"),
            QStringLiteral("quality=70"),
            QStringLiteral("!"),
            QStringLiteral("avimux"),
            QStringLiteral("!"),
            QStringLiteral("filesink"),
            QStringLiteral("location=%1").arg(output)};
}

void WriteCompanion(const QString& path, const QByteArray& movie)
{
    const QByteArray companion = tvx::MovieCompanion(movie);
    if (companion.isEmpty())
        throw GenerateError(QStringLiteral("cannot make the companion %1").arg(path));
    WriteFileIfChanged(path, companion);
}

}  // namespace

QSize MovieFrameSize(PictureSize size, bool wide)
{
    const int height = size == PictureSize::Small ? 120 : 480;
    return {wide ? height * 3 / 2 : height * 4 / 3, height};
}

void WriteMovies(const QString& gameFolder, PictureSize size)
{
    struct Pending {
        QString movie;
        QString companion;
        QString part;
    };
    std::vector<Pending> pending;
    const Clip clip = ClipOf(size);
    // One encoder run makes every missing movie: starting it is most of the cost.
    QStringList arguments = {QStringLiteral("-q")};
    for (int16_t number = engine::kFirstMovie; number <= engine::kLastMovie; ++number) {
        const engine::MovieFile& movie = *engine::FindMovie(number);
        const QString companion = PathInside(gameFolder, QString::fromLatin1(movie.companion));
        if (!movie.stem) {
            if (!QFileInfo::exists(companion))
                WriteCompanion(companion, kNoMovie);
            continue;
        }
        const QString path =
            PathInside(gameFolder, QString::fromLatin1(movie.stem) + QString::fromLatin1(movie.extension));
        if (QFileInfo::exists(path) && QFileInfo::exists(companion))
            continue;
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            throw GenerateError(QStringLiteral("cannot create the folder %1").arg(folder));
        const QString part = path + QStringLiteral(".part");
        pending.push_back({path, companion, part});
        arguments << Pipeline(Caption(number, movie), MovieFrameSize(size, movie.wide), clip, part);
    }
    if (pending.empty())
        return;

    const auto discardParts = [&] {
        for (const Pending& movie : pending)
            QFile::remove(movie.part);
    };
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(Encoder(), arguments);
    const bool finished = encoder.waitForStarted() && encoder.waitForFinished(120000);
    if (!finished || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(encoder.readAll()).trimmed();
        encoder.kill();
        encoder.waitForFinished();
        discardParts();
        throw GenerateError(QStringLiteral("cannot encode %1 with gst-launch-1.0: %2")
                                .arg(pending.front().movie, output.isEmpty() ? encoder.errorString() : output));
    }

    for (const Pending& movie : pending) {
        QFile part(movie.part);
        if (!part.open(QIODevice::ReadOnly)) {
            discardParts();
            throw GenerateError(QStringLiteral("cannot read %1: %2").arg(movie.part, part.errorString()));
        }
        const QByteArray whole = part.readAll();
        part.close();
        try {
            WriteCompanion(movie.companion, whole);
        } catch (const GenerateError&) {
            discardParts();
            throw;
        }
        // Damaged before it takes its name, so the folder never holds a movie in the clear.
        const QByteArray companionPath = QFileInfo(movie.companion).absoluteFilePath().toLocal8Bit();
        const QByteArray partPath = QFileInfo(movie.part).absoluteFilePath().toLocal8Bit();
        const double damaged = tvx::blnCorruptMovie(companionPath.constData(), partPath.constData());
        if (damaged != 0 || (QFile::exists(movie.movie) && !QFile::remove(movie.movie)) ||
            !QFile::rename(movie.part, movie.movie)) {
            discardParts();
            throw GenerateError(QStringLiteral("cannot write %1").arg(movie.movie));
        }
    }
}

}  // namespace gamefolder
