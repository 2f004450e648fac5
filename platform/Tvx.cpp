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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace tvx {

namespace {

constexpr qsizetype kChecksumLength = 32;

// SHA-256, the checksum of movies and saved games.
QByteArray Checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Companion file: magic, opening length (32-bit), movie size (64-bit), SHA-256 of the whole movie, opening.
// Numbers are little-endian.
constexpr char kMagic[4] = {'T', 'V', 'X', 'C'};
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
    QCryptographicHash checksum(QCryptographicHash::Sha256);
    checksum.addData(opening);
    if (!movie.seek(opening.size()) || !checksum.addData(&movie))
        return {};
    return checksum.result();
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

// The keystream that scrambles a saved game: the top byte of each step of a linear congruential generator.
struct Keystream {
    quint32 state = 0x2F6B1D93u;
    unsigned char Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<unsigned char>(state >> 24);
    }
};

// The keystream's opening, made once: saved games are shorter than this, and each step of the generator waits on
// the one before, so making the keystream anew for every save costs more than checking its checksum.
constexpr size_t kKeystreamOpening = 4096;
struct KeystreamOpening {
    std::array<unsigned char, kKeystreamOpening> bytes{};
    Keystream after;  // where the keystream goes on past the opening
};

const KeystreamOpening& SaveKeystreamOpening()
{
    static const KeystreamOpening opening = [] {
        KeystreamOpening made;
        for (unsigned char& byte : made.bytes)
            byte = made.after.Next();
        return made;
    }();
    return opening;
}

// The same keystream scrambles and unscrambles.
QByteArray Scrambled(QByteArray bytes)
{
    const KeystreamOpening& opening = SaveKeystreamOpening();
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const size_t size = static_cast<size_t>(bytes.size());
    const size_t fromOpening = std::min(size, kKeystreamOpening);
    size_t i = 0;
    // A word at a time: byte by byte, the compiler must allow for the text and the keystream overlapping.
    for (; i + sizeof(quint64) <= fromOpening; i += sizeof(quint64)) {
        quint64 word = 0;
        quint64 key = 0;
        std::memcpy(&word, data + i, sizeof word);
        std::memcpy(&key, opening.bytes.data() + i, sizeof key);
        word ^= key;
        std::memcpy(data + i, &word, sizeof word);
    }
    for (; i < fromOpening; ++i)
        data[i] ^= opening.bytes[i];
    Keystream rest = opening.after;
    for (; i < size; ++i)
        data[i] ^= rest.Next();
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
    stored += Checksum(plain);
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
    if (Checksum(plain) != QByteArrayView(stored).sliced(12, kChecksumLength))
        return std::nullopt;
    return plain;
}

// The name of a file directly in the game folder when `native` is the folder's own prefix and a plain name, as the
// game writes the paths of its saves; empty for any other spelling.
QString NameInGameFolder(const QString& native)
{
    const QString prefix = vb::AppPath();
    if (!native.startsWith(prefix))
        return {};
    const QString name = native.mid(prefix.size());
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".."))
        return {};
    return name;
}

// Whether a native path lies directly in the game folder: a plain name after its prefix without resolving either
// folder, any other spelling by where it leads.
bool InGameFolder(const QString& native)
{
    if (!NameInGameFolder(native).isEmpty())
        return true;
    const QString folder = QDir(QFileInfo(native).absolutePath()).canonicalPath();
    return !folder.isEmpty() && folder == QDir(vb::GameFolder()).canonicalPath();
}

enum class FileRead { Ok, Missing, Refused, TooLarge };

// What a read of a saved game tells the game.
Result SaveResult(FileRead read)
{
    switch (read) {
    case FileRead::Ok: return kOk;
    case FileRead::TooLarge: return kTooLarge;
    case FileRead::Missing:
    case FileRead::Refused: break;
    }
    return kNoSave;
}

// The content of the open file, when it is a regular file of at most kLargestSave bytes. It is looked at here, as it
// is now, whatever a listing of its folder said of it a moment before: a pipe or a device put in its place since is
// not read.
FileRead ReadOpenFile(int file, QByteArray& bytes)
{
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return FileRead::Refused;
    if (status.st_size > kLargestSave)
        return FileRead::TooLarge;
    // One byte more than the file holds: a read that fills the buffer finds that the file has grown since.
    QByteArray content(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        const ssize_t got = ::read(file, content.data() + filled, static_cast<size_t>(content.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileRead::Refused;
        filled += got;
        if (got == 0 || filled < content.size())
            break;
        if (content.size() > kLargestSave)
            return FileRead::TooLarge;
        content.resize(std::min(content.size() * 2, kLargestSave + 1));
    }
    content.truncate(filled);
    bytes = std::move(content);
    return FileRead::Ok;
}

// The whole content of a regular file, never read through a link: `name` opened in the folder `folder` (or
// AT_FDCWD). The file is opened before it is looked at, so it is opened without waiting (a pipe would wait for a
// writer).
FileRead ReadRegularFile(int folder, const char* name, QByteArray& bytes)
{
    const int file = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT ? FileRead::Missing : FileRead::Refused;
    const FileRead read = ReadOpenFile(file, bytes);
    ::close(file);
    return read;
}

FileRead ReadRegularFile(const QString& native, QByteArray& bytes)
{
    return ReadRegularFile(AT_FDCWD, QFile::encodeName(native).constData(), bytes);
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

// The bytes of a saved game the transforms may touch, as they lie on disk: an existing regular file, not a link,
// directly in the game folder. `native` is where it lies.
Result ReadSaveFile(const char* path, QString& native, QByteArray& bytes)
{
    if (!path || !*path)
        return kNoSave;
    const QString written = QString::fromLocal8Bit(path);
    // A name as the game writes it is read as it stands; only one that is not there is looked for in other cases.
    if (!NameInGameFolder(written).isEmpty()) {
        const FileRead read = ReadRegularFile(written, bytes);
        if (read != FileRead::Missing) {
            native = written;
            return SaveResult(read);
        }
    }
    const QString resolved = vb::ResolveGamePath(written);
    if (!InGameFolder(resolved))
        return kNoSave;
    native = resolved;
    return SaveResult(ReadRegularFile(resolved, bytes));
}

// The plain text of a saved game's bytes: the bytes themselves when they lie plain.
std::optional<QByteArray> RepairedBytes(const QByteArray& bytes)
{
    return IsStoredSave(bytes) ? PlainSave(bytes) : bytes;
}

// ReadSGame's answer for the bytes of a save, with its plain text.
Result Repaired(const QByteArray& bytes, QByteArray& plain)
{
    std::optional<QByteArray> repaired = RepairedBytes(bytes);
    if (!repaired)
        return kNotItsSave;
    plain = std::move(*repaired);
    return kOk;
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
    return Repaired(bytes, plain);
}

SaveFolder::SaveFolder(const QString& nativeFolder)
    : folder_(::open(QFile::encodeName(nativeFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

SaveFolder::~SaveFolder()
{
    if (folder_ >= 0)
        ::close(folder_);
}

Result SaveFolder::Read(const QString& name, QByteArray& plain) const
{
    // A plain name lies directly in the folder; nothing else is looked for.
    if (folder_ < 0 || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')))
        return kNoSave;
    QByteArray bytes;
    if (const Result read = SaveResult(ReadRegularFile(folder_, QFile::encodeName(name).constData(), bytes));
        read != kOk)
        return read;
    return Repaired(bytes, plain);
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
    companion.replace(16, kChecksumLength, Checksum(wholeMovie));
    return companion + opening;
}

}  // namespace tvx
