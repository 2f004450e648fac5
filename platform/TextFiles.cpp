#include "platform/TextFiles.h"

#include "platform/CheckedInt.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>

#include <limits>
#include <utility>

namespace vb {

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Digits are counted only up to a value no Long reaches, so a long run of digits cannot wrap into range.
qint64 ParseWhole(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;

    bool negative = false;
    if (begin < end && (text[begin] == QLatin1Char('-') || text[begin] == QLatin1Char('+'))) {
        negative = text[begin] == QLatin1Char('-');
        ++begin;
    }
    if (begin == end)
        Raise(kTypeMismatch);

    constexpr qint64 kBeyondAnyLong = qint64{std::numeric_limits<int32_t>::max()} + 2;
    qint64 magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            Raise(kTypeMismatch);
        if (magnitude < kBeyondAnyLong)
            magnitude = magnitude * 10 + (c - u'0');
    }
    return negative ? -magnitude : magnitude;
}

// Whether the open file holds all `size` bytes. A write cut short by a limit on file sizes is not always reported
// as a failure by the layers above the system call; the file's own size tells.
bool WhollyOnDisk(const QFileDevice& file, qint64 size)
{
    struct stat status {};
    return fstat(file.handle(), &status) == 0 && status.st_size == size;
}

}  // namespace

TextFileReader::TextFileReader(const QString& nativePath)
{
    const QFileInfo info(nativePath);
    if (!info.exists())
        Raise(kFileNotFound);
    QFile file(nativePath);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        Raise(!info.isDir() && !info.isReadable() ? kPermissionDenied : kPathFileAccessError);
    data_ = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Raise(kPathFileAccessError);
}

TextFileReader TextFileReader::FromBytes(QByteArray bytes)
{
    TextFileReader reader;
    reader.data_ = std::move(bytes);
    return reader;
}

bool TextFileReader::Eof() const
{
    return position_ >= data_.size();
}

QString TextFileReader::LineInput()
{
    if (Eof())
        Raise(kInputPastEndOfFile);
    qsizetype end = position_;
    while (end < data_.size() && data_[end] != '\r' && data_[end] != '\n')
        ++end;
    const QString line = QString::fromLatin1(data_.constData() + position_, end - position_);
    position_ = end;
    if (position_ < data_.size()) {
        const bool crLf = data_[position_] == '\r' && position_ + 1 < data_.size() && data_[position_ + 1] == '\n';
        position_ += crLf ? 2 : 1;
    }
    return line;
}

int16_t TextFileReader::ReadInteger()
{
    return ParseInteger(LineInput());
}

int32_t TextFileReader::ReadLong()
{
    return ParseLong(LineInput());
}

bool TextFileReader::ReadFlag()
{
    return ParseFlag(LineInput());
}

int16_t ParseInteger(const QString& text)
{
    return CInt(ParseWhole(text));
}

int32_t ParseLong(const QString& text)
{
    return CLng(ParseWhole(text));
}

bool ParseFlag(const QString& line)
{
    return line == QLatin1String("1");
}

QString FormatNumber(qint64 value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

QString FormatFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

void TextFileWriter::PrintLine(const QString& text)
{
    data_ += text.toLatin1();
    data_ += "\r\n";
}

void TextFileWriter::PrintNumber(qint64 value)
{
    PrintLine(FormatNumber(value));
}

void TextFileWriter::PrintFlag(bool value)
{
    PrintLine(FormatFlag(value));
}

// A replacing write makes its temporary file beside the target as the target's name, a dot and six random
// letters; one cut short (the process killed) leaves it there. The next write of the same file clears them.
static void RemoveStrayTemporaryFiles(const QString& nativePath)
{
    const QFileInfo target(nativePath);
    const QRegularExpression stray(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({target.fileName() + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        if (stray.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

void TextFileWriter::Commit(const QString& nativePath) const
{
    ReplaceFile(nativePath, data_);
}

void ReplaceFile(const QString& nativePath, const QByteArray& bytes)
{
    RemoveStrayTemporaryFiles(nativePath);
    QSaveFile file(nativePath);
    // Writing straight into the target when no temporary file can be made would put the old file at risk.
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        WhollyOnDisk(file, bytes.size()) && file.commit())
        return;
    file.cancelWriting();
    // The temporary file goes with `file` as the error leaves; what is left is to name the failure.

    const QFileInfo target(nativePath);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        Raise(kPathNotFound);
    if (!folder.isWritable() || (target.exists() && !target.isDir() && !target.isWritable()))
        Raise(kPermissionDenied);
    Raise(kPathFileAccessError);
}

}  // namespace vb
