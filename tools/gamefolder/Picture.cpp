#include "tools/gamefolder/Picture.h"

#include "platform/PictureOpening.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace gamefolder {

namespace {

const QColor kBackground(18, 22, 30);
const QColor kFrame(150, 160, 175);
const QColor kText(240, 240, 240);

// The largest pixel size at which every line fits the frame, side by side and stacked.
QFont FittingFont(const QStringList& lines, const QSize& room)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    const int count = std::max<int>(1, static_cast<int>(lines.size()));
    int pixels = std::max(1, room.height() / (count + 1));
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= room.width() && metrics.lineSpacing() * count <= room.height())
            break;
    }
    font.setPixelSize(pixels);
    return font;
}

QByteArray RenderJpeg(const QStringList& lines, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);

        const int thickness = std::max(1, size.width() / 128);
        const int inset = std::max(1, size.width() / 64);
        const QRect frame = image.rect().adjusted(inset, inset, -inset, -inset);
        painter.fillRect(frame, kFrame);
        painter.fillRect(frame.adjusted(thickness, thickness, -thickness, -thickness), kBackground);

        const int margin = 2 * inset + thickness;
        const QRect room = image.rect().adjusted(margin, margin, -margin, -margin);
        painter.setFont(FittingFont(lines, room.size()));
        painter.setPen(kText);
        painter.drawText(room, Qt::AlignCenter, lines.join(u'\n'));
    }

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 90))
        throw GenerateError(QStringLiteral("cannot encode a JPEG picture"));
    return jpeg;
}

}  // namespace

QSize PixelSize(PictureSize size)
{
    return size == PictureSize::Game ? QSize(1024, 768) : QSize(64, 48);
}

void WritePicture(const QString& gameFolder, const QString& relativePath, const QStringList& lines, PictureSize size)
{
    const QString path = PathInside(gameFolder, relativePath);
    QByteArray jpeg = RenderJpeg(lines, PixelSize(size));

    // The game restores exactly these bytes, so a picture that opens any other way (another JFIF version,
    // an Exif segment) would be broken by the repair; refuse it rather than write a picture the game cannot load.
    const QByteArray opening(reinterpret_cast<const char*>(kPictureOpening.data()), kPictureOpening.size());
    if (!jpeg.startsWith(opening))
        throw GenerateError(QStringLiteral("the JPEG writer opened %1 with %2 instead of the JFIF 1.01 opening")
                                .arg(relativePath, QString::fromLatin1(jpeg.left(opening.size()).toHex(' '))));

    jpeg.replace(0, opening.size(), QByteArray(opening.size(), '\0'));
    WriteFileIfChanged(path, jpeg);
}

}  // namespace gamefolder
