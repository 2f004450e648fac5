#include "platform/Tvx.h"

#include "platform/GamePaths.h"
#include "platform/TextFiles.h"
#include "platform/VbError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace tvx {

namespace {

// Companion file: magic, opening length (32-bit), movie size (64-bit), SHA-256 of the whole movie, opening.
// Numbers are little-endian.
constexpr char kMagic[4] = {'T', 'V', 'X', 'C'};
constexpr QCryptographicHash::Algorithm kChecksum = QCryptographicHash::Sha256;
constexpr qsizetype kChecksumLength = 32;
constexpr qsizetype kHeaderLength = 4 + 4 + 8 + kChecksumLength;

struct Companion {
    QByteArray opening;
    qint64 movieSize = 0;
    QByteArray checksum;
};

// What a damaged movie starts with: a short tag, then zeros.
QByteArray DamageMark(qsizetype length)
{
    QByteArray mark(length, '\0');
    const char tag[4] = {'T', 'V', 'X', '\x1A'};
    std::copy_n(tag, std::min<qsizetype>(length, 4), mark.begin());
    return mark;
}

std::optional<QString> NativePath(const char* path)
{
    if (!path || !*path)
        return std::nullopt;
    return vb::ResolveGamePath(QString::fromLocal8Bit(path));
}

std::optional<Companion> ParseCompanion(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderLength || !bytes.startsWith(QByteArray(kMagic, 4)))
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 openingLength = qFromLittleEndian<quint32>(data + 4);
    const quint64 movieSize = qFromLittleEndian<quint64>(data + 8);
    if (openingLength == 0 || openingLength > static_cast<quint32>(kMovieOpeningLength) ||
        bytes.size() != kHeaderLength + static_cast<qsizetype>(openingLength) ||
        movieSize < openingLength || movieSize > static_cast<quint64>(INT64_MAX))
        return std::nullopt;
    Companion companion;
    companion.checksum = bytes.mid(16, kChecksumLength);
    companion.opening = bytes.mid(kHeaderLength);
    companion.movieSize = static_cast<qint64>(movieSize);
    return companion;
}

// The checksum of the movie as it would read with `opening` at its start.
QByteArray ChecksumWithOpening(QFile& movie, const QByteArray& opening)
{
    QCryptographicHash hash(kChecksum);
    hash.addData(opening);
    if (!movie.seek(opening.size()) || !hash.addData(&movie))
        return {};
    return hash.result();
}

enum class Make { Whole, Damaged };

// Brings the movie into the state `make`, after checking that it is the companion's movie in either state.
Result Transform(const char* companionPath, const char* moviePath, Make make)
{
    const std::optional<QString> companionFile = NativePath(companionPath);
    const std::optional<QString> movieFile = NativePath(moviePath);
    if (!companionFile || !movieFile)
        return kNoPath;

    QFile companionIn(*companionFile);
    if (!QFileInfo(*companionFile).isFile() || !companionIn.open(QIODevice::ReadOnly))
        return kNoCompanion;
    const std::optional<Companion> companion = ParseCompanion(companionIn.readAll());
    if (!companion)
        return kBadCompanion;

    QFile movie(*movieFile);
    if (!QFileInfo(*movieFile).isFile() || !movie.open(QIODevice::ReadOnly))
        return kNoMovie;
    if (movie.size() != companion->movieSize)
        return kNotItsMovie;

    const QByteArray mark = DamageMark(companion->opening.size());
    const QByteArray wanted = make == Make::Whole ? companion->opening : mark;
    const QByteArray opening = movie.read(companion->opening.size());
    if (opening == wanted)
        return kOk;
    if (opening != companion->opening && opening != mark)
        return kNotItsMovie;
    // Only the movie the companion was made from is ever written into.
    if (ChecksumWithOpening(movie, companion->opening) != companion->checksum)
        return kNotItsMovie;

    // Opened for writing only now: a movie already in the state asked for may lie where nothing can be written.
    movie.close();
    if (!movie.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || movie.write(wanted) != wanted.size() ||
        !movie.flush())
        return kWriteFailed;
    movie.close();
    return movie.error() == QFileDevice::NoError ? kOk : kWriteFailed;
}

// A stored saved game: mark, plain length (32-bit), SHA-256 of the plain text, then the plain text scrambled.
constexpr char kSaveMark[8] = {'\x89', 'T', 'V', 'X', 'S', '\r', '\n', '\x1A'};
constexpr qsizetype kSaveHeaderLength = 8 + 4 + kChecksumLength;

// The same keystream scrambles and unscrambles.
QByteArray Scrambled(QByteArray bytes)
{
    quint32 state = 0x2F6B1D93u;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(state >> 24));
    }
    return bytes;
}

bool IsStoredSave(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray(kSaveMark, sizeof kSaveMark));
}

QByteArray StoredSave(const QByteArray& plain)
{
    QByteArray stored(kSaveMark, sizeof kSaveMark);
    stored.append(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(plain.size()), reinterpret_cast<uchar*>(stored.data()) + 8);
    stored += QCryptographicHash::hash(plain, kChecksum);
    return stored + Scrambled(plain);
}

std::optional<QByteArray> PlainSave(const QByteArray& stored)
{
    if (stored.size() < kSaveHeaderLength)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(stored.constData()) + 8);
    if (static_cast<qint64>(length) != stored.size() - kSaveHeaderLength)
        return std::nullopt;
    QByteArray plain = Scrambled(stored.mid(kSaveHeaderLength));
    if (QCryptographicHash::hash(plain, kChecksum) != stored.mid(12, kChecksumLength))
        return std::nullopt;
    return plain;
}

// The native path of a saved game the transforms may touch: an existing regular file, not a link, directly in
// the game folder.
std::optional<QString> SaveFile(const char* path)
{
    const std::optional<QString> native = NativePath(path);
    if (!native)
        return std::nullopt;
    const QFileInfo info(*native);
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    // A name written straight after the game folder's own prefix, as the game writes its saves, lies directly in
    // it without resolving either folder; any other spelling is compared by where it leads.
    const QString prefix = vb::AppPath();
    const QString name = native->startsWith(prefix) ? native->mid(prefix.size()) : QString();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")) {
        const QString folder = QDir(info.absolutePath()).canonicalPath();
        if (folder.isEmpty() || folder != QDir(vb::GameFolder()).canonicalPath())
            return std::nullopt;
    }
    return native;
}

// Replaces the file's content in one step: until the new content is wholly written the old file stays.
Result Replace(const QString& nativePath, const QByteArray& bytes)
{
    try {
        vb::ReplaceFile(nativePath, bytes);
        return kOk;
    } catch (const vb::VbError&) {
        return kWriteFailed;
    }
}

// The bytes of a saved game the transforms may touch, as they lie on disk.
Result ReadSaveFile(const char* path, QString& native, QByteArray& bytes)
{
    const std::optional<QString> file = SaveFile(path);
    if (!file)
        return kNoSave;
    QFile in(*file);
    if (!in.open(QIODevice::ReadOnly))
        return kNoSave;
    bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return kNoSave;
    native = *file;
    return kOk;
}

// The plain text of a saved game's bytes: the bytes themselves when they lie plain.
std::optional<QByteArray> RepairedBytes(const QByteArray& bytes)
{
    return IsStoredSave(bytes) ? PlainSave(bytes) : bytes;
}

enum class Direction { Fix, Corrupt };

Result TransformSave(const char* path, Direction direction)
{
    QString native;
    QByteArray bytes;
    if (const Result read = ReadSaveFile(path, native, bytes); read != kOk)
        return read;

    if (direction == Direction::Corrupt)
        return IsStoredSave(bytes) ? kOk : Replace(native, StoredSave(bytes));
    if (!IsStoredSave(bytes))
        return kOk;
    const std::optional<QByteArray> plain = PlainSave(bytes);
    return plain ? Replace(native, *plain) : kNotItsSave;
}

}  // namespace

QByteArray LibraryPath(const QString& gamePath)
{
    QString path = gamePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.toLocal8Bit();
}

double blnFixSGame(const char* path)
{
    return TransformSave(path, Direction::Fix);
}

double blnCorruptSGame(const char* path)
{
    return TransformSave(path, Direction::Corrupt);
}

Result ReadSGame(const char* path, QByteArray& plain)
{
    QString native;
    QByteArray bytes;
    if (const Result read = ReadSaveFile(path, native, bytes); read != kOk)
        return read;
    std::optional<QByteArray> repaired = RepairedBytes(bytes);
    if (!repaired)
        return kNotItsSave;
    plain = std::move(*repaired);
    return kOk;
}

double blnFixMovie(const char* companion, const char* movie)
{
    return Transform(companion, movie, Make::Whole);
}

double blnCorruptMovie(const char* companion, const char* movie)
{
    return Transform(companion, movie, Make::Damaged);
}

QByteArray MovieCompanion(const QByteArray& wholeMovie)
{
    const qsizetype length = std::min<qsizetype>(wholeMovie.size(), kMovieOpeningLength);
    const QByteArray opening = wholeMovie.left(length);
    if (length == 0 || opening == DamageMark(length))
        return {};
    QByteArray companion(kHeaderLength, '\0');
    auto* data = reinterpret_cast<uchar*>(companion.data());
    std::copy_n(kMagic, 4, companion.begin());
    qToLittleEndian<quint32>(static_cast<quint32>(length), data + 4);
    qToLittleEndian<quint64>(static_cast<quint64>(wholeMovie.size()), data + 8);
    companion.replace(16, kChecksumLength, QCryptographicHash::hash(wholeMovie, kChecksum));
    return companion + opening;
}

}  // namespace tvx
