/*
 * Reads, writes and inspects the files of saved-game tests, and clears a folder of saved games and
 * snapshots. StateOf pairs a file's bytes with its inode and its modification time in nanoseconds,
 * taken from POSIX stat. FileSizeLimit lowers RLIMIT_FSIZE for its lifetime and ignores SIGXFSZ,
 * so a write past the limit fails with an error instead of ending the process; the destructor
 * restores both.
 */
#include "tests/support/SavedGameFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

namespace tst {

QByteArray ReadBytes(const QString& nativePath)
{
    QFile file(nativePath);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& nativePath, const QByteArray& bytes)
{
    QFile file(nativePath);
    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for a fatal failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << nativePath.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void RemoveSavedGames(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.tq"), QStringLiteral("*.tmp")},
                                             QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        const QFileInfo entry(path);
        // A symbolic link to a folder is removed as a link, so the folder it points to is left
        // alone.
        if (entry.isDir() && !entry.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

FileState StateOf(const QString& nativePath)
{
    FileState state;
    state.bytes = ReadBytes(nativePath);
    struct stat status {};
    // When stat fails, inode and time stay zero, so two missing files give equal states.
    if (stat(QFile::encodeName(nativePath).constData(), &status) == 0) {
        state.inode = status.st_ino;
        // For example, 3 s and 5 ns give 3000000005.
        state.modifiedNanoseconds = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    }
    return state;
}

void PrintTo(const FileState& state, std::ostream* out)
{
    *out << state.bytes.size() << " bytes, inode " << state.inode << ", modified at " << state.modifiedNanoseconds
         << " ns";
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &old_);
    // The signal is ignored before the limit is lowered, so no write can exceed the limit while
    // the default handler is still set.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace tst
