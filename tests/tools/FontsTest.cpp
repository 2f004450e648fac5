#include "platform/Fonts.h"
#include "tools/gamefolder/FolderFiles.h"
#include "tools/gamefolder/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The family a request for `family` is drawn in.
std::string ReadBack(const QString& family)
{
    // QFontInfo reports the family Qt actually matched, so an unknown family reads back as
    // whatever fallback Qt picked.
    return QFontInfo(QFont(family)).family().toStdString();
}

TEST(GameFolderFonts, StandInsAnswerToTheDemandedNamesOnlyOnceInstalled)
{
    QTemporaryDir folder;
    gamefolder::WriteFonts(folder.path());
    const auto removeFonts = qScopeGuard([] { vb::RemoveGameFonts(); });

    // Sorted so the comparison below does not depend on install order.
    QStringList families = vb::InstallGameFonts(folder.filePath(QStringLiteral("fonts")));
    families.sort();
    families.removeDuplicates();  // the console face comes as a regular and a bold file
    EXPECT_EQ(families, QStringList({QStringLiteral("Bard"), QStringLiteral("Bauhaus"), QStringLiteral("Tempus Sans ITC"),
                                     QStringLiteral("Tessarine Console")}));
    for (const gamefolder::FontStandIn& font : gamefolder::FontStandIns())
        EXPECT_EQ(ReadBack(font.family), font.family.toStdString());

    vb::RemoveGameFonts();
    for (const gamefolder::FontStandIn& font : gamefolder::FontStandIns())
        EXPECT_NE(ReadBack(font.family), font.family.toStdString()) << "an absent font must read back as its fallback";
}

TEST(GameFolderFonts, OnlyMissingStandInsAreMade)
{
    QTemporaryDir folder;
    // The game's backslash path, mapped into the folder; a file is put there first to show that
    // WriteFonts keeps it.
    const QString kept = gamefolder::PathInside(folder.path(), QStringLiteral("fonts\\bard.ttf"));
    QDir().mkpath(QFileInfo(kept).absolutePath());
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("already here");
    }

    gamefolder::WriteFonts(folder.path());

    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "already here");
    // Exactly five names: the kept file, the four made, and no leftover from writing.
    EXPECT_EQ(QDir(QFileInfo(kept).absolutePath()).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("bard.ttf"), QStringLiteral("bauhaus.ttf"), QStringLiteral("console.ttf"),
                           QStringLiteral("consolebold.ttf"), QStringLiteral("tempussans.ttf")}))
        << "the missing fonts, and no half-written file";
}

TEST(GameFolderFonts, TheOtherNamedFontsGetFreeLookAlikes)
{
    // No game fonts are installed here, so these look-alikes must come from the fonts the machine
    // has.
    vb::SubstituteFreeFonts();
    EXPECT_EQ(ReadBack(QStringLiteral("Century Gothic")), "DejaVu Sans");
    EXPECT_EQ(ReadBack(QStringLiteral("Arial")), "DejaVu Sans");
    EXPECT_EQ(ReadBack(QStringLiteral("Lucida Console")), "DejaVu Sans Mono");
}

// The consoles' texts are drawn in the game folder's console face, which has every symbol of the plant's
// confinement codes: none of them may come out as an empty box.
TEST(GameFolderFonts, TheConsoleFaceStandsInForLucidaConsoleWithEverySymbolOfTheCodes)
{
    QTemporaryDir folder;
    gamefolder::WriteFonts(folder.path());
    const auto removeFonts = qScopeGuard([] { vb::RemoveGameFonts(); });
    vb::InstallGameFonts(folder.filePath(QStringLiteral("fonts")));
    vb::SubstituteFreeFonts();

    const QFont console(QStringLiteral("Lucida Console"));
    // With the game fonts installed, the Lucida Console name resolves to the installed console
    // face, which is fixed-pitch.
    EXPECT_EQ(QFontInfo(console).family(), QStringLiteral("Tessarine Console"));
    EXPECT_TRUE(QFontInfo(console).fixedPitch());
    const QFontMetrics metrics(console);
    const char16_t symbols[] = {0x0153, 0x2039, 0x2020, 0x2021, 0x0160, 0x0192, 0x00E7, 0x00BD, 0x00CE,
                                0x00FD, 0x00D7, 0x00C6, 0x00EE, 0x00DE, 0x00A4, 0x00FF};
    for (const char16_t symbol : symbols)
        EXPECT_TRUE(metrics.inFont(QChar(symbol))) << std::hex << static_cast<int>(symbol);

    // The values are drawn in the family's own bold face, not a thickened regular one.
    QFont bold = console;
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Tessarine Console"));
    EXPECT_EQ(QFontInfo(bold).styleName(), QStringLiteral("Bold"));
    EXPECT_EQ(QFontInfo(console).styleName(), QStringLiteral("Regular"));
}

}  // namespace
