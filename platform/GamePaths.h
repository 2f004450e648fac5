#pragma once

#include "platform/VbError.h"

#include <QString>

// Paths into the game folder. The game writes them as the original did, with backslashes and in whatever
// case the original happened to use ("location\crater.txt", "hallo\firsto5a.CRJ"); this is the one place
// that turns them into native paths.
namespace vb {

// The folder the game reads and writes, as a native path. Until it is set, the folder of the executable.
void SetGameFolder(const QString& nativeDir);
QString GameFolder();

// The game folder followed by "/": the prefix the game puts before every path into its folder.
QString AppPath();

// The native path of a game path. A path that starts with AppPath() keeps that prefix verbatim; any other
// relative path is taken inside the game folder. Below that, "\" and "/" both separate components, and a
// component that does not exist as written is matched case-insensitively in its folder (the first match in
// code-unit order when several do). A component that matches nothing is kept as written, so the result
// also names a file that is about to be created. Nothing is ever created here.
QString ResolveGamePath(const QString& gamePath);

// Whether a new file can be made in the game folder, which the game needs for its settings and saved games.
// It is tried, not read off the permissions: neither a read-only mount nor the superuser shows in those.
bool GameFolderIsWritable();

// Clears from the game folder what a process cut short left there: the program's temporary files (TextFiles.h) and
// the probe of GameFolderIsWritable (".write-test-" and the six letters its template gives). Only regular files
// whose whole name has one of those two forms go: a folder, link, pipe, socket or device of such a name stays, and so
// does every entry of any other name.
void RemoveLeftovers();

// The original's existence test: true for an existing file, false for a folder or nothing.
bool FileExists(const QString& gamePath);

// Whether the game path names a symbolic link, which may lead anywhere, out of the game folder or into a file of
// the player's: the game writes nothing through one.
bool IsLink(const QString& gamePath);

// Whether the game path names a regular file itself: not a link to one, nor a folder, a pipe or a device.
bool IsRegularFile(const QString& gamePath);

// Removes the file the game path names, or a link of that name (never what it leads to); anything else of that name,
// a folder or a pipe, stays. False when there is such a file or link and it could not be removed.
bool RemoveFile(const QString& gamePath);

// The error with the native path of the game file it concerns after its description, so that its report tells the
// player which file to look at: "Error 481: Invalid picture (/home/player/tessarine/backdrop.CRJ)".
VbError NamingFile(const VbError& error, const QString& gamePath);

}  // namespace vb
