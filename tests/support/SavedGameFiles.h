#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

#include <cstdint>
#include <ostream>

// Files of the saved-game tests.
namespace tst {

// The whole file; empty when it cannot be read.
QByteArray ReadBytes(const QString& nativePath);
// Replaces the file with `bytes`; a failure fails the test.
void WriteBytes(const QString& nativePath, const QByteArray& bytes);
// Removes every saved game and snapshot of the folder, whatever kind of entry each is, so a test starts without.
void RemoveSavedGames(const QString& folder);

// What shows that a file was written: its bytes, and the inode and modification time that a rewrite in place or a
// replacement by renaming changes even when the bytes come back the same.
struct FileState {
    QByteArray bytes;
    uint64_t inode = 0;
    int64_t modifiedNanoseconds = 0;
    bool operator==(const FileState&) const = default;
};
FileState StateOf(const QString& nativePath);
void PrintTo(const FileState& state, std::ostream* out);

// Limits the size of any file this process writes, for as long as it lives; a write beyond it fails (the limit
// holds for root as well), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace tst
