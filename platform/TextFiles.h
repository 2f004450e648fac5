#pragma once

#include "platform/VbError.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The game's text files: one value a line, lines ended by CR LF, one byte a character. Bytes are read and
// written as Latin-1, so every byte of a file survives a read and a write unchanged.
namespace vb {

// Reads a whole file at opening; the game's files are small.
class TextFileReader {
public:
    // Raises 53 File not found for a missing file, 70 Permission denied for an unreadable one, 75 otherwise: a
    // folder, a pipe or a device is never opened.
    explicit TextFileReader(const QString& nativePath);
    // A file's bytes already in memory.
    static TextFileReader FromBytes(QByteArray bytes);

    // True once every line has been read. A trailing empty line ("a\r\n\r\n") is still a line to read.
    bool Eof() const;

    // The next line without its terminator: CR LF, LF alone or CR alone. Raises 62 at the end of the file.
    QString LineInput();

    int16_t ReadInteger();
    int32_t ReadLong();
    bool ReadFlag();

private:
    TextFileReader() = default;

    QByteArray data_;
    qsizetype position_ = 0;
};

// Blanks around the number are ignored; then an optional sign and decimal digits, nothing else.
// Raise 13 Type mismatch for anything that is not such a number and 6 Overflow for one out of range.
int16_t ParseInteger(const QString& text);
int32_t ParseLong(const QString& text);

// Only the exact line "1" is True.
bool ParseFlag(const QString& line);

// The game's number form: a blank or a minus sign before the digits and a blank after (" 5 ", "-1 ").
QString FormatNumber(qint64 value);
QString FormatFlag(bool value);

// Collects lines and replaces the target file with them in one step: the old file stays intact, and no
// temporary file remains, unless the whole new content is in place. The new file is always a regular file in the
// target's folder: a link in its place is replaced, never written through.
class TextFileWriter {
public:
    // A character beyond Latin-1 has no byte of its own in the game's files and is written as "?".
    void PrintLine(const QString& text);
    void PrintNumber(qint64 value);
    void PrintFlag(bool value);

    // The file's bytes as Commit would write them.
    const QByteArray& Bytes() const { return data_; }

    // Raises 76 Path not found when the folder is missing, 70 Permission denied when the folder or the file
    // cannot be written, 75 for any other failure.
    void Commit(const QString& nativePath) const;

private:
    QByteArray data_;
};

// Replaces the file with `bytes` as TextFileWriter::Commit does, with its errors.
void ReplaceFile(const QString& nativePath, const QByteArray& bytes);

// Whether `fileName` is of the form of the program's temporary files: hidden, the name of the file it stands in for,
// the program's mark and six letters or digits (".settings.ini.tessarine-unfinished-AbC12x"). A file of that name
// outlives its process only when the process was cut short.
bool IsTemporaryFileName(const QString& fileName);

// A copy the program owns of a file it must not write: a new temporary file in a folder of the program's, removed
// when the copy goes. A process cut short leaves it behind under the temporary form, for the next start to clear.
class TemporaryCopy {
public:
    TemporaryCopy() = default;
    // Copies what `sourcePath` reads as (for a link, the file it leads to) into `folder`; an empty copy when the
    // source cannot be read or the copy cannot be written whole, and then nothing is left in the folder.
    TemporaryCopy(const QString& sourcePath, const QString& folder);
    ~TemporaryCopy();
    TemporaryCopy(TemporaryCopy&& other) noexcept;
    TemporaryCopy& operator=(TemporaryCopy&& other) noexcept;
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    // The copy's native path; empty when there is no copy.
    const QString& Path() const { return path_; }

private:
    void Remove() noexcept;

    QString path_;
};

// A Windows-1252 byte as its character: Latin-1, except for the symbols of 0x80 to 0x9F.
QChar Windows1252Char(uchar byte);

}  // namespace vb
