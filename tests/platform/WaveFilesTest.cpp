/*
 * Tests vb::ReadWave, which turns RIFF/WAVE bytes into an optional WaveSound holding a
 * QAudioFormat and the sample bytes. It also tests the steps that follow a read: WaveRefusal's
 * limits on rate and length, OutputFrames' cap on converted output, and how WavePlayer handles a
 * refused file. Small helpers build each file in memory. Le16 and Le32 write little-endian fields,
 * and Chunk frames a body with its id, a size and a pad byte. Format builds a plain fmt body, and
 * Wave wraps the chunks in the RIFF header. Message boxes are caught through tst::Seams.
 */
#include "platform/QtMediaWave.h"
#include "tests/support/TestSeams.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

QByteArray Le16(uint16_t value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<uint16_t>(value, bytes.data());
    return bytes;
}

QByteArray Le32(uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<uint32_t>(value, bytes.data());
    return bytes;
}

// claimed is written as the chunk size even when it differs from body.size(), so a test can claim
// more data than the file holds. The pad byte after an odd body keeps the next chunk on an even
// offset and is not counted in the size.
QByteArray Chunk(const char* id, const QByteArray& body, uint32_t claimed)
{
    QByteArray chunk = QByteArray(id, 4) + Le32(claimed) + body;
    if (body.size() % 2)
        chunk += '\0';
    return chunk;
}

QByteArray Chunk(const char* id, const QByteArray& body)
{
    return Chunk(id, body, static_cast<uint32_t>(body.size()));
}

QByteArray Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits)
{
    // Bytes per frame: 2 channels of 16 bits give 4, and the byte rate is the rate times that.
    const auto frame = static_cast<uint16_t>(channels * bits / 8);
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * frame) + Le16(frame) + Le16(bits);
}

QByteArray Wave(const QByteArray& chunks)
{
    // The RIFF size counts the 4-byte WAVE tag plus all chunks, but not the 8 bytes of the RIFF id
    // and size themselves.
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WaveFiles, UncompressedFilesAreReadAndEverythingElseIsLeftToTheGeneralBackEnd)
{
    struct Case {
        const char* name;
        QByteArray file;
        bool read;
        int rate;
        int channels;
        QAudioFormat::SampleFormat sampleFormat;
        qsizetype bytes;  // of samples
    };
    // An extensible header: the plain header, its extra size, valid bits, channel mask, and the sub-format,
    // whose first two bytes are the format tag.
    const QByteArray extensible =
        Format(0xFFFE, 2, 48000, 16) + Le16(22) + Le16(16) + Le32(3) + Le16(1) + QByteArray(14, '\x01');
    // The 5-byte LIST chunk is followed by its pad byte, so fmt is found after it. The cut-off
    // data chunk claims 1000 bytes but holds 10; the 10 present bytes are read, and whole 4-byte
    // frames keep 8 of them. 8-bit samples read as UInt8 and 16-bit samples as Int16.
    const Case cases[] = {
        {"16-bit mono", Wave(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", QByteArray(100, '\x10'))), true,
         22050, 1, QAudioFormat::Int16, 100},
        {"8-bit stereo after an odd chunk",
         Wave(Chunk("LIST", QByteArray(5, 'x')) + Chunk("fmt ", Format(1, 2, 11025, 8)) +
              Chunk("data", QByteArray(40, '\x80'))),
         true, 11025, 2, QAudioFormat::UInt8, 40},
        {"extensible plain samples", Wave(Chunk("fmt ", extensible) + Chunk("data", QByteArray(8, '\0'))), true,
         48000, 2, QAudioFormat::Int16, 8},
        {"data cut off, and half a frame",
         Wave(Chunk("fmt ", Format(1, 2, 8000, 16)) + Chunk("data", QByteArray(10, 'a'), 1000)), true, 8000, 2, QAudioFormat::Int16, 8},
        {"compressed (ADPCM)", Wave(Chunk("fmt ", Format(2, 1, 22050, 4)) + Chunk("data", QByteArray(10, 'a'))), false,
         0, 0, QAudioFormat::Unknown, 0},
        {"24-bit samples", Wave(Chunk("fmt ", Format(1, 1, 44100, 24)) + Chunk("data", QByteArray(9, 'a'))), false, 0,
         0, QAudioFormat::Unknown, 0},
        {"data before its format", Wave(Chunk("data", QByteArray(4, 'a')) + Chunk("fmt ", Format(1, 1, 8000, 16))),
         false, 0, 0, QAudioFormat::Unknown, 0},
        {"no data", Wave(Chunk("fmt ", Format(1, 1, 8000, 16))), false, 0, 0, QAudioFormat::Unknown, 0},
        {"a movie", "RIFF" + Le32(4) + "AVI ", false, 0, 0, QAudioFormat::Unknown, 0},
        {"an MP3", QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10) + QByteArray(200, '\xff'), false, 0, 0,
         QAudioFormat::Unknown, 0},
        {"empty", QByteArray(), false, 0, 0, QAudioFormat::Unknown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<vb::WaveSound> sound = vb::ReadWave(c.file);
        // A mismatch here ends the whole test, so the cases after it go unchecked.
        ASSERT_EQ(sound.has_value(), c.read);
        if (!sound)
            continue;
        EXPECT_EQ(sound->format.sampleRate(), c.rate);
        EXPECT_EQ(sound->format.channelCount(), c.channels);
        EXPECT_EQ(sound->format.sampleFormat(), c.sampleFormat);
        EXPECT_EQ(sound->samples.size(), c.bytes);
    }

    // 100 bytes of 16-bit mono at 22050 frames a second: 50 frames.
    EXPECT_DOUBLE_EQ(vb::ReadWave(cases[0].file)->Seconds(), 50.0 / 22050.0);
}

// A sound file asks for memory by its rate and length: a small file at a rate of a few hertz would stand for
// hours of sound in the output's form.
TEST(WaveFiles, SoundsOfTooLowARateOrTooLongAreRefused)
{
    struct Case {
        const char* name;
        uint32_t rate;
        qsizetype bytes;  // of 8-bit mono samples
        bool refused;
    };
    // Rates below 4000 Hz are refused, and so are sounds over 300 seconds long. 8-bit mono at 4000
    // Hz is 4000 bytes a second, so 1,200,000 bytes is exactly five minutes and is accepted, while
    // 4 bytes more is refused.
    const Case cases[] = {
        {"1 Hz", 1, 200 * 1024, true},
        {"just below 4 kHz", 3999, 100, true},
        {"4 kHz", 4000, 100, false},
        {"an effect at 22 kHz", 22050, 22050, false},
        {"five minutes at 4 kHz", 4000, 4000 * 300, false},
        {"a moment longer", 4000, 4000 * 300 + 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<vb::WaveSound> sound =
            vb::ReadWave(Wave(Chunk("fmt ", Format(1, 1, c.rate, 8)) + Chunk("data", QByteArray(c.bytes, '\x80'))));
        // All of these files are read; refusal is a separate check whose message is empty when the
        // sound is accepted.
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(!vb::WaveRefusal(*sound).isEmpty(), c.refused) << vb::WaveRefusal(*sound).toStdString();
    }
}

TEST(WaveFiles, HoweverSlowlyASoundIsPlayedAtMostFiveMinutesOfItAreConverted)
{
    // 4000 bytes of 8-bit mono at 4000 Hz is one second of sound.
    const std::optional<vb::WaveSound> sound =
        vb::ReadWave(Wave(Chunk("fmt ", Format(1, 1, 4000, 8)) + Chunk("data", QByteArray(4000, '\x80'))));
    ASSERT_TRUE(sound.has_value());
    // One second of sound, stereo at 44100 frames a second (up to its last sample, a few frames short of that).
    EXPECT_NEAR(static_cast<double>(vb::OutputFrames(*sound, 1.0).size()), 2.0 * 44100.0, 2.0 * 12.0);
    // Played at 0.001 of its speed, the one second would last 1000 seconds. The output stops at
    // 300 seconds: 2 × 44100 × 300 = 26,460,000 values.
    EXPECT_EQ(vb::OutputFrames(*sound, 0.001).size(), 2u * 44100u * 300u) << "not the 1000 seconds asked for";
}

TEST(WaveFiles, ARefusedSoundPlaysNothingAndIsReportedOnceARun)
{
    QTemporaryDir dir;
    // The file goes into a temporary folder so that WavePlayer can open it by path; the folder is
    // removed when dir goes out of scope.
    const QString path = dir.filePath(QStringLiteral("beep1.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Wave(Chunk("fmt ", Format(1, 1, 1, 8)) + Chunk("data", QByteArray(200 * 1024, '\x80'))));
    file.close();

    // The box is expected before the file is opened; its text names the path and the 1 Hz rate,
    // and it is shown as critical.
    tst::Seams().boxes.ExpectStartingWith(
        QStringLiteral("The sound file %1 cannot be played: its sample rate of 1 Hz is below 4000 Hz.").arg(path),
        vb::MsgStyle::Critical);
    vb::WavePlayer player;
    // The file is opened twice. Each time, TryOpen still claims the file, playing gives zero
    // duration and position, and waiting returns no event. The count after the loop shows the
    // refusal was reported only once.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_TRUE(player.TryOpen(path)) << "no other back end is given it";
        player.Play();
        EXPECT_EQ(player.Duration(), 0.0);
        EXPECT_EQ(player.Position(), 0.0);
        EXPECT_EQ(player.WaitForEnd(0), vb::MediaEvent::None);
    }
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);
}

}  // namespace
