#include "platform/Pictures.h"

#include "platform/GamePaths.h"
#include "platform/VbError.h"

#include <QImageReader>

namespace vb {

QPixmap LoadPicture(const QString& gamePath)
{
    if (!FileExists(gamePath))
        Raise(kFileNotFound);
    // The content decides the format: the game's pictures carry their own extensions.
    QImageReader reader(ResolveGamePath(gamePath));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        Raise(kInvalidPicture);
    return QPixmap::fromImage(image);
}

}  // namespace vb
