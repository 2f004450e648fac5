#include "tests/support/SavedGameFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tst {

QByteArray ReadBytes(const QString& nativePath)
{
    QFile file(nativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& nativePath, const QByteArray& bytes)
{
    QFile file(nativePath);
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
        if (entry.isDir() && !entry.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

}  // namespace tst
