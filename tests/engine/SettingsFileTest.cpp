/*
 * Tests the settings file, twelve lines each holding "1" or "0" and ending in CR LF, in the order
 * of kLines. WriteINIFile writes it from modGlobal and LoadINIFIle reads it back. Each test gets a
 * fresh temporary folder set as the game folder, and modGlobal is reset on entry and exit. Flags
 * and SetAll walk the same table through member pointers, so one string of twelve digits stands
 * for the whole state in memory.
 */
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "tests/support/TestSeams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using vb::MsgStyle;

// Ties a readable name, used in traces, to the ModGlobal flag that the line fills.
struct Setting {
    const char* name;
    bool ModGlobal::*flag;
};

// The file's lines in their order.
const std::array<Setting, 12> kLines = {{
    {"blnPlayTeaser", &ModGlobal::blnPlayTeaser},
    {"blnPlaySounds", &ModGlobal::blnPlaySounds},
    {"blnPlayMusic", &ModGlobal::blnPlayMusic},
    {"blnUseTransitions", &ModGlobal::blnUseTransitions},
    {"blnChangeResolution", &ModGlobal::blnChangeResolution},
    {"blnConfirmExit", &ModGlobal::blnConfirmExit},
    {"blnPlayIntro", &ModGlobal::blnPlayIntro},
    {"blnShowCompass", &ModGlobal::blnShowCompass},
    {"blnShowRecaps", &ModGlobal::blnShowRecaps},
    {"blnPinZipMenu", &ModGlobal::blnPinZipMenu},
    {"blnNeverAsk", &ModGlobal::blnNeverAsk},
    {"blnFullScreen", &ModGlobal::blnFullScreen},
}};

const QByteArray kDefaultFile = "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n";

// Settings as "1"/"0" per line, for comparing all twelve at once.
std::string Flags(const ModGlobal& global)
{
    std::string flags;
    for (const Setting& line : kLines)
        flags += global.*line.flag ? '1' : '0';
    return flags;
}

void SetAll(bool value)
{
    for (const Setting& line : kLines)
        modGlobal.*line.flag = value;
}

// An empty program folder and a process that has just started.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        UseFolder(dir_.path());
    }
    // Resets the shared global, so later tests in the binary do not inherit these settings.
    void TearDown() override { modGlobal = ModGlobal{}; }

    // The game folder and the global are reset together. A test that moves to another folder
    // therefore starts from a fresh state as well.
    void UseFolder(const QString& folder)
    {
        folder_ = folder;
        vb::SetGameFolder(folder);
        modGlobal = ModGlobal{};
    }

    QString Path() const { return QDir(folder_).filePath(QStringLiteral("settings.ini")); }

    void WriteRaw(const QByteArray& bytes) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadRaw() const
    {
        QFile file(Path());
        // A missing file reads as a marker that no real settings content equals, so it cannot pass
        // for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    QTemporaryDir dir_;
    QString folder_;
};

TEST_F(SettingsFile, FirstStartWritesTheDefaultsAndReadsThemBack)
{
    modGlobal.SetDefaultSettings();
    EXPECT_TRUE(modGlobal.WriteINIFile());
    EXPECT_EQ(ReadRaw(), kDefaultFile);
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{QStringLiteral("settings.ini")});

    modGlobal = ModGlobal{};
    EXPECT_TRUE(modGlobal.LoadINIFIle());
    EXPECT_EQ(Flags(modGlobal), "111111101001");
}

TEST_F(SettingsFile, EachFlagHasItsOwnLine)
{
    // One flag on at a time: the written file must have its "1" on that line alone. Reading into
    // all-true flags then shows any line that lands on the wrong flag.
    for (size_t index = 0; index < kLines.size(); ++index) {
        SCOPED_TRACE(kLines[index].name);
        std::string expected(kLines.size(), '0');
        expected[index] = '1';

        SetAll(false);
        modGlobal.*kLines[index].flag = true;
        ASSERT_TRUE(modGlobal.WriteINIFile());
        QByteArray file;
        for (const char c : expected)
            file += QByteArray(1, c) + "\r\n";
        EXPECT_EQ(ReadRaw(), file);

        SetAll(true);
        ASSERT_TRUE(modGlobal.LoadINIFIle());
        EXPECT_EQ(Flags(modGlobal), expected);
    }
}

TEST_F(SettingsFile, OnlyTheExactLineOneReadsAsTrue)
{
    // Lines 1 to 9 hold the cases; 10 to 12 show that a file going on with LF alone is read the same.
    WriteRaw("1\r\n1 \r\n 1\r\n-1\r\nTrue\r\n0\r\n\r\n01\r\n1\t\r\n1\n1\n1");
    SetAll(true);
    EXPECT_TRUE(modGlobal.LoadINIFIle());
    EXPECT_EQ(Flags(modGlobal), "100000000111");
}

TEST_F(SettingsFile, LinesAfterTheTwelfthAreNeverRead)
{
    // Extra lines after the twelfth, even one that is not a flag, change nothing.
    WriteRaw(kDefaultFile + "0\r\n0\r\nnot a flag\r\n");
    EXPECT_TRUE(modGlobal.LoadINIFIle());
    EXPECT_EQ(Flags(modGlobal), "111111101001");
}

TEST_F(SettingsFile, AShortFileIsReportedAndReadUpToItsEnd)
{
    WriteRaw("0\r\n1\r\n0\r\n1\r\n0\r\n");
    SetAll(true);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.LoadINIFIle: Error 62: Input past end of file"),
                                          MsgStyle::Critical);
    EXPECT_FALSE(modGlobal.LoadINIFIle());
    // Lines 1 to 5 read; the flags of the lines the file lacks keep their values.
    EXPECT_EQ(Flags(modGlobal), "010101111111");
}

TEST_F(SettingsFile, AMissingFileIsReportedAndChangesNothing)
{
    SetAll(true);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.LoadINIFIle: Error 53: File not found"),
                                          MsgStyle::Critical);
    EXPECT_FALSE(modGlobal.LoadINIFIle());
    EXPECT_EQ(Flags(modGlobal), "111111111111");
}

TEST_F(SettingsFile, SavingReplacesTheWholeFile)
{
    // Fourteen old lines; afterwards the file holds only the twelve defaults.
    WriteRaw("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n1\r\n0\r\nan old line\r\nand another\r\n");
    modGlobal.SetDefaultSettings();
    EXPECT_TRUE(modGlobal.WriteINIFile());
    EXPECT_EQ(ReadRaw(), kDefaultFile);
}

TEST_F(SettingsFile, AFailedSaveKeepsTheOldFile)
{
    // A program folder so deep that settings.ini just fits the system's limit on path length, while the
    // temporary file that a replacing write puts beside it does not: the write fails whoever runs it.
    constexpr int kPathMax = 4095;
    // 4095 less the 13 characters of "/settings.ini" gives a folder length of 4082.
    const int folderLength = kPathMax - int(QStringLiteral("/settings.ini").size());
    QString deep = dir_.path();
    // Adds names of at most 200 characters. The last name is cut to bring the length to exactly
    // 4082, or the loop stops once within six characters of it.
    while (deep.size() < folderLength - 6)
        deep += QLatin1Char('/') + QString(std::min<qsizetype>(200, folderLength - deep.size() - 1), QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    UseFolder(deep);
    const QByteArray old = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";
    WriteRaw(old);
    ASSERT_EQ(ReadRaw(), old);

    modGlobal.SetDefaultSettings();
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.WriteINIFile: Error 75:"), MsgStyle::Critical);
    EXPECT_FALSE(modGlobal.WriteINIFile());
    EXPECT_EQ(ReadRaw(), old);
    // No temporary file is left beside the settings file after the failed write.
    EXPECT_EQ(QDir(deep).entryList(QDir::Files), QStringList{QStringLiteral("settings.ini")});
    EXPECT_EQ(Flags(modGlobal), "111111101001") << "the settings in memory stay as the player set them";
}

}  // namespace
