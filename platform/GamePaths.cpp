#include "platform/GamePaths.h"

#include "platform/FolderListing.h"
#include "platform/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <optional>

namespace vb {

namespace {

std::optional<QString>& StoredGameFolder()
{
    static std::optional<QString> folder;
    return folder;
}

// The entry of `folder` named `component` in another case; empty when there is none. Several can match on
// a case-sensitive file system, so the choice must not depend on the order the folder lists them in.
QString MatchIgnoringCase(const QString& folder, const QString& component)
{
    QString best;
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (entry.name.compare(component, Qt::CaseInsensitive) == 0 && (best.isEmpty() || entry.name < best))
            best = entry.name;
    }
    return best;
}

}  // namespace

void SetGameFolder(const QString& nativeDir)
{
    QString folder = nativeDir;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    StoredGameFolder() = folder;
}

QString GameFolder()
{
    if (const auto& folder = StoredGameFolder())
        return *folder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString AppPath()
{
    const QString folder = GameFolder();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ResolveGamePath(const QString& gamePath)
{
    // The root is a native path of its own: it is neither split nor case-matched, since it may hold a
    // backslash that is part of a folder's name.
    QString resolved = GameFolder();
    QString rest = gamePath;
    if (gamePath.startsWith(AppPath()))
        rest = gamePath.mid(AppPath().size());
    else if (gamePath == resolved)
        rest.clear();
    else if (gamePath.startsWith(QLatin1Char('/')))
        resolved = QStringLiteral("/");

    // Once one component is missing, nothing below it can exist: the rest is kept as written.
    bool found = true;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& component : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString folder = resolved.endsWith(QLatin1Char('/')) ? resolved : resolved + QLatin1Char('/');
        resolved = folder + component;
        if (found && !QFileInfo::exists(resolved)) {
            const QString match = MatchIgnoringCase(folder, component);
            found = !match.isEmpty();
            if (found)
                resolved = folder + match;
        }
    }
    return resolved;
}

bool FileExists(const QString& gamePath)
{
    return QFileInfo(ResolveGamePath(gamePath)).isFile();
}

bool IsLink(const QString& gamePath)
{
    return QFileInfo(ResolveGamePath(gamePath)).isSymLink();
}

bool IsRegularFile(const QString& gamePath)
{
    const QFileInfo info(ResolveGamePath(gamePath));
    return !info.isSymLink() && info.isFile();
}

bool RemoveFile(const QString& gamePath)
{
    const QString native = ResolveGamePath(gamePath);
    const QFileInfo info(native);
    return (!info.isSymLink() && !info.isFile()) || QFile::remove(native);
}

VbError NamingFile(const VbError& error, const QString& gamePath)
{
    return VbError(error.number(), QStringLiteral("%1 (%2)").arg(error.description(), ResolveGamePath(gamePath)));
}

namespace {

// The probe's name: the temporary-file template turns its six X into six letters.
const QString kProbePrefix = QStringLiteral(".write-test-");

bool IsProbeName(const QString& fileName)
{
    static const QRegularExpression probe(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(kProbePrefix) + QStringLiteral("[A-Za-z]{6}")));
    return probe.match(fileName).hasMatch();
}

}  // namespace

bool GameFolderIsWritable()
{
    QTemporaryFile probe(QDir(GameFolder()).filePath(kProbePrefix + QStringLiteral("XXXXXX")));
    return probe.open();  // removed again when the probe goes
}

void RemoveLeftovers()
{
    const QDir folder(GameFolder());
    for (const FolderEntry& entry : ListFolder(folder.path())) {
        // The program leaves only regular files: a pipe, a socket or a device of such a name is somebody else's.
        if (entry.kind == FolderEntry::Kind::File && (IsTemporaryFileName(entry.name) || IsProbeName(entry.name)))
            QFile::remove(folder.filePath(entry.name));
    }
}

}  // namespace vb
