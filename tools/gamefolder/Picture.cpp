#include "tools/gamefolder/Picture.h"

#include "platform/PictureOpening.h"
#include "tools/gamefolder/FolderFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace gamefolder {

namespace {

// Where a picture shows its lines: large in the middle for node pictures, small along the bottom for panels.
enum class TextPlacement { Centre, Footer };

const QColor kBackground(18, 22, 30);
const QColor kFrame(150, 160, 175);
const QColor kText(240, 240, 240);

bool Fits(QFont font, int pixels, const QStringList& lines, const QSize& room)
{
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest <= room.width() && metrics.lineSpacing() * std::max<int>(1, static_cast<int>(lines.size())) <= room.height();
}

// The largest pixel size at which every line fits the frame, side by side and stacked. Found by halving: each size
// tried is a font lookup that the drawing threads take in turn, and trying every size made drawing in parallel no
// faster than drawing alone.
QFont FittingFont(const QStringList& lines, const QSize& room)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    const int count = std::max<int>(1, static_cast<int>(lines.size()));
    int fits = 1;
    int tooLarge = std::max(1, room.height() / count) + 1;
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        (Fits(font, middle, lines, room) ? fits : tooLarge) = middle;
    }
    font.setPixelSize(fits);
    return font;
}

// The outline lies inside the rectangle, so that its outer edge is the edge of the clickable area; the word stands
// below it, or above where the rectangle reaches the bottom, on a dark backing so that it reads over anything.
void DrawMark(QPainter& painter, const PictureMark& mark, const QSize& size, const QSize& screen)
{
    const auto scaleX = [&](int x) { return x * size.width() / screen.width(); };
    const auto scaleY = [&](int y) { return y * size.height() / screen.height(); };
    const QRect rect(QPoint(scaleX(mark.screenRect.left()), scaleY(mark.screenRect.top())),
                     QPoint(scaleX(mark.screenRect.right() + 1) - 1, scaleY(mark.screenRect.bottom() + 1) - 1));

    const int thickness = std::max(1, size.width() / 200);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), thickness), mark.colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - thickness + 1, rect.width(), thickness), mark.colour);
    painter.fillRect(QRect(rect.left(), rect.top(), thickness, rect.height()), mark.colour);
    painter.fillRect(QRect(rect.right() - thickness + 1, rect.top(), thickness, rect.height()), mark.colour);
    if (mark.lit)
        painter.fillRect(rect, mark.colour);

    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(4, size.height() / 32));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int pad = std::max(1, thickness / 2);
    QRect box(0, 0, metrics.horizontalAdvance(mark.label) + 2 * pad, metrics.height() + 2 * pad);
    box.moveLeft(std::clamp(rect.left(), 0, std::max(0, size.width() - box.width())));
    if (rect.bottom() + box.height() < size.height())
        box.moveTop(rect.bottom() + 1);
    else
        box.moveBottom(std::max(box.height() - 1, rect.top() - 1));
    painter.fillRect(box, kBackground);
    painter.setPen(mark.colour);
    painter.drawText(box, Qt::AlignCenter, mark.label);
}

QByteArray EncodeJpeg(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 90))
        throw GenerateError(QStringLiteral("cannot encode a JPEG picture"));
    return jpeg;
}

// `markSpace` is the size the marks' rectangles are given in.
QByteArray RenderJpeg(const QStringList& lines, const std::vector<PictureMark>& marks, const QSize& size,
                      const QSize& markSpace, TextPlacement placement)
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
        QRect room = image.rect().adjusted(margin, margin, -margin, -margin);
        if (placement == TextPlacement::Footer)
            room.setTop(room.bottom() - room.height() / 12);
        painter.setFont(FittingFont(lines, room.size()));
        painter.setPen(kText);
        painter.drawText(room, Qt::AlignCenter, lines.join(u'\n'));

        for (const PictureMark& mark : marks)
            DrawMark(painter, mark, size, markSpace);
    }
    return EncodeJpeg(image);
}

}  // namespace

QSize PixelSize(PictureSize size)
{
    return size == PictureSize::Game ? QSize(1024, 768) : QSize(64, 48);
}

namespace {

// `from` at 0, `to` at 1.
QColor Blend(const QColor& from, const QColor& to, double at)
{
    at = std::clamp(at, 0.0, 1.0);
    const auto mix = [at](int a, int b) { return static_cast<int>(a + (b - a) * at + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Scattered points of light, one or two pixels across: the same sky at every run, so that regenerating leaves the
// file as it is. The engine's sequence is fixed by the standard; only its raw numbers are used.
void DrawStars(QImage& image, int skyHeight)
{
    std::minstd_rand random(1987);
    const int count = image.width() * skyHeight / 2500;
    for (int star = 0; star < count; ++star) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(image.width()));
        const int y = static_cast<int>(random() % static_cast<unsigned>(std::max(1, skyHeight)));
        const int light = 110 + static_cast<int>(random() % 146);
        const int across = random() % 8 == 0 ? 2 : 1;
        const QColor colour(light, light, std::min(255, light + 20));
        for (int dy = 0; dy < across && y + dy < image.height(); ++dy)
            for (int dx = 0; dx < across && x + dx < image.width(); ++dx)
                image.setPixelColor(x + dx, y + dy, colour);
    }
}

// Every change of colour is spread over many rows: no edge on it could pass for a line.
QImage RenderBackground(Background scene, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    const int height = size.height();
    const auto paintRows = [&](const auto& colourOfRow) {
        for (int y = 0; y < height; ++y) {
            const QRgb rgb = colourOfRow(y).rgb();
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(row, row + size.width(), rgb);
        }
    };
    switch (scene) {
    case Background::Stars:
        paintRows([&](int y) { return Blend(QColor(4, 5, 12), QColor(14, 16, 30), double(y) / height); });
        DrawStars(image, height);
        break;
    case Background::GreyLand: {
        // A dim sky over a grey plain; the horizon fades over a sixteenth of the height.
        const int horizon = height * 3 / 5;
        const int fade = std::max(1, height / 16);
        const QColor skyTop(6, 8, 14), skyLow(30, 32, 40), landHigh(78, 78, 82), landLow(46, 46, 50);
        paintRows([&](int y) {
            const QColor sky = Blend(skyTop, skyLow, double(y) / horizon);
            const QColor land = Blend(landHigh, landLow, double(y - horizon) / (height - horizon));
            return Blend(sky, land, (y - horizon + fade / 2.0) / fade);
        });
        DrawStars(image, horizon - fade);
        break;
    }
    case Background::Desk:
        // Brushed dark metal, lit from above.
        paintRows([&](int y) { return Blend(QColor(58, 62, 72), QColor(30, 32, 38), double(y) / height); });
        break;
    case Background::DeskUnderEmergencyLights:
        // The same desk in the red glow of the emergency lights.
        paintRows([&](int y) { return Blend(QColor(70, 34, 34), QColor(30, 14, 14), double(y) / height); });
        break;
    }
    return image;
}

}  // namespace

namespace {

void WriteJpeg(const QString& gameFolder, const QString& relativePath, QByteArray jpeg)
{
    const QString path = PathInside(gameFolder, relativePath);

    // The game restores exactly these bytes, so a picture that opens any other way (another JFIF version,
    // an Exif segment) would be broken by the repair; refuse it rather than write a picture the game cannot load.
    const QByteArray opening(reinterpret_cast<const char*>(kPictureOpening.data()), kPictureOpening.size());
    if (!jpeg.startsWith(opening))
        throw GenerateError(QStringLiteral("the JPEG writer opened %1 with %2 instead of the JFIF 1.01 opening")
                                .arg(relativePath, QString::fromLatin1(jpeg.left(opening.size()).toHex(' '))));

    jpeg.replace(0, opening.size(), QByteArray(opening.size(), '\0'));
    WriteFileIfChanged(path, jpeg);
}

}  // namespace

void WritePicture(const QString& gameFolder, const QString& relativePath, const QStringList& lines, PictureSize size,
                  const std::vector<PictureMark>& marks)
{
    WriteJpeg(gameFolder, relativePath,
              RenderJpeg(lines, marks, PixelSize(size), PixelSize(PictureSize::Game), TextPlacement::Centre));
}

void WriteBackground(const QString& gameFolder, const QString& relativePath, Background scene, QSize pixels,
                     const std::vector<PictureMark>& marks)
{
    QImage image = RenderBackground(scene, pixels);
    if (!marks.empty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const PictureMark& mark : marks)
            DrawMark(painter, mark, pixels, PixelSize(PictureSize::Game));
    }
    WriteJpeg(gameFolder, relativePath, EncodeJpeg(image));
}

void WritePanelPicture(const QString& gameFolder, const QString& relativePath, QSize pixels,
                       const std::vector<PictureMark>& marks)
{
    WriteJpeg(gameFolder, relativePath, RenderJpeg({relativePath}, marks, pixels, pixels, TextPlacement::Footer));
}

void WriteBanner(const QString& gameFolder, const QString& relativePath, QSize pixels)
{
    WriteJpeg(gameFolder, relativePath, RenderJpeg({relativePath}, {}, pixels, pixels, TextPlacement::Centre));
}

void WritePictures(const QString& gameFolder, const std::vector<PlannedPicture>& pictures, PictureSize size)
{
    // Folders first, one thread: the drawing threads then only ever write files.
    std::set<QString> folders;
    for (const PlannedPicture& picture : pictures)
        folders.insert(QFileInfo(PathInside(gameFolder, picture.path)).absolutePath());
    for (const QString& folder : folders)
        CreateFolder(folder);

    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (size_t i = next++; i < pictures.size() && !failed; i = next++) {
            try {
                const PlannedPicture& picture = pictures[i];
                if (picture.scene)
                    WriteBackground(gameFolder, picture.path, *picture.scene, PixelSize(size), picture.marks);
                else
                    WritePicture(gameFolder, picture.path, picture.lines, size, picture.marks);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
                failed = true;
            }
        }
    };
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(1, pictures.size()));
    std::vector<std::jthread> threads;
    for (size_t i = 1; i < count; ++i)
        threads.emplace_back(work);
    work();
    threads.clear();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace gamefolder
