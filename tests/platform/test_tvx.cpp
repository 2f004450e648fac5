/*
 * Tests tvx's damage and repair of a movie file. MovieCompanion builds companion bytes from a
 * movie. blnCorruptMovie changes the movie's opening kMovieOpeningLength bytes, checked against a
 * companion, and blnFixMovie restores them; both return 0 on success. Before each test the fixture
 * writes a 700-byte movie and its companion into a fresh temporary folder. The tests check
 * byte-for-byte repair, that repeating either call writes nothing, path matching in any case, and
 * failure on missing or empty paths. They also check refusal of a foreign or altered companion,
 * and files shorter than the damaged part.
 */
#include "platform/Tvx.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A movie-like file: a recognisable opening and a body past the damaged part.
QByteArray MovieBytes(char fill, int size = 700)
{
    // The 16-byte opening reads as a RIFF AVI header. After it each byte is fill + offset % 7, so
    // the body varies by position and the fills 'a' and 'k' give different movies of the same
    // size.
    QByteArray bytes = QByteArrayLiteral("RIFF\x10\x20\x00\x00" "AVI LIST");
    while (bytes.size() < size)
        bytes.append(static_cast<char>(fill + bytes.size() % 7));
    return bytes;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares unequal to
    // any movie with content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate makes a shorter companion written over a longer one leave none of the old tail
    // behind.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class Tvx : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Write(Movie(), whole_);
        // The companion is built from the undamaged movie, so every test starts from a whole movie
        // and its matching companion.
        Write(Companion(), tvx::MovieCompanion(whole_));
    }

    QString Movie() const { return dir_.filePath(QStringLiteral("movie.CRM")); }
    QString Companion() const { return dir_.filePath(QStringLiteral("movie.crc")); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    static double Fix(const QString& companion, const QString& movie)
    {
        // The tvx functions take C strings in the local 8-bit encoding; a result of 0 means
        // success.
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
        // Sets a fixed past modification time, so that any later write would move it to the
        // present; the tests then check that the year stayed.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    static QDateTime Modified(const QString& path) { return QFileInfo(path).lastModified(); }

    QTemporaryDir dir_;
    // whole_ is set when the fixture is constructed, so it is ready before SetUp writes it out.
    const QByteArray whole_ = MovieBytes('a');
};

TEST_F(Tvx, RepairAfterDamageGivesTheMovieBackByteForByteAndRepeatingEitherChangesNothing)
{
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    const QByteArray damaged = Read(Movie());
    EXPECT_EQ(damaged.size(), whole_.size());
    EXPECT_FALSE(damaged.startsWith("RIFF"));
    // Damage keeps the size and every byte after the opening; only the first kMovieOpeningLength
    // bytes change.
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

TEST_F(Tvx, PathsAreMatchedWhateverTheirCase)
{
    ASSERT_EQ(Corrupt(Companion(), Movie()), 0);
    // The files were written as movie.crc and movie.CRM, so this shows that names differing only
    // in letter case still find them.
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
    // The cases cover a missing companion, a missing movie, a folder given as the movie, and an
    // empty path for either file.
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
    // Null paths also fail.
    EXPECT_NE(tvx::blnFixMovie(nullptr, nullptr), 0);
    // Failing did not create the missing files, and the damaged movie was left as it was.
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
    // XOR with 0x55 always changes the byte; the case name places that byte within the kept
    // opening.
    spoilt[spoilt.size() - 1] = static_cast<char>(spoilt.back() ^ 0x55);
    struct Case {
        const char* what;
        QByteArray companion;
    };
    // The cases are a companion from another movie of the same size, one from a movie of another
    // size, the altered copy, the first 30 bytes only, arbitrary text, and nothing at all.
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
        // After each refused repair the movie still holds exactly its damaged bytes.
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
    // At 9 bytes the whole file lies within the damaged part: damage changes its bytes but not its
    // size, and repair restores it exactly.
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
