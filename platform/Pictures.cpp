#include "platform/Pictures.h"

#include "platform/GamePaths.h"
#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>

#include <bit>
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which needs FILE
#include <utility>

#include <jpeglib.h>

namespace vb {

namespace {

// A 32-bit pixel of QImage::Format_RGB32 lies in memory as blue, green, red and the opaque byte only where the
// machine stores the low byte first.
static_assert(std::endian::native == std::endian::little);

// The longest side of a picture the game decodes: far beyond any window, and a damaged size field cannot ask for
// gigabytes.
constexpr unsigned kLargestSide = 8192;

// Where libjpeg goes on an error: it may not return to its caller, so it jumps back to the step that called it.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf failed{};
};

// Runs one step of a decode; false when libjpeg failed inside it. The step holds nothing that a jump out of it would
// leave undestroyed.
template <class Step>
bool JpegStep(JpegErrors& errors, Step&& step)
{
    if (setjmp(errors.failed) != 0)
        return false;
    step();
    return true;
}

// The game's pictures are JPEG files whatever their extension. Only the JPEG decoder reads them: no other image
// decoder installed on the machine gets a game file to parse, and a file in another format fails. The pixels are
// decoded straight into the 32-bit layout the windows paint (blue, green, red and an opaque fourth byte), so that no
// picture is converted after its decode; the accurate transform and smooth upsampling are those of the usual
// decode of a picture.
QPixmap DecodeJpeg(const QByteArray& bytes)
{
    JpegErrors errors;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->failed, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};  // the warnings of a damaged file say nothing
    jpeg_create_decompress(&info);
    const auto destroy = qScopeGuard([&] { jpeg_destroy_decompress(&info); });

    const bool readHeader = JpegStep(errors, [&] {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = TRUE;
        jpeg_calc_output_dimensions(&info);
    });
    if (!readHeader || info.output_width > kLargestSide || info.output_height > kLargestSide)
        Raise(kInvalidPicture);
    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        Raise(kInvalidPicture);
    uchar* const pixels = image.bits();
    const auto bytesPerLine = static_cast<size_t>(image.bytesPerLine());
    const bool decoded = JpegStep(errors, [&] {
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + info.output_scanline * bytesPerLine;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    });
    if (!decoded)
        Raise(kInvalidPicture);
    // The decoded pixels become the picture's own, without a copy.
    return QPixmap::fromImage(std::move(image));
}

// The bytes of a picture file, whole.
QByteArray ReadPictureFile(const QString& gamePath)
{
    if (!FileExists(gamePath))
        Raise(kFileNotFound);
    QFile file(ResolveGamePath(gamePath));
    if (!file.open(QIODevice::ReadOnly))
        Raise(kPathFileAccessError);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Raise(kPathFileAccessError);
    return bytes;
}

}  // namespace

QPixmap LoadPicture(const QString& gamePath)
{
    return DecodeJpeg(ReadPictureFile(gamePath));
}

void CheckPictureReadable(const QString& gamePath)
{
    QFile file(ResolveGamePath(gamePath));
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        Raise(kPermissionDenied);
}

QPixmap LoadPictureWithOpening(const QString& gamePath, std::span<const unsigned char> opening)
{
    QByteArray bytes = ReadPictureFile(gamePath);
    const auto openingSize = static_cast<qsizetype>(opening.size());
    if (bytes.size() < openingSize)
        bytes.resize(openingSize);
    for (qsizetype i = 0; i < openingSize; ++i)
        bytes[i] = static_cast<char>(opening[static_cast<size_t>(i)]);
    return DecodeJpeg(bytes);
}

void WritePictureOpening(const QString& gamePath, std::span<const unsigned char> opening)
{
    const QString nativePath = ResolveGamePath(gamePath);
    const QFileInfo info(nativePath);
    if (!info.isFile() || info.isSymLink())
        return;
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        if (!file.exists())
            return;  // gone since the look above
        Raise(QFileInfo(nativePath).isWritable() ? kPathFileAccessError : kPermissionDenied);
    }
    const auto size = static_cast<qint64>(opening.size());
    // A short write or a failing flush would leave the picture half repaired (or half blanked) without a word.
    if (file.write(reinterpret_cast<const char*>(opening.data()), size) != size || !file.flush())
        Raise(kPathFileAccessError);
    file.close();
    if (file.error() != QFileDevice::NoError)
        Raise(kPathFileAccessError);
}

}  // namespace vb
