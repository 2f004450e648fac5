#include "tests/support/TempGameFolder.h"

#include "tools/gamefolder/GameFolder.h"

#include <QDir>

#include <stdexcept>

TempGameFolder::TempGameFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary game folder: " + dir_.errorString().toStdString());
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
