#include "platform/Pictures.h"

#include "platform/GamePaths.h"
#include "platform/VbError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <utility>

namespace vb {

namespace {

// The game's pictures are JPEG files whatever their extension. Only the JPEG decoder reads them: no other image
// plug-in installed on the machine gets a game file to parse, and a file in another format fails.
QPixmap DecodeJpeg(QIODevice* device)
{
    QImageReader reader(device, QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        Raise(kInvalidPicture);
    // The decoded pixels become the picture's own, without a copy.
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap LoadPicture(const QString& gamePath)
{
    if (!FileExists(gamePath))
        Raise(kFileNotFound);
    QFile file(ResolveGamePath(gamePath));
    return DecodeJpeg(&file);
}

void CheckPictureReadable(const QString& gamePath)
{
    QFile file(ResolveGamePath(gamePath));
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        Raise(kPermissionDenied);
}

QPixmap LoadPictureWithOpening(const QString& gamePath, std::span<const unsigned char> opening)
{
    if (!FileExists(gamePath))
        Raise(kFileNotFound);
    QFile file(ResolveGamePath(gamePath));
    if (!file.open(QIODevice::ReadOnly))
        Raise(kPathFileAccessError);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Raise(kPathFileAccessError);
    const auto openingSize = static_cast<qsizetype>(opening.size());
    if (bytes.size() < openingSize)
        bytes.resize(openingSize);
    for (qsizetype i = 0; i < openingSize; ++i)
        bytes[i] = static_cast<char>(opening[static_cast<size_t>(i)]);
    QBuffer buffer(&bytes);
    return DecodeJpeg(&buffer);
}

}  // namespace vb
