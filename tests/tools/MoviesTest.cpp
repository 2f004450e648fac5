/*
 * Checks the movie files WriteMovies puts into a game folder. Every movie numbered from
 * engine::kFirstMovie to engine::kLastMovie must lie beside its companion file, stored so that it
 * is not yet a RIFF file. Calling tvx::blnFixMovie with that companion must turn it into an AVI of
 * the expected frame size. Regeneration is checked by giving every file an old timestamp, deleting
 * single files, rerunning WriteMovies and comparing bytes and timestamps. A last test hides the
 * encoder from PATH and expects an error naming it and no files left behind.
 */
#include "engine/ModMovies.h"
#include "platform/Tvx.h"
#include "tools/gamefolder/FolderFiles.h"
#include "tools/gamefolder/Movies.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSize>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>

namespace {

using gamefolder::PictureSize;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An unreadable file comes back empty, so a missing file shows up as a failed comparison in
    // the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString MoviePath(const QTemporaryDir& dir, const engine::MovieFile& movie)
{
    // The table holds Latin-1 C strings with stem and extension apart. PathInside places the
    // joined game-style name inside the folder.
    return gamefolder::PathInside(dir.path(),
                                  QString::fromLatin1(movie.stem) + QString::fromLatin1(movie.extension));
}

QString CompanionPath(const QTemporaryDir& dir, const engine::MovieFile& movie)
{
    return gamefolder::PathInside(dir.path(), QString::fromLatin1(movie.companion));
}

double Fix(const QString& companion, const QString& movie)
{
    // The platform call takes C strings, so both paths go through the local 8-bit encoding. The
    // tests take a return of 0 as a successful repair.
    return tvx::blnFixMovie(companion.toLocal8Bit().constData(), movie.toLocal8Bit().constData());
}

// The frame size an AVI file's main header gives.
QSize AviFrameSize(const QByteArray& avi)
{
    // The offsets follow the RIFF AVI layout. "avih" sits at 0x18 when the header list comes
    // first, and its main header starts at 0x20. Width and height are the ninth and tenth 32-bit
    // words, at 0x40 and 0x44, so at least 0x48 bytes must be present. Any other file yields an
    // empty QSize, which then fails the size comparison.
    if (avi.size() < 0x48 || !avi.startsWith("RIFF") || avi.mid(8, 4) != "AVI " || avi.mid(0x18, 4) != "avih")
        return {};
    const auto* data = reinterpret_cast<const uchar*>(avi.constData());
    return {static_cast<int>(qFromLittleEndian<quint32>(data + 0x40)),
            static_cast<int>(qFromLittleEndian<quint32>(data + 0x44))};
}

// A fixed time in the past: a file that still carries it after regeneration was not rewritten.
const QDateTime kLongAgo(QDate(2001, 1, 1), QTime(12, 0));

void Age(const QString& path)
{
    QFile file(path);
    // An ASSERT inside a void helper leaves only the helper, so the failure is reported but the
    // calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
}

bool Untouched(const QString& path)
{
    return QFileInfo(path).lastModified() == kLongAgo;
}

TEST(GameFolderMovies, EveryMovieOfTheTableLiesDamagedBesideItsCompanionAndRepairsToAClipOfItsOwn)
{
    const QTemporaryDir dir;
    gamefolder::WriteMovies(dir.path(), PictureSize::Small);

    std::set<QByteArray> clips;
    for (int16_t number = engine::kFirstMovie; number <= engine::kLastMovie; ++number) {
        SCOPED_TRACE(number);
        const engine::MovieFile& movie = *engine::FindMovie(number);
        EXPECT_TRUE(QFileInfo(CompanionPath(dir, movie)).isFile());
        // An entry without a stem has only a companion file, so there is no movie to repair.
        if (!movie.stem)
            continue;
        const QString path = MoviePath(dir, movie);
        ASSERT_TRUE(QFileInfo(path).isFile());
        // The stored file must not already be playable; only the repair may make it a RIFF file.
        EXPECT_FALSE(ReadAll(path).startsWith("RIFF")) << "stored damaged";
        ASSERT_EQ(Fix(CompanionPath(dir, movie), path), 0);
        const QByteArray repaired = ReadAll(path);
        EXPECT_EQ(AviFrameSize(repaired), gamefolder::MovieFrameSize(PictureSize::Small, movie.wide));
        // Equal clips collapse in the set, so the count below shows that the repaired clips all
        // differ.
        clips.insert(repaired);
    }
    EXPECT_EQ(clips.size(), 24u) << "each movie is a clip of its own";

    // The elevator rides ship only as ".CRA": a ".CRM" would be played without repair.
    const QStringList files = QDir(dir.filePath(QStringLiteral("movies"))).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 24) << files.join(u' ').toStdString();
    for (const QString& file : files)
        EXPECT_FALSE(file.startsWith(QStringLiteral("elev")) && file.endsWith(QStringLiteral(".CRM")))
            << file.toStdString();
}

TEST(GameFolderMovies, RegeneratingMakesOnlyWhatIsMissingAndLeavesAPlayedMovieRepaired)
{
    const QTemporaryDir dir;
    gamefolder::WriteMovies(dir.path(), PictureSize::Small);
    const engine::MovieFile& played = *engine::FindMovie(5);
    const engine::MovieFile& lost = *engine::FindMovie(11);
    const engine::MovieFile& lostCompanion = *engine::FindMovie(6);
    // One movie is repaired before regenerating, to show that WriteMovies does not overwrite a
    // movie the game has already repaired in place.
    ASSERT_EQ(Fix(CompanionPath(dir, played), MoviePath(dir, played)), 0);
    const QByteArray repaired = ReadAll(MoviePath(dir, played));
    for (int16_t number = engine::kFirstMovie; number <= engine::kLastMovie; ++number) {
        const engine::MovieFile& movie = *engine::FindMovie(number);
        Age(CompanionPath(dir, movie));
        if (movie.stem)
            Age(MoviePath(dir, movie));
    }
    // Movie 11 loses its movie file and movie 6 loses its companion, so both halves of a pair are
    // tested going missing.
    ASSERT_TRUE(QFile::remove(MoviePath(dir, lost)));
    ASSERT_TRUE(QFile::remove(CompanionPath(dir, lostCompanion)));

    gamefolder::WriteMovies(dir.path(), PictureSize::Small);

    EXPECT_EQ(ReadAll(MoviePath(dir, played)), repaired);
    for (const engine::MovieFile* remade : {&lost, &lostCompanion}) {
        SCOPED_TRACE(remade->stem);
        EXPECT_FALSE(ReadAll(MoviePath(dir, *remade)).startsWith("RIFF"));
        // A remade file must still pair with its companion, even when only one of the two was
        // deleted.
        EXPECT_EQ(Fix(CompanionPath(dir, *remade), MoviePath(dir, *remade)), 0) << "a matching pair";
    }
    for (int16_t number = engine::kFirstMovie; number <= engine::kLastMovie; ++number) {
        const engine::MovieFile& movie = *engine::FindMovie(number);
        if (&movie == &lost || &movie == &lostCompanion)
            continue;
        EXPECT_TRUE(Untouched(CompanionPath(dir, movie))) << number;
        if (movie.stem) {
            EXPECT_TRUE(Untouched(MoviePath(dir, movie))) << number;
        }
    }
    // The movies folder must hold no leftover .part file once the run ends.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("movies"))).entryList({QStringLiteral("*.part")}).isEmpty());
}

TEST(GameFolderMovies, WithoutTheEncoderTheRunFailsSayingWhatToInstallAndLeavesNoMovie)
{
    const QByteArray path = qgetenv("PATH");
    // The guard puts PATH back even when an assertion ends the test early, so later tests still
    // find their tools.
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    const QTemporaryDir dir;
    try {
        gamefolder::WriteMovies(dir.path(), PictureSize::Small);
        // Reaching this line means WriteMovies returned although the encoder could not be found.
        ADD_FAILURE() << "no error";
    } catch (const gamefolder::GenerateError& error) {
        EXPECT_NE(std::string(error.what()).find("gst-launch-1.0"), std::string::npos) << error.what();
    }
    // A failed run must leave no partial movie in the folder.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("movies"))).entryList(QDir::Files).isEmpty());
}

}  // namespace
