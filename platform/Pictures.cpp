#include "platform/Pictures.h"

#include "platform/GamePaths.h"
#include "platform/VbError.h"

#include <QImageReader>

#include <utility>

namespace vb {

QPixmap LoadPicture(const QString& gamePath)
{
    if (!FileExists(gamePath))
        Raise(kFileNotFound);
    // The game's pictures are JPEG files whatever their extension. Only the JPEG decoder reads them: no other
    // image plug-in installed on the machine gets a game file to parse, and a file in another format fails.
    QImageReader reader(ResolveGamePath(gamePath), QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        Raise(kInvalidPicture);
    // The decoded pixels become the picture's own, without a copy.
    return QPixmap::fromImage(std::move(image));
}

}  // namespace vb
