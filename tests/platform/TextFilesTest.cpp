/*
 * Checks the plain-text file layer the game uses for saves and settings. Parsing and formatting
 * are tested as plain functions: malformed numeric text must raise type mismatch, out-of-range
 * text must raise overflow, and numbers print with the game's blanks. The TextFiles fixture writes
 * raw bytes into its own temporary folder and lists that folder. This lets TextFileReader,
 * TextFileWriter and TemporaryCopy be judged by the exact bytes and entries they leave. A writer
 * gathers its lines and puts them on disk through Commit, which replaces the target with a regular
 * file, keeps its permissions and removes only that target's own leftovers.
 */
#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include <sys/stat.h>

namespace {

using vb::kFileNotFound;
using vb::kInputPastEndOfFile;
using vb::kOverflow;
using vb::kPathFileAccessError;
using vb::kPathNotFound;
using vb::kPermissionDenied;
using vb::kTypeMismatch;

// Builds a matcher for a callable that must throw VbError carrying the given number. No throw, or
// a throw of another type, fails the match.
auto Raises(int32_t number)
{
    return testing::Throws<vb::VbError>(testing::Property(&vb::VbError::number, number));
}

// A parsed value, or the error number the parse raises.
struct Outcome {
    qint64 value = 0;
    // Zero means the parse must succeed and return value. Any other number is the VbError the
    // parse must raise, and value is then ignored.
    int32_t error = 0;
};

// The value is set to 0 only to fill the field, because ExpectOutcome never reads it when error is
// set.
Outcome Error(int32_t number)
{
    return {0, number};
}

template <class Parse>
void ExpectOutcome(Parse parse, const Outcome& outcome)
{
    // With no error, the parse is called once and its result compared. Otherwise the callable
    // itself is handed to Raises, so the throw happens inside the matcher and does not escape the
    // test.
    if (outcome.error == 0)
        EXPECT_EQ(parse(), outcome.value);
    else
        EXPECT_THAT(parse, Raises(outcome.error));
}

// Holds one text with its outcome under ParseInteger and under ParseLong. The cases show that
// Integer accepts -32768 but not 40000 or -32769, and Long accepts -2147483648 but not 2147483648.
struct ParseCase {
    const char* text;
    Outcome asInteger;
    Outcome asLong;
};

TEST(TextParsing, NumbersAreCheckedNotWrapped)
{
    const ParseCase cases[] = {
        {" 5 ", {5}, {5}},
        {"-1", {-1}, {-1}},
        {"+7", {7}, {7}},
        {"\t12\t", {12}, {12}},
        {" -32768 ", {-32768}, {-32768}},
        {"", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"   ", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"x", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"5x", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"1 2", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"- 5", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"-", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"+-5", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"1.5", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"1e3", Error(kTypeMismatch), Error(kTypeMismatch)},
        // A digit of another script is still not one of the game's digits.
        {"\xd9\xa3", Error(kTypeMismatch), Error(kTypeMismatch)},
        // A malformed line is a mismatch even when its digits alone would overflow.
        {"99999999999999999999x", Error(kTypeMismatch), Error(kTypeMismatch)},
        {"40000", Error(kOverflow), {40000}},
        {"-32769", Error(kOverflow), {-32769}},
        {"-2147483648", Error(kOverflow), {-2147483648LL}},
        {"2147483648", Error(kOverflow), Error(kOverflow)},
        // 2^32 + 5 and 2^64 + 5 come out as 5 if the digits are gathered in a type that wraps.
        {"4294967301", Error(kOverflow), Error(kOverflow)},
        {"18446744073709551621", Error(kOverflow), Error(kOverflow)},
        {"123456789012345678901234567890", Error(kOverflow), Error(kOverflow)},
        {"-123456789012345678901234567890", Error(kOverflow), Error(kOverflow)},
    };
    for (const auto& c : cases) {
        // The text is built from UTF-8, so a non-ASCII case reaches the parsers as characters
        // rather than as separate Latin-1 bytes.
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        ExpectOutcome([&] { return vb::ParseInteger(text); }, c.asInteger);
        ExpectOutcome([&] { return vb::ParseLong(text); }, c.asLong);
    }
}

TEST(TextParsing, OnlyTheExactLineOneIsTrue)
{
    EXPECT_TRUE(vb::ParseFlag(QStringLiteral("1")));
    // Blanks, a leading zero, a sign or a word each make the line false. None of these cases may
    // raise, or the check itself would fail.
    for (const char* line : {"0", "", " 1", "1 ", "-1", "01", "true", "True"})
        EXPECT_FALSE(vb::ParseFlag(QString::fromLatin1(line))) << '"' << line << '"';
}

TEST(TextFormatting, NumbersHaveTheGamesBlanks)
{
    // Non-negative numbers get a blank where a minus would go, and every number gets a trailing
    // blank. For example, 5 becomes " 5 " and -1 becomes "-1 ".
    const std::pair<qint64, const char*> cases[] = {
        {5, " 5 "}, {-1, "-1 "}, {0, " 0 "}, {40000, " 40000 "}, {-2147483648LL, "-2147483648 "},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(vb::FormatNumber(value), QLatin1String(text)) << value;
    // Flags are written bare as "1" and "0", which fits ParseFlag's rule that only the exact line
    // "1" is true.
    EXPECT_EQ(vb::FormatFlag(true), QLatin1String("1"));
    EXPECT_EQ(vb::FormatFlag(false), QLatin1String("0"));
}

// Every test gets a fresh QTemporaryDir that is removed with the fixture, so Listing() sees only
// what that test created.
class TextFiles : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Writes the bytes with no newline translation and returns the full path. The file closes when
    // QFile leaves scope, before any reader opens it.
    QString WriteRaw(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray ReadRaw(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Hidden entries are listed, so dot-named temporary files show up. Pipes and other system
    // entries are not listed, because QDir::System is not requested. Sorting by name keeps the
    // comparisons stable.
    QStringList Listing() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir_;
};

TEST_F(TextFiles, LinesEndWithCrLfOrLfOrCr)
{
    // CR LF, LF alone and CR alone each end a line. A last line with no ending still counts, and
    // an empty file has no lines at all. In "a\r\r\n", CR ends "a" and then CR LF ends one empty
    // line.
    const std::pair<QByteArray, std::vector<QString>> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        // LF then CR is two line ends, not one turned round.
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes.toStdString()));
        vb::TextFileReader reader(WriteRaw(QStringLiteral("lines.txt"), bytes));
        std::vector<QString> lines;
        // Lines are read until Eof rather than by count, so a final line ending must not add an
        // extra empty line: "a\r\n\r\n" gives two lines, not three.
        while (!reader.Eof())
            lines.push_back(reader.LineInput());
        EXPECT_EQ(lines, expected);
        // One more LineInput after Eof must raise input past end of file rather than return an
        // empty string.
        EXPECT_THAT([&] { reader.LineInput(); }, Raises(kInputPastEndOfFile));
    }
}

TEST_F(TextFiles, OpeningFailuresNameTheirCause)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    EXPECT_THAT([&] { vb::TextFileReader(PathOf(QStringLiteral("missing.txt"))); }, Raises(kFileNotFound));
    // A folder is reported as a path/file access error, distinct from the not-found error of a
    // missing file.
    EXPECT_THAT([&] { vb::TextFileReader(PathOf(QStringLiteral("folder"))); }, Raises(kPathFileAccessError));
    // A pipe is refused, not waited on for a writer that never comes.
    ASSERT_EQ(mkfifo(QFile::encodeName(PathOf(QStringLiteral("pipe.txt"))).constData(), 0600), 0);
    EXPECT_THAT([&] { vb::TextFileReader(PathOf(QStringLiteral("pipe.txt"))); }, Raises(kPathFileAccessError));
}

TEST_F(TextFiles, EveryByteSurvivesReadAndWrite)
{
    QByteArray line;
    // Every byte value except CR and LF goes into one line, so the reader and writer must carry
    // bytes one to one, with no encoding that drops or merges any.
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            line += static_cast<char>(byte);
    }
    vb::TextFileReader reader(WriteRaw(QStringLiteral("bytes.txt"), line + "\r\n"));
    vb::TextFileWriter writer;
    writer.PrintLine(reader.LineInput());
    // Bytes() shows the writer's gathered output without any Commit, and the line ending the
    // writer adds is CR LF.
    EXPECT_EQ(writer.Bytes(), line + "\r\n");
}

TEST_F(TextFiles, ReplacingWriteLeavesExactlyTheNewLines)
{
    // The old content is longer than the new, so any tail left from it would show in the raw
    // bytes.
    const QString path = WriteRaw(QStringLiteral("save.txt"), "an older and much longer content\r\n1\r\n2\r\n3\r\n");
    vb::TextFileWriter writer;
    writer.PrintNumber(5);
    writer.PrintNumber(-1);
    writer.PrintFlag(true);
    writer.PrintFlag(false);
    writer.PrintNumber(40000);
    writer.PrintLine(QStringLiteral("crater"));
    writer.Commit(path);

    EXPECT_EQ(ReadRaw(path), QByteArray(" 5 \r\n-1 \r\n1\r\n0\r\n 40000 \r\ncrater\r\n"));
    // Only the target remains, so the replacing write leaves no temporary file behind.
    EXPECT_EQ(Listing(), QStringList{QStringLiteral("save.txt")});

    vb::TextFileReader reader(path);
    EXPECT_EQ(reader.ReadInteger(), 5);
    EXPECT_EQ(reader.ReadLong(), -1);
    EXPECT_TRUE(reader.ReadFlag());
    EXPECT_FALSE(reader.ReadFlag());
    // The fifth line holds 40000, which is too large for ReadInteger. The failed read still
    // consumes that line, because the next read meets "crater" and raises type mismatch instead of
    // reading 40000 as a Long.
    EXPECT_THAT([&] { reader.ReadInteger(); }, Raises(kOverflow));
    EXPECT_THAT([&] { reader.ReadLong(); }, Raises(kTypeMismatch));
    // Six lines were written and six read, so the reader is at its end.
    EXPECT_TRUE(reader.Eof());
}

TEST_F(TextFiles, AReplacingWriteClearsItsOwnLeftoversAndNoFileOfThePlayers)
{
    const QString path = WriteRaw(QStringLiteral("settings.ini"), "old\r\n");
    // What a write of settings.ini cut short (the process killed) leaves: its hidden temporary files.
    const QStringList leftovers = {QStringLiteral(".settings.ini.tessarine-unfinished-AbCdE1"),
                                   QStringLiteral(".settings.ini.tessarine-unfinished-qWeRtY")};
    // A player's files, of names a person gives them, and the temporary files of other targets.
    const QStringList players = {QStringLiteral("settings.ini.backup"), QStringLiteral("settings.ini.before"),
                                 QStringLiteral("settings.ini.AbCdEf"), QStringLiteral("settings.ini.bak"),
                                 QStringLiteral("save1.tq.backup"),     QStringLiteral(".settings.ini.swp"),
                                 QStringLiteral(".other.ini.tessarine-unfinished-AbCdEf")};
    // Leftovers and players' files get the same content, so any file wrongly overwritten or
    // removed shows up.
    for (const QString& name : leftovers + players)
        WriteRaw(name, "kept\r\n");
    // The program leaves only regular files: a pipe of a leftover's name is somebody else's.
    const QString pipe = QStringLiteral(".settings.ini.tessarine-unfinished-Pipe01");
    // A pipe carrying a leftover's name must stay, because only regular files of that pattern
    // count as the writer's own.
    ASSERT_EQ(mkfifo(QFile::encodeName(PathOf(pipe)).constData(), 0600), 0);

    vb::TextFileWriter writer;
    writer.PrintFlag(true);
    writer.Commit(path);

    // The expected listing is the players' files plus the target. Both leftovers are gone, and the
    // pipe is not listed at all.
    QStringList expected = players;
    expected << QStringLiteral("settings.ini");
    expected.sort();
    EXPECT_EQ(Listing(), expected) << "only the target's own leftovers go";
    // Listing() leaves pipes out, so the pipe's survival is checked by its name.
    EXPECT_TRUE(QFileInfo::exists(PathOf(pipe))) << "the pipe is gone";
    EXPECT_EQ(ReadRaw(path), QByteArray("1\r\n"));
    for (const QString& name : players)
        EXPECT_EQ(ReadRaw(PathOf(name)), QByteArray("kept\r\n")) << name.toStdString();
}

TEST_F(TextFiles, AReplacingWriteNeverWritesThroughALink)
{
    QTemporaryDir elsewhere;
    const QString document = elsewhere.filePath(QStringLiteral("letter.txt"));
    QFile letter(document);
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("Dear diary\r\n");
    letter.close();
    const struct {
        const char* what;
        QString leadsTo;
    } cases[] = {
        {"a link to a player's document", document},
        {"a dangling link out of the folder", elsewhere.filePath(QStringLiteral("nothing.ini"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = PathOf(QStringLiteral("settings.ini"));
        // Removes the file the previous case committed, so that link() can create the symlink
        // under the target's name.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(c.leadsTo, path));

        vb::TextFileWriter writer;
        writer.PrintFlag(true);
        // Commit must replace the link itself with a regular file rather than open it. That way
        // neither the linked document nor the dangling link's destination is written.
        writer.Commit(path);

        const QFileInfo written(path);
        EXPECT_TRUE(written.isFile() && !written.isSymLink()) << "a regular file in the folder";
        EXPECT_EQ(ReadRaw(path), QByteArray("1\r\n"));
        EXPECT_EQ(Listing(), QStringList{QStringLiteral("settings.ini")});
    }
    EXPECT_EQ(ReadRaw(document), QByteArray("Dear diary\r\n"));
    // The outside folder still holds only the unchanged letter, so the dangling link's destination
    // was never created.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("letter.txt")});
}

TEST_F(TextFiles, AReplacedFileKeepsItsPermissionsAndANewOneIsReadableByOthers)
{
    const QString old = WriteRaw(QStringLiteral("save1.tq"), "old\r\n");
    // Owner read/write plus group read, with no bits for others. A file created fresh under umask
    // 022 would not get this mode, so finding it afterwards shows the old permissions were carried
    // over.
    const QFileDevice::Permissions chosen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(old, chosen));
    const QString fresh = PathOf(QStringLiteral("settings.ini"));
    // Umask 022 lets a newly created file be read by others. The guard restores the caller's mask
    // when the test returns, including an early return from an assertion.
    const mode_t mask = umask(022);
    const auto restore = qScopeGuard([&] { umask(mask); });

    vb::TextFileWriter writer;
    writer.PrintLine(QStringLiteral("new"));
    // One writer commits twice: once over the existing file and once to a name that does not exist
    // yet.
    writer.Commit(old);
    writer.Commit(fresh);

    EXPECT_EQ(QFile::permissions(old), chosen);
    // A file newly created in the folder must get the mode an ordinary create gives, including
    // read for others.
    EXPECT_TRUE(QFile::permissions(fresh) & QFileDevice::ReadOther) << "not a private temporary file's mode";
}

TEST_F(TextFiles, ACopyOfALinkHoldsWhatTheLinkLeadsToBesideTheProgramsFilesAndGoesWithIt)
{
    QTemporaryDir elsewhere;
    const QString document = elsewhere.filePath(QStringLiteral("movie.avi"));
    QFile original(document);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    // 3 << 20 is 3,145,728 bytes. With "end" appended, a copy that stops one chunk early loses a
    // tail that is easy to recognise.
    const QByteArray bytes = QByteArray(3 << 20, 'm') + "end";  // more than one read's worth
    original.write(bytes);
    original.close();
    // logo.CRM is a symlink into the other folder, and the copy must hold the document's bytes
    // rather than a link.
    ASSERT_TRUE(QFile::link(document, PathOf(QStringLiteral("logo.CRM"))));

    QString copied;
    {
        vb::TemporaryCopy copy(PathOf(QStringLiteral("logo.CRM")), dir_.path());
        copied = copy.Path();
        ASSERT_FALSE(copied.isEmpty());
        EXPECT_EQ(QFileInfo(copied).absolutePath(), dir_.path());
        EXPECT_TRUE(vb::IsTemporaryFileName(QFileInfo(copied).fileName())) << copied.toStdString();
        EXPECT_TRUE(QFileInfo(copied).isFile() && !QFileInfo(copied).isSymLink());
        EXPECT_EQ(ReadRaw(copied), bytes);

        // A move hands over ownership: the moved-from object's Path() is empty, and the file stays
        // until the new object is destroyed at the end of the block.
        vb::TemporaryCopy moved = std::move(copy);
        EXPECT_TRUE(copy.Path().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(copied)) << "a moved copy stays";
    }
    // Both objects have been destroyed by now; the file is gone, only the link remains in the
    // folder, and the linked document is untouched.
    EXPECT_FALSE(QFileInfo::exists(copied));
    EXPECT_EQ(Listing(), QStringList{QStringLiteral("logo.CRM")});
    EXPECT_EQ(ReadRaw(document), bytes);
}

TEST_F(TextFiles, ACopyThatCannotBeMadeIsEmptyAndLeavesNothing)
{
    WriteRaw(QStringLiteral("logo.CRM"), "movie");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("nothing")), PathOf(QStringLiteral("dangling.CRM"))));
    const struct {
        const char* what;
        QString source;
        QString folder;
    } cases[] = {
        {"a missing source", PathOf(QStringLiteral("missing.CRM")), dir_.path()},
        {"a link leading nowhere", PathOf(QStringLiteral("dangling.CRM")), dir_.path()},
        {"a folder as the source", PathOf(QStringLiteral("folder")), dir_.path()},
        {"a missing folder for the copy", PathOf(QStringLiteral("logo.CRM")), PathOf(QStringLiteral("nofolder"))},
    };
    const QStringList before = Listing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Failure is reported through an empty Path() rather than an exception, and no partial
        // file may be left in the folder.
        const vb::TemporaryCopy copy(c.source, c.folder);
        EXPECT_TRUE(copy.Path().isEmpty());
        EXPECT_EQ(Listing(), before);
    }
}

struct FailedCommit {
    const char* what;
    QString target;
    int32_t error;
};

TEST_F(TextFiles, FailedReplaceKeepsTheOldFileAndLeavesNothingBehind)
{
    // None of these depends on file permissions, so they fail the same way for root.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("save.txt/inside")));
    // The longest name a folder entry can have: a temporary file beside it needs a longer one.
    const QString longName = QString(255, QLatin1Char('s'));
    const QString oldFile = WriteRaw(longName, "old\r\n");
    ASSERT_EQ(ReadRaw(oldFile), QByteArray("old\r\n"));

    const FailedCommit cases[] = {
        {"missing folder", PathOf(QStringLiteral("nofolder/save.txt")), kPathNotFound},
        {"target is a folder", PathOf(QStringLiteral("save.txt")), kPathFileAccessError},
        {"no room for a temporary name", oldFile, kPathFileAccessError},
    };
    const QStringList before = Listing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vb::TextFileWriter writer;
        writer.PrintLine(QStringLiteral("new"));
        // Each failing Commit raises its own number and leaves the listing exactly as it was, with
        // no temporary file.
        EXPECT_THAT([&] { writer.Commit(c.target); }, Raises(c.error));
        EXPECT_EQ(Listing(), before);
    }
    EXPECT_EQ(ReadRaw(oldFile), QByteArray("old\r\n"));
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("save.txt/inside"))).isDir());
}

TEST_F(TextFiles, WhatPermissionsForbidIsPermissionDenied)
{
    const QString path = WriteRaw(QStringLiteral("settings.ini"), "old\r\n");
    const QFileDevice::Permissions folderPermissions = QFile::permissions(dir_.path());
    // Restores the folder's mode when the test ends, so the temporary folder can still be removed
    // after it is made read-only below.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(dir_.path(), folderPermissions); });
    // The file gets no permissions at all. If it still opens, the process is not bound by
    // permissions and no denial can be shown, so the test is skipped.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "file permissions do not bind this user";

    // Braces make this construct a temporary reader. With parentheses, the line would declare a
    // local variable named path instead.
    EXPECT_THAT([&] { vb::TextFileReader{path}; }, Raises(kPermissionDenied));

    vb::TextFileWriter writer;
    writer.PrintLine(QStringLiteral("new"));
    // The file is read-only but its folder is writable, and Commit must still raise permission
    // denied.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_THAT([&] { writer.Commit(path); }, Raises(kPermissionDenied)) << "read-only file";
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The folder now has owner read and search but no write, so nothing can be created in it even
    // though the target itself is writable.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_THAT([&] { writer.Commit(path); }, Raises(kPermissionDenied)) << "read-only folder";

    // Neither refusal changed the old content or left any entry behind.
    EXPECT_EQ(ReadRaw(path), QByteArray("old\r\n"));
    EXPECT_EQ(Listing(), QStringList{QStringLiteral("settings.ini")});
}

}  // namespace
