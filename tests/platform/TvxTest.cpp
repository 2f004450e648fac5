#include "platform/Tvx.h"

#include "platform/GamePaths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A movie-like file: a recognisable opening and a body past the damaged part.
QByteArray MovieBytes(char fill, int size = 700)
{
    QByteArray bytes = QByteArrayLiteral("RIFF\x10\x20\x00\x00" "AVI LIST");
    while (bytes.size() < size)
        bytes.append(static_cast<char>(fill + bytes.size() % 7));
    return bytes;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class Tvx : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Write(Movie(), whole_);
        Write(Companion(), tvx::MovieCompanion(whole_));
    }

    QString Movie() const { return dir_.filePath(QStringLiteral("movie.CRM")); }
    QString Companion() const { return dir_.filePath(QStringLiteral("movie.crc")); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    static double Fix(const QString& companion, const QString& movie)
    {
        return tvx::blnFixMovie(companion.toLocal8Bit().constData(), movie.toLocal8Bit().constData());
    }
    static double Corrupt(const QString& companion, const QString& movie)
    {
        return tvx::blnCorruptMovie(companion.toLocal8Bit().constData(), movie.toLocal8Bit().constData());
    }

    // Dates the file back, so that a later write shows in its time.
    static void Age(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    static QDateTime Modified(const QString& path) { return QFileInfo(path).lastModified(); }

    QTemporaryDir dir_;
    const QByteArray whole_ = MovieBytes('a');
};

TEST_F(Tvx, RepairAfterDamageGivesTheMovieBackByteForByteAndRepeatingEitherChangesNothing)
{
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    const QByteArray damaged = Read(Movie());
    EXPECT_EQ(damaged.size(), whole_.size());
    EXPECT_FALSE(damaged.startsWith("RIFF"));
    EXPECT_EQ(damaged.mid(tvx::kMovieOpeningLength), whole_.mid(tvx::kMovieOpeningLength));

    Age(Movie());
    EXPECT_EQ(Corrupt(Companion(), Movie()), 0) << "damaging a damaged movie";
    EXPECT_EQ(Read(Movie()), damaged);
    EXPECT_EQ(Modified(Movie()).date().year(), 2001) << "nothing is written";

    ASSERT_EQ(Fix(Companion(), Movie()), 0);
    EXPECT_EQ(Read(Movie()), whole_);

    Age(Movie());
    EXPECT_EQ(Fix(Companion(), Movie()), 0) << "repairing a whole movie";
    EXPECT_EQ(Read(Movie()), whole_);
    EXPECT_EQ(Modified(Movie()).date().year(), 2001) << "nothing is written";
}

// Movies lie in game folders with companions made by earlier builds: the checksum is plain SHA-256, whatever computes
// it, and it covers a movie longer than one read of it.
TEST_F(Tvx, ACompanionHoldsTheSha256OfTheWholeMovie)
{
    const QByteArray longMovie = MovieBytes('k', 200 * 1024 + 5);
    const QByteArray companion = tvx::MovieCompanion(longMovie);
    EXPECT_EQ(companion.mid(16, 32), QCryptographicHash::hash(longMovie, QCryptographicHash::Sha256));

    Write(Movie(), longMovie);
    Write(Companion(), companion);
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    ASSERT_EQ(Fix(Companion(), Movie()), 0);
    EXPECT_EQ(Read(Movie()), longMovie);
}

TEST_F(Tvx, PathsAreMatchedWhateverTheirCase)
{
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    EXPECT_EQ(Fix(Path("MOVIE.CRC"), Path("Movie.crm")), 0);
    EXPECT_EQ(Read(Movie()), whole_);
}

TEST_F(Tvx, MissingFilesAndEmptyPathsFailAndCreateNothing)
{
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    const QByteArray damaged = Read(Movie());
    struct Case {
        const char* what;
        QString companion;
        QString movie;
    };
    const Case cases[] = {
        {"no companion", Path("none.crc"), Movie()},
        {"no movie", Companion(), Path("none.CRM")},
        {"a folder for a movie", Companion(), dir_.path()},
        {"an empty companion path", QString(), Movie()},
        {"an empty movie path", Companion(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_NE(Fix(c.companion, c.movie), 0) << c.what;
        EXPECT_NE(Corrupt(c.companion, c.movie), 0) << c.what;
    }
    EXPECT_NE(tvx::blnFixMovie(nullptr, nullptr), 0);
    EXPECT_FALSE(QFile::exists(Path("none.crc")));
    EXPECT_FALSE(QFile::exists(Path("none.CRM")));
    EXPECT_EQ(Read(Movie()), damaged);
}

// The wrong companion, or a spoilt one, must never write into a movie: it would ruin it for good.
TEST_F(Tvx, AForeignOrSpoiltCompanionIsRefusedAndTheMovieLeftAlone)
{
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    const QByteArray damaged = Read(Movie());

    QByteArray spoilt = Read(Companion());
    spoilt[spoilt.size() - 1] = static_cast<char>(spoilt.back() ^ 0x55);
    struct Case {
        const char* what;
        QByteArray companion;
    };
    const Case cases[] = {
        {"another movie's of the same size", tvx::MovieCompanion(MovieBytes('k'))},
        {"another movie's of another size", tvx::MovieCompanion(MovieBytes('a', 900))},
        {"a changed byte in the kept opening", spoilt},
        {"cut short", Read(Companion()).left(30)},
        {"not a companion at all", QByteArrayLiteral("hello")},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        Write(Path("other.crc"), c.companion);
        EXPECT_NE(Fix(Path("other.crc"), Movie()), 0) << c.what;
        EXPECT_EQ(Read(Movie()), damaged) << c.what;
    }

    // Nor is a whole movie damaged with another's companion.
    ASSERT_EQ(Fix(Companion(), Movie()), 0);
    Write(Path("other.crc"), tvx::MovieCompanion(MovieBytes('k')));
    EXPECT_NE(Corrupt(Path("other.crc"), Movie()), 0);
    EXPECT_EQ(Read(Movie()), whole_);
}

TEST_F(Tvx, AFileShorterThanTheDamageIsDamagedWholeAndRepaired)
{
    const QByteArray tiny = QByteArrayLiteral("RIFF tiny");
    Write(Movie(), tiny);
    Write(Companion(), tvx::MovieCompanion(tiny));
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    EXPECT_NE(Read(Movie()), tiny);
    EXPECT_EQ(Read(Movie()).size(), tiny.size());
    ASSERT_EQ(Fix(Companion(), Movie()), 0);
    EXPECT_EQ(Read(Movie()), tiny);
}

}  // namespace

namespace {

// Saved games: the transforms work only on regular files directly in the game folder.
class SavedGameTransform : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previousFolder_ = vb::GameFolder();
        vb::SetGameFolder(dir_.path());
        Write(Save(), plain_);
    }
    void TearDown() override { vb::SetGameFolder(previousFolder_); }

    QString Save() const { return dir_.filePath(QStringLiteral("save1.tq")); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    static double Fix(const QString& path) { return tvx::blnFixSGame(path.toLocal8Bit().constData()); }
    static double Corrupt(const QString& path) { return tvx::blnCorruptSGame(path.toLocal8Bit().constData()); }

    QTemporaryDir dir_;
    QTemporaryDir elsewhere_;
    QString previousFolder_;
    const QByteArray plain_ = QByteArrayLiteral("@#A game\r\n1\r\n 5 \r\n-1 \r\nHeat Lab\r\n");
};

TEST_F(SavedGameTransform, RepairAfterDamageGivesTheTextBackAndRepeatingEitherChangesNothing)
{
    ASSERT_EQ(Corrupt(Save()), 0);
    const QByteArray damaged = Read(Save());
    EXPECT_FALSE(damaged.contains("Heat Lab"));
    EXPECT_FALSE(damaged.startsWith("@#"));

    EXPECT_EQ(Corrupt(Save()), 0) << "damaging a damaged file";
    EXPECT_EQ(Read(Save()), damaged);

    ASSERT_EQ(Fix(Save()), 0);
    EXPECT_EQ(Read(Save()), plain_);
    EXPECT_EQ(Fix(Save()), 0) << "repairing a plain file";
    EXPECT_EQ(Read(Save()), plain_);

    // Through the game's own form of the path.
    ASSERT_EQ(Corrupt(Save()), 0);
    EXPECT_EQ(tvx::blnFixSGame(tvx::LibraryPath(vb::AppPath() + QStringLiteral("SAVE1.TQ")).constData()), 0);
    EXPECT_EQ(Read(Save()), plain_);
}

// A saved game as every build has stored it: the mark "\x89TVXS\r\n\x1A", the plain length (32 bits, little-endian),
// the SHA-256 of the plain text, then the plain text XORed with the top byte of each step of the generator
// state = state * 1664525 + 1013904223 from 0x2F6B1D93.
QByteArray StoredByHand(const QByteArray& plain)
{
    QByteArray stored("\x89TVXS\r\n\x1A", 8);
    const quint32 length = static_cast<quint32>(plain.size());
    for (int shift = 0; shift < 32; shift += 8)
        stored.append(static_cast<char>((length >> shift) & 0xFF));
    stored += QCryptographicHash::hash(plain, QCryptographicHash::Sha256);
    quint32 state = 0x2F6B1D93u;
    for (const char byte : plain) {
        state = state * 1664525u + 1013904223u;
        stored.append(static_cast<char>(static_cast<unsigned char>(byte) ^ (state >> 24)));
    }
    return stored;
}

TEST_F(SavedGameTransform, SavesStoredByEarlierBuildsReadAndNewOnesAreStoredTheSameWay)
{
    QByteArray longText;
    while (longText.size() < 9000)
        longText += QByteArrayLiteral("@#A long game\r\n 12 \r\nHeat Lab\r\n");
    for (const QByteArray& plain : {plain_, longText}) {
        const QByteArray stored = StoredByHand(plain);
        Write(Save(), stored);
        QByteArray read;
        EXPECT_EQ(tvx::ReadSGame(tvx::LibraryPath(Save()).constData(), read), tvx::kOk);
        EXPECT_EQ(read, plain);
        QByteArray listed;
        EXPECT_EQ(tvx::SaveFolder(dir_.path()).Read(QStringLiteral("save1.tq"), listed), tvx::kOk);
        EXPECT_EQ(listed, plain) << plain.size() << " bytes, as a list reads it";
        EXPECT_EQ(Read(Save()), stored) << "reading writes nothing";

        ASSERT_EQ(Fix(Save()), 0);
        EXPECT_EQ(Read(Save()), plain);
        ASSERT_EQ(Corrupt(Save()), 0);
        EXPECT_EQ(Read(Save()), stored) << plain.size() << " bytes";
    }
}

TEST_F(SavedGameTransform, ADamagedFileThatDoesNotCheckOutIsLeftAlone)
{
    ASSERT_EQ(Corrupt(Save()), 0);
    QByteArray spoilt = Read(Save());
    spoilt[spoilt.size() - 3] = static_cast<char>(spoilt.at(spoilt.size() - 3) ^ 0x40);
    for (const QByteArray& bytes : {spoilt, spoilt.left(spoilt.size() - 1), spoilt.left(10)}) {
        Write(Save(), bytes);
        EXPECT_NE(Fix(Save()), 0);
        EXPECT_EQ(Read(Save()), bytes);
    }
}

TEST_F(SavedGameTransform, NothingButARegularFileOfTheGameFolderIsTouched)
{
    ASSERT_TRUE(QFile::link(Save(), Path("link.tq")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.tq")));
    // A pipe would keep a reader waiting for a writer that never comes.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.tq")).constData(), 0600), 0);
    const QString outside = QDir(elsewhere_.path()).filePath(QStringLiteral("save1.tq"));
    Write(outside, plain_);
    const QString cases[] = {Path("link.tq"), Path("folder.tq"), Path("pipe.tq"), Path("none.tq"), outside, QString()};
    for (const QString& path : cases) {
        EXPECT_NE(Corrupt(path), 0) << path.toStdString();
        EXPECT_NE(Fix(path), 0) << path.toStdString();
        QByteArray plain;
        EXPECT_EQ(tvx::ReadSGame(tvx::LibraryPath(path).constData(), plain), tvx::kNoSave) << path.toStdString();
    }
    EXPECT_NE(tvx::blnFixSGame(nullptr), 0);

    // A list reads the saves by their names in the folder it opened once: what its listing gave as a regular file,
    // and should something else lie there by now, neither a link is followed nor a folder or a pipe read.
    const tvx::SaveFolder folder(dir_.path());
    QByteArray plain;
    EXPECT_EQ(folder.Read(QStringLiteral("save1.tq"), plain), tvx::kOk);
    EXPECT_EQ(plain, plain_);
    const QString names[] = {QStringLiteral("link.tq"), QStringLiteral("folder.tq"), QStringLiteral("pipe.tq"),
                             QStringLiteral("none.tq"),
                             QStringLiteral("../") + QFileInfo(outside).dir().dirName() + QStringLiteral("/save1.tq"),
                             QStringLiteral(".."), QString()};
    for (const QString& name : names)
        EXPECT_EQ(folder.Read(name, plain), tvx::kNoSave) << name.toStdString();

    EXPECT_EQ(Read(Save()), plain_) << "not through the link";
    EXPECT_EQ(Read(outside), plain_);
    EXPECT_FALSE(QFile::exists(Path("none.tq")));
}

// The game writes saves of about a kilobyte and a half: a file of many megabytes is no save of the game's, and is
// refused as one whose content does not check out, without being read whole or written.
TEST_F(SavedGameTransform, AFileOfManyMegabytesIsRefusedAndLeftAlone)
{
    const QByteArray huge = "@#" + QByteArray(16 << 20, 'x') + "\r\n1\r\n";
    Write(Save(), huge);
    QByteArray plain;
    EXPECT_EQ(tvx::ReadSGame(tvx::LibraryPath(Save()).constData(), plain), tvx::kTooLarge);
    EXPECT_EQ(tvx::SaveFolder(dir_.path()).Read(QStringLiteral("save1.tq"), plain), tvx::kTooLarge);
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_EQ(Corrupt(Save()), tvx::kTooLarge);
    EXPECT_EQ(Fix(Save()), tvx::kTooLarge);
    EXPECT_EQ(Read(Save()), huge);
}

}  // namespace
