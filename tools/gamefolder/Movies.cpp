/*
 * Writes a placeholder movie, with its companion file, for each number of the engine's movie table
 * whose movie or companion is missing. The loop builds one gst-launch-1.0 command line holding a
 * test-card pipeline for every such movie, each writing to a part file that ToolOutputs hands out.
 * After a single encoder run, Finish reads each part, writes the companion made from its bytes,
 * damages the part with tvx::blnCorruptMovie and renames it to the movie's path. companionOf
 * carries each movie's companion from the loop to that step.
 */
#include "tools/gamefolder/Movies.h"

#include "engine/ModMovies.h"
#include "platform/Tvx.h"
#include "tools/gamefolder/ExternalTool.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <map>

namespace gamefolder {

namespace {

// The frame count over the frame rate gives the movie's length: 30 frames at 15 per second last
// two seconds.
struct Clip {
    int framesPerSecond;
    int frames;
    int fontPoints;
};

Clip ClipOf(PictureSize size)
{
    // A small folder gets 5 frames at 10 per second, which is half a second, with a 9-point
    // caption.
    return size == PictureSize::Small ? Clip{10, 5, 9} : Clip{15, 30, 28};
}

// What the companion of the number without a movie is made from: it belongs to no movie of the folder.
const QByteArray kNoMovie = QByteArrayLiteral("This number has no movie.");

// The movie's own file name, with its number: what its test card shows.
QString Caption(int16_t number, const engine::MovieFile& movie)
{
    // section(u'\\', -1) keeps only the text after the last backslash, so a stem "a\b" with
    // extension ".avi" gives "b.avi".
    const QString file = QString::fromLatin1(movie.stem).section(u'\\', -1) + QString::fromLatin1(movie.extension);
    return QStringLiteral("%1  %2").arg(number).arg(file);
}

// Each call yields one self-contained chain that ends in its own filesink, so several chains can
// share one command line.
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
    // An empty companion counts as a failure, so no empty companion file is written.
    const QByteArray companion = tvx::MovieCompanion(movie);
    if (companion.isEmpty())
        throw GenerateError(QStringLiteral("cannot make the companion %1").arg(path));
    WriteFileIfChanged(path, companion);
}

}  // namespace

QSize MovieFrameSize(PictureSize size, bool wide)
{
    const int height = size == PictureSize::Small ? 120 : 480;
    // Game movies are 640 x 480, or 720 x 480 when wide; small ones are 160 x 120, or 180 x 120.
    return {wide ? height * 3 / 2 : height * 4 / 3, height};
}

void WriteMovies(const QString& gameFolder, PictureSize size)
{
    ToolOutputs movies;
    std::map<QString, QString> companionOf;  // by movie path
    const Clip clip = ClipOf(size);
    // One encoder run makes every missing movie: starting it is most of the cost.
    QStringList arguments = {QStringLiteral("-q")};
    for (int16_t number = engine::kFirstMovie; number <= engine::kLastMovie; ++number) {
        const engine::MovieFile& movie = *engine::FindMovie(number);
        const QString companion = PathInside(gameFolder, QString::fromLatin1(movie.companion));
        // A null stem marks the number without a movie. Its companion is written only when the
        // file is missing.
        if (!movie.stem) {
            if (!QFileInfo::exists(companion))
                WriteCompanion(companion, kNoMovie);
            continue;
        }
        const QString path =
            PathInside(gameFolder, QString::fromLatin1(movie.stem) + QString::fromLatin1(movie.extension));
        // If either file is missing, both are made again, so the companion always matches the
        // movie's bytes.
        if (QFileInfo::exists(path) && QFileInfo::exists(companion))
            continue;
        companionOf[path] = companion;
        arguments << Pipeline(Caption(number, movie), MovieFrameSize(size, movie.wide), clip, movies.Add(path));
    }
    // When nothing is missing, the encoder is never started.
    if (movies.IsEmpty())
        return;

    movies.Run(FindProgram(QStringLiteral("gst-launch-1.0"), QStringLiteral("the movies")), arguments,
               std::chrono::seconds{120},
               QStringLiteral("cannot encode %1 with gst-launch-1.0").arg(movies.FirstPath()));
    movies.Finish([&](const ToolOutputs::File& movie) {
        QFile part(movie.part);
        if (!part.open(QIODevice::ReadOnly))
            throw GenerateError(QStringLiteral("cannot read %1: %2").arg(movie.part, part.errorString()));
        const QByteArray whole = part.readAll();
        part.close();
        // Every path given to Add was entered in companionOf, so at() finds it.
        const QString& companion = companionOf.at(movie.path);
        WriteCompanion(companion, whole);
        // Damaged before it takes its name, so the folder never holds a movie in the clear.
        const QByteArray companionPath = QFileInfo(companion).absoluteFilePath().toLocal8Bit();
        const QByteArray partPath = QFileInfo(movie.part).absoluteFilePath().toLocal8Bit();
        const double damaged = tvx::blnCorruptMovie(companionPath.constData(), partPath.constData());
        // The part counts as finished only if the damage step returns 0, any old movie is removed
        // and the rename succeeds.
        return damaged == 0 && (!QFile::exists(movie.path) || QFile::remove(movie.path)) &&
               QFile::rename(movie.part, movie.path);
    });
}

}  // namespace gamefolder
