#include "platform/TextFiles.h"

#include "platform/CheckedInt.h"
#include "platform/FolderListing.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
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
    // Only a regular file is opened: opening a pipe would wait for a writer, and a device may never end.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        Raise(info.isFile() && !info.isReadable() ? kPermissionDenied : kPathFileAccessError);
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

void TextFileWriter::Commit(const QString& nativePath) const
{
    ReplaceFile(nativePath, data_);
}

namespace {

// A replacing write puts the new content into a temporary file beside the target and renames it over the target.
// The temporary file is hidden and carries the program's mark and six random letters or digits: a name no player
// gives a file, so the clean-up of what a write cut short (the process killed) left behind never takes a player's
// own file, whatever its name ("settings.ini.backup" included).
const QString kTemporaryMark = QStringLiteral(".tessarine-unfinished-");
constexpr int kTemporaryRandomLength = 6;

QString TemporaryFileName(const QString& targetName)
{
    static const QString kLettersAndDigits =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString name = QLatin1Char('.') + targetName + kTemporaryMark;
    for (int i = 0; i < kTemporaryRandomLength; ++i) {
        const auto pick = QRandomGenerator::system()->bounded(static_cast<int>(kLettersAndDigits.size()));
        name += kLettersAndDigits[pick];
    }
    return name;
}

// The names of the temporary files that stand in for a file whose name matches `targetPattern`.
QRegularExpression TemporaryNamePattern(const QString& targetPattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.") + targetPattern + QRegularExpression::escape(kTemporaryMark) +
        QStringLiteral("[A-Za-z0-9]{%1}").arg(kTemporaryRandomLength)));
}

void RemoveStrayTemporaryFiles(const QFileInfo& target)
{
    const QString ourStart = QLatin1Char('.') + target.fileName() + kTemporaryMark;
    const QRegularExpression ours = TemporaryNamePattern(QRegularExpression::escape(target.fileName()));
    const QDir folder = target.absoluteDir();
    for (const FolderEntry& entry : ListFolder(folder.path())) {
        // The folder may hold many saved games: most names are passed over without the pattern. The program leaves
        // only regular files: a link, a pipe or a folder of such a name is somebody else's.
        if (entry.kind != FolderEntry::Kind::File || !entry.name.startsWith(ourStart) ||
            !ours.match(entry.name).hasMatch())
            continue;
        QFile::remove(folder.filePath(entry.name));
    }
}

// Makes a new temporary file beside the target, open for writing; false when none can be made.
bool OpenTemporaryFile(const QFileInfo& target, QFile& file)
{
    // A clash with an existing name is all but impossible; a few more tries settle it.
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(target.absoluteDir().filePath(TemporaryFileName(target.fileName())));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!file.exists())
            return false;
    }
    return false;
}

// Writes the temporary file and renames it over the target. The rename replaces the folder's entry, whatever it
// was: a link there is replaced by a regular file and never written through, so nothing is written outside the
// folder or into a file the link leads to.
bool WriteAndReplace(const QString& nativePath, const QByteArray& bytes)
{
    const QFileInfo target(nativePath);
    // The old file keeps the player's wish that it not be written.
    if (target.exists() && !target.isDir() && !target.isWritable())
        return false;
    RemoveStrayTemporaryFiles(target);
    QFile file;
    if (!OpenTemporaryFile(target, file))
        return false;
    const bool keepsPermissions = !target.isSymLink() && target.isFile();
    const bool written = (!keepsPermissions || file.setPermissions(target.permissions())) &&
                         file.write(bytes) == bytes.size() && file.flush() && WhollyOnDisk(file, bytes.size()) &&
                         fsync(file.handle()) == 0;
    file.close();
    if (written && file.error() == QFileDevice::NoError &&
        std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(nativePath).constData()) == 0)
        return true;
    file.remove();
    return false;
}

}  // namespace

bool IsTemporaryFileName(const QString& fileName)
{
    static const QRegularExpression anyTarget = TemporaryNamePattern(QStringLiteral(".+"));
    return anyTarget.match(fileName).hasMatch();
}

TemporaryCopy::TemporaryCopy(const QString& sourcePath, const QString& folder)
{
    const QFileInfo sourceInfo(sourcePath);
    QFile source(sourcePath);
    if (!sourceInfo.isFile() || !source.open(QIODevice::ReadOnly))
        return;
    QFile copy;
    if (!OpenTemporaryFile(QFileInfo(QDir(folder).filePath(sourceInfo.fileName())), copy))
        return;
    path_ = copy.fileName();
    constexpr qint64 kChunk = qint64{1} << 20;
    qint64 copied = 0;
    bool whole = true;
    for (QByteArray chunk = source.read(kChunk); whole && !chunk.isEmpty(); chunk = source.read(kChunk)) {
        whole = copy.write(chunk) == chunk.size();
        copied += chunk.size();
    }
    whole = whole && source.error() == QFileDevice::NoError && copy.flush() && WhollyOnDisk(copy, copied);
    copy.close();
    if (!whole || copy.error() != QFileDevice::NoError)
        Remove();
}

TemporaryCopy::~TemporaryCopy()
{
    Remove();
}

TemporaryCopy::TemporaryCopy(TemporaryCopy&& other) noexcept : path_(std::exchange(other.path_, QString())) {}

TemporaryCopy& TemporaryCopy::operator=(TemporaryCopy&& other) noexcept
{
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, QString());
    }
    return *this;
}

void TemporaryCopy::Remove() noexcept
{
    // No Qt object here: a copy may go with a module after the application object has gone.
    if (!path_.isEmpty())
        std::remove(QFile::encodeName(path_).constData());
    path_.clear();
}

void ReplaceFile(const QString& nativePath, const QByteArray& bytes)
{
    if (WriteAndReplace(nativePath, bytes))
        return;
    // Nothing is left of the attempt but its failure, which is named here.
    const QFileInfo target(nativePath);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        Raise(kPathNotFound);
    if (!folder.isWritable() || (target.exists() && !target.isDir() && !target.isWritable()))
        Raise(kPermissionDenied);
    Raise(kPathFileAccessError);
}

QChar Windows1252Char(uchar byte)
{
    // 0x80 to 0x9F; 0 where the code page leaves the byte unassigned and it stands for itself.
    static constexpr std::array<char16_t, 32> kSymbols = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F && kSymbols.at(byte - 0x80) != 0)
        return QChar(kSymbols.at(byte - 0x80));
    return QChar(byte);
}

}  // namespace vb
