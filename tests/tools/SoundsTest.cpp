/*
 * Checks the sounds WriteSounds puts into a folder. Each kSoundEffects entry must be a short mono
 * 16-bit 22050 Hz WAV that QWaveDecoder accepts, no two files may be alike, and the sounds folder
 * must hold exactly those files. A second test damages, deletes and ages single files and reruns
 * WriteSounds, to see which files it rewrites and what it writes.
 */
#include "engine/ModSounds.h"
#include "tools/gamefolder/FolderFiles.h"
#include "tools/gamefolder/Sounds.h"

#include <QAudioFormat>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWaveDecoder>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT: a read failure is reported and an empty array is returned, so the
    // caller's comparison fails too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

struct WaveHeader {
    bool read = false;
    QAudioFormat format;
    int milliseconds = 0;
};

// The file's header as Qt's own WAV reader understands it.
WaveHeader ReadHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QWaveDecoder decoder(&file);
    // The spy must exist before open, because formatKnown is emitted while open parses the header;
    // if no signal was recorded, the header was not understood.
    QSignalSpy known(&decoder, &QWaveDecoder::formatKnown);
    if (!decoder.open(QIODevice::ReadOnly) || known.isEmpty())
        return {};
    // A default WaveHeader has read false, which is how the early returns signal failure.
    return {true, decoder.audioFormat(), decoder.duration()};
}

TEST(GameFolderSounds, EverySoundTheGamePlaysIsAShortWaveOfItsOwn)
{
    const QTemporaryDir folder;
    gamefolder::WriteSounds(folder.path());

    QStringList expected;
    QSet<QByteArray> contents;
    for (const SoundEffectEntry& sound : kSoundEffects) {
        const QString file = QString::fromLatin1(sound.file);
        // Entries are game names such as "sounds\\boom.wav"; the text after the first backslash is
        // the file name the folder listing must show.
        expected << file.section(u'\\', 1);
        const QString path = gamefolder::PathInside(folder.path(), file);
        const WaveHeader header = ReadHeader(path);
        ASSERT_TRUE(header.read) << sound.file;
        EXPECT_EQ(header.format.channelCount(), 1) << sound.file;
        EXPECT_EQ(header.format.sampleRate(), 22050) << sound.file;
        EXPECT_EQ(header.format.sampleFormat(), QAudioFormat::Int16) << sound.file;
        EXPECT_GT(header.milliseconds, 0) << sound.file;
        EXPECT_LE(header.milliseconds, 1000) << sound.file;
        contents.insert(ReadAll(path));
    }
    // The QSet drops equal contents, so matching sizes mean every file's bytes are distinct.
    EXPECT_EQ(contents.size(), qsizetype(kSoundEffects.size())) << "every sound differs from every other";

    expected.sort();
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("sounds"))).entryList(QDir::Files, QDir::Name), expected)
        << "the sounds folder holds the game's sounds and nothing else";
}

TEST(GameFolderSounds, RegeneratingRewritesOnlyADamagedOrMissingSound)
{
    const QTemporaryDir folder;
    gamefolder::WriteSounds(folder.path());
    const QString damaged = gamefolder::PathInside(folder.path(), QStringLiteral("sounds\\boom.wav"));
    const QString missing = gamefolder::PathInside(folder.path(), QStringLiteral("sounds\\link.wav"));
    const QString untouched = gamefolder::PathInside(folder.path(), QStringLiteral("sounds\\beep1.wav"));
    const QByteArray boom = ReadAll(damaged);
    const QByteArray link = ReadAll(missing);

    const QDateTime longAgo(QDate(2001, 1, 1), QTime(12, 0));
    {
        QFile file(untouched);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // ReadWrite does not truncate, so this overwrites only the first four bytes and keeps the
        // length. WriteSounds therefore has to notice changed content, not merely a changed size.
        file.write("JUNK");
    }
    ASSERT_TRUE(QFile::remove(missing));

    gamefolder::WriteSounds(folder.path());

    // A damaged or deleted sound comes back byte for byte as the first run wrote it.
    EXPECT_EQ(ReadAll(damaged), boom);
    EXPECT_EQ(ReadAll(missing), link);
    EXPECT_EQ(QFileInfo(untouched).lastModified(), longAgo) << "the same sound comes out on every run";
}

}  // namespace
