/*
 * Checks ToolOutputs: paths registered through Add are handed to a program that writes their
 * parts, and afterwards the folder holds either finished files or nothing. It also checks that
 * FindProgram's error names the program and what it would have made. Add comes before Run, returns
 * the path the program must write, and has already made its folders by then. MoveIntoPlace or
 * Finish follows a successful Run.
 */
#include "tools/gamefolder/ExternalTool.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using gamefolder::GenerateError;
using gamefolder::ToolOutputs;

// Every file under `folder`, relative to it, sorted.
QStringList FilesUnder(const QString& folder)
{
    // Relative and sorted, so the list compares equal whatever order the directory walk yields.
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A shell script as the tool: it is given the two part names as $1 and $2.
TEST(GameFolderExternalTool, OnlyASuccessfulRunLeavesFilesAndThenOnlyFinishedOnes)
{
    struct Case {
        const char* what;
        const char* script;
        std::optional<std::string> error;  // what the error says; none for a run that succeeds
        QStringList left;                  // the files the folder holds afterwards
    };
    // The crash case kills the shell itself, so the error carries only the prefix. In the last
    // case a.txt is written in full and b.txt left empty, and a.txt is expected to remain.
    const Case cases[] = {
        {"both written", "printf one > \"$1\"; printf two > \"$2\"", std::nullopt, {"a.txt", "deep/b.txt"}},
        {"a failure with its output", "printf half > \"$1\"; echo broken; exit 3", "making a.txt failed: broken", {}},
        {"a crash without a word", "printf half > \"$1\"; kill -9 $$", "making a.txt failed: ", {}},
        {"a file the tool left empty", "printf one > \"$1\"; : > \"$2\"", "cannot write ", {"a.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir dir;
        ToolOutputs outputs;
        const QString a = outputs.Add(dir.filePath(QStringLiteral("a.txt")));
        const QString b = outputs.Add(dir.filePath(QStringLiteral("deep/b.txt")));
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("deep"))).isDir()) << "the folders are made first";
        try {
            // "sh" fills $0, so the paths a and b arrive as $1 and $2.
            outputs.Run(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"), QString::fromLatin1(c.script), QStringLiteral("sh"), a, b},
                        std::chrono::seconds{30}, QStringLiteral("making a.txt failed"));
            outputs.MoveIntoPlace();
            EXPECT_FALSE(c.error) << "no error";
        } catch (const GenerateError& error) {
            // ASSERT ends this case when a run that should have succeeded threw, showing the
            // message.
            ASSERT_TRUE(c.error) << error.what();
            EXPECT_NE(std::string(error.what()).find(*c.error), std::string::npos) << error.what();
        }
        // Checked whether the run threw or not.
        EXPECT_EQ(FilesUnder(dir.path()), c.left) << "no part is ever left behind";
        if (!c.error) {
            EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("a.txt"))), "one");
            EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("deep/b.txt"))), "two");
        }
    }
}

// Finish is given a check that throws on its first call. The test expects that error unchanged and
// every part gone, including any part the check never saw.
TEST(GameFolderExternalTool, AFailedFinishRemovesTheRemainingPartsAndPassesItsErrorOn)
{
    const QTemporaryDir dir;
    ToolOutputs outputs;
    const QString a = outputs.Add(dir.filePath(QStringLiteral("a.txt")));
    const QString b = outputs.Add(dir.filePath(QStringLiteral("b.txt")));
    outputs.Run(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("echo x > \"$1\"; echo x > \"$2\""), QStringLiteral("sh"), a, b},
                std::chrono::seconds{30}, QStringLiteral("making failed"));
    try {
        outputs.Finish(
            [](const ToolOutputs::File&) -> bool { throw GenerateError(QStringLiteral("cannot damage it")); });
        ADD_FAILURE() << "no error";
    } catch (const GenerateError& error) {
        EXPECT_STREQ(error.what(), "cannot damage it");
    }
    EXPECT_EQ(FilesUnder(dir.path()), QStringList());
}

TEST(GameFolderExternalTool, AMissingProgramIsNamedWithWhatItWouldHaveMade)
{
    try {
        gamefolder::FindProgram(QStringLiteral("no-such-encoder-here"), QStringLiteral("the music"));
        ADD_FAILURE() << "no error";
    } catch (const GenerateError& error) {
        // The message must hold the product, the program's name and the install script.
        EXPECT_STREQ(error.what(), "cannot make the music: no-such-encoder-here is not installed "
                                   "(scripts/install-deps installs it)");
    }
}

}  // namespace
