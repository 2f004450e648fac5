#include "platform/Fonts.h"
#include "tools/gamefolder/FolderFiles.h"
#include "tools/gamefolder/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The family a request for `family` is drawn in.
std::string ReadBack(const QString& family)
{
    // QFontInfo reports the family Qt actually matched, which is a fallback when the requested
    // family is not available.
    return QFontInfo(QFont(family)).family().toStdString();
}

TEST(GameFolderFonts, StandInsAnswerToTheDemandedNamesOnlyOnceInstalled)
{
    QTemporaryDir folder;
    gamefolder::WriteFonts(folder.path());
    // The guard removes the installed fonts even when an assertion ends the test early, so later
    // tests see only the system fonts.
    const auto removeFonts = qScopeGuard([] { vb::RemoveGameFonts(); });

    QStringList families = vb::InstallGameFonts(folder.filePath(QStringLiteral("fonts")));
    families.sort();
    EXPECT_EQ(families,
              QStringList({QStringLiteral("Bard"), QStringLiteral("Bauhaus"), QStringLiteral("Tempus Sans ITC")}));
    for (const gamefolder::FontStandIn& font : gamefolder::FontStandIns())
        EXPECT_EQ(ReadBack(font.family), font.family.toStdString());

    vb::RemoveGameFonts();
    for (const gamefolder::FontStandIn& font : gamefolder::FontStandIns())
        EXPECT_NE(ReadBack(font.family), font.family.toStdString()) << "an absent font must read back as its fallback";
}

TEST(GameFolderFonts, OnlyMissingStandInsAreMade)
{
    QTemporaryDir folder;
    const QString kept = gamefolder::PathInside(folder.path(), QStringLiteral("fonts\\bard.ttf"));
    QDir().mkpath(QFileInfo(kept).absolutePath());
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // This is not a real font, yet it must survive the run, so the presence of a file alone
        // decides whether WriteFonts writes it.
        file.write("already here");
    }

    gamefolder::WriteFonts(folder.path());

    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "already here");
    // Exactly three files may remain, so any temporary file left behind by the writes would fail
    // this comparison.
    EXPECT_EQ(QDir(QFileInfo(kept).absolutePath()).entryList(QDir::Files, QDir::Name),
              QStringList(
                  {QStringLiteral("bard.ttf"), QStringLiteral("bauhaus.ttf"), QStringLiteral("tempussans.ttf")}))
        << "the two missing fonts, and no half-written file";
}

TEST(GameFolderFonts, TheOtherNamedFontsGetFreeLookAlikes)
{
    vb::SubstituteFreeFonts();
    EXPECT_EQ(ReadBack(QStringLiteral("Century Gothic")), "DejaVu Sans");
    EXPECT_EQ(ReadBack(QStringLiteral("Arial")), "DejaVu Sans");
    EXPECT_EQ(ReadBack(QStringLiteral("Lucida Console")), "DejaVu Sans Mono");
}

}  // namespace
