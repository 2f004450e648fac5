/*
 * Turns game paths into native paths inside the game folder, creates folders, and writes a file
 * only when its content differs. Each failure is raised as GenerateError naming the path.
 */
#include "tools/gamefolder/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gamefolder {

QString PathInside(const QString& gameFolder, const QString& relativePath)
{
    // Backslashes become slashes first, so "hallo\firsto5a.CRJ" cleans to "hallo/firsto5a.CRJ",
    // and "a/../../b" collapses to "../b" and is refused.
    const QString clean = QDir::cleanPath(QString(relativePath).replace(u'\\', u'/'));
    if (clean.isEmpty() || clean == u"." || clean == u".." || clean.startsWith(u"../") || QDir::isAbsolutePath(clean))
        throw GenerateError(QStringLiteral("\"%1\" is not a path inside the game folder").arg(relativePath));
    return QDir::toNativeSeparators(QDir(gameFolder).filePath(clean));
}

void CreateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw GenerateError(QStringLiteral("cannot create the folder %1").arg(folder));
}

void WriteFileIfChanged(const QString& path, const QByteArray& content)
{
    QFile existing(path);
    // Sizes are compared first so that a differing file is never read; a missing file fails to
    // open and is written.
    if (existing.size() == content.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return;
    // The comparison handle is closed before QSaveFile replaces the file.
    existing.close();

    CreateFolder(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and commit renames it, so a failed write leaves the old
    // file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw GenerateError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace gamefolder
