#pragma once

#include <QString>

#include <vector>

// The entries of a folder as the system lists them. QDir makes a file-information object for each entry and, by
// default, sorts them; a folder of many saved games is listed several times each time the load dialog opens, so
// the game lists with this instead where it needs only names and kinds.
namespace vb {

struct FolderEntry {
    enum class Kind { File, Folder, Link, Other };  // a link is not followed
    QString name;
    Kind kind = Kind::Other;
};

// The entries of a native folder without "." and "..", in the order the system gives them; empty when the folder
// cannot be read.
std::vector<FolderEntry> ListFolder(const QString& nativeFolder);

}  // namespace vb
