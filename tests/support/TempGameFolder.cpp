/*
 * Gives each test a fresh game folder in a temporary directory, which QTemporaryDir removes when
 * the object goes. The constructor copies the build's pre-generated folder when one exists and
 * otherwise generates one from the game data with small pictures. RepairedPicture reads a picture
 * file, writes kPictureOpening over its first bytes and decodes the result as a JPEG.
 */
#include "tests/support/TempGameFolder.h"

#include "platform/PictureOpening.h"
#include "tools/gamefolder/GameFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

namespace {

// Copies the build's pre-generated test game folder; false when there is none to copy.
bool CopyTemplate(const QString& target)
{
    const QDir source(QStringLiteral(TESSARINE_TEST_GAMEFOLDER));
    // A template without its "location" entry counts as absent, so the folder is generated
    // instead.
    if (!source.exists(QStringLiteral("location")))
        return false;
    QDirIterator entries(source.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString from = entries.next();
        const QString to = QDir(target).filePath(source.relativeFilePath(from));
        // Folders are made with mkpath and files are copied one by one; the first failure throws,
        // so a test never runs on a partial copy.
        const bool copied = entries.fileInfo().isDir() ? QDir().mkpath(to) : QFile::copy(from, to);
        if (!copied)
            throw std::runtime_error("cannot copy the test game folder to " + to.toStdString());
    }
    return true;
}

}  // namespace

TempGameFolder::TempGameFolder()
{
    // Throws rather than filling a folder that does not exist.
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary game folder: " + dir_.errorString().toStdString());
    if (!CopyTemplate(dir_.path()))
        gamefolder::Generate({dir_.path(), QStringLiteral(TESSARINE_SOURCE_GAMEDATA), gamefolder::PictureSize::Small});
}

QString TempGameFolder::path() const
{
    return QDir::toNativeSeparators(dir_.path());
}

QString TempGameFolder::file(const QString& relative) const
{
    return gamefolder::PathInside(dir_.path(), relative);
}

QImage RepairedPicture(const QString& nativePath)
{
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const auto size = static_cast<qsizetype>(kPictureOpening.size());
    // The replacement has the same length as the part it replaces, so every later byte keeps its
    // offset.
    bytes.replace(0, size, QByteArray(reinterpret_cast<const char*>(kPictureOpening.data()), size));
    // The format is given explicitly, so decoding does not depend on Qt guessing it from the
    // repaired bytes.
    return QImage::fromData(bytes, "JPEG");
}
