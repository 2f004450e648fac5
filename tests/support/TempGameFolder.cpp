#include "tests/support/TempGameFolder.h"

#include "platform/PictureOpening.h"
#include "tools/gamefolder/GameFolder.h"

#include <QDir>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

// Copies the build's pre-generated test game folder; false when there is none to copy. A plain copy: a scratch
// folder that lives for one test needs none of the flushing to disk that QFile::copy does for every file.
bool CopyTemplate(const QString& target)
{
    const std::filesystem::path source(TESSARINE_TEST_GAMEFOLDER);
    if (!std::filesystem::exists(source / "location"))
        return false;
    std::error_code error;
    std::filesystem::copy(source, target.toStdString(), std::filesystem::copy_options::recursive, error);
    if (error)
        throw std::runtime_error("cannot copy the test game folder to " + target.toStdString() + ": " +
                                 error.message());
    return true;
}

}  // namespace

TempGameFolder::TempGameFolder()
{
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
    bytes.replace(0, size, QByteArray(reinterpret_cast<const char*>(kPictureOpening.data()), size));
    return QImage::fromData(bytes, "JPEG");
}
