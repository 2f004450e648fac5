#include "platform/FolderListing.h"

#include <QByteArrayView>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vb {

namespace {

FolderEntry::Kind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FolderEntry::Kind::File;
    if (S_ISDIR(mode))
        return FolderEntry::Kind::Folder;
    if (S_ISLNK(mode))
        return FolderEntry::Kind::Link;
    return FolderEntry::Kind::Other;
}

// The kind the listing tells; a file system that does not tell it is asked for the entry itself.
FolderEntry::Kind KindOfEntry(DIR* folder, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return FolderEntry::Kind::File;
    case DT_DIR:
        return FolderEntry::Kind::Folder;
    case DT_LNK:
        return FolderEntry::Kind::Link;
    case DT_UNKNOWN: {
        struct stat status {};
        if (fstatat(dirfd(folder), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            return KindOfMode(status.st_mode);
        return FolderEntry::Kind::Other;
    }
    default:
        return FolderEntry::Kind::Other;
    }
}

}  // namespace

std::vector<FolderEntry> ListFolder(const QString& nativeFolder)
{
    std::vector<FolderEntry> entries;
    DIR* folder = opendir(QFile::encodeName(nativeFolder).constData());
    if (!folder)
        return entries;
    while (const dirent* entry = readdir(folder)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        // As QFile::decodeName decodes it, without first copying the name into a byte array of its own.
        entries.push_back({QString::fromLocal8Bit(QByteArrayView(name)), KindOfEntry(folder, *entry)});
    }
    closedir(folder);
    return entries;
}

}  // namespace vb
