#include "platform/GamePaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small game folder of its own, installed as the game folder for the length of one test.
class GamePaths : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* file : {"hallo/firsto5a.CRJ", "location/crater.txt", "Saves/slot1.sav", "Data.txt",
                                 "DATA.txt", "data.txt"})
            MakeFile(QString::fromLatin1(file));
        vb::SetGameFolder(dir_.path());
    }

    void TearDown() override { vb::SetGameFolder(previous_); }

    void MakeFile(const QString& relative) const
    {
        const QString path = dir_.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Everything below the folder, to see that nothing appears.
    QStringList Listing() const
    {
        QStringList entries;
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        entries.sort();
        return entries;
    }

    QString previous_ = vb::GameFolder();
    QTemporaryDir dir_;
};

TEST_F(GamePaths, ComponentsAreMatchedIgnoringCaseOnlyWhenTheExactNameIsMissing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HALLO\\FIRSTO5A.CRJ", "hallo/firsto5a.CRJ"},
        {"hallo\\firsto5a.CRJ", "hallo/firsto5a.CRJ"},
        {"Location/Crater.TXT", "location/crater.txt"},
        {"saves\\SLOT1.SAV", "Saves/slot1.sav"},
        {"HALLO\\\\firsto5a.crj", "hallo/firsto5a.CRJ"},
        // An exact name wins over its other spellings; without one, the first in code-unit order is taken.
        {"data.txt", "data.txt"},
        {"Data.txt", "Data.txt"},
        {"dAtA.TxT", "DATA.txt"},
        // What does not exist is kept as written, so a new file can be made under that name.
        {"HALLO\\NewFile.Txt", "hallo/NewFile.Txt"},
        {"NewFolder\\Sub\\File.TXT", "NewFolder/Sub/File.TXT"},
    };
    const QStringList before = Listing();
    for (const auto& [gamePath, native] : cases) {
        const QString expected = dir_.filePath(QString::fromLatin1(native));
        const QString relative = QString::fromLatin1(gamePath);
        EXPECT_EQ(vb::ResolveGamePath(vb::AppPath() + relative), expected) << gamePath;
        EXPECT_EQ(vb::ResolveGamePath(relative), expected) << gamePath;
    }
    EXPECT_EQ(Listing(), before);
}

TEST_F(GamePaths, TheGameFolderIsTakenVerbatim)
{
    // Split at its backslash or matched in another case, this root would name a folder that is not there.
    const QString root = dir_.filePath(QStringLiteral("Tessa\\Rine"));
    MakeFile(QStringLiteral("Tessa\\Rine/hallo/firsto5a.CRJ"));
    vb::SetGameFolder(root + QLatin1Char('/'));
    EXPECT_EQ(vb::GameFolder(), root);
    EXPECT_EQ(vb::AppPath(), root + QLatin1Char('/'));
    EXPECT_EQ(vb::ResolveGamePath(vb::AppPath() + QStringLiteral("HALLO\\FIRSTO5A.CRJ")),
              root + QStringLiteral("/hallo/firsto5a.CRJ"));
    EXPECT_EQ(vb::ResolveGamePath(vb::GameFolder()), root);
    EXPECT_TRUE(vb::FileExists(vb::AppPath() + QStringLiteral("hallo\\firsto5a.crj")));
}

TEST_F(GamePaths, FileExistsOnlyForFiles)
{
    const std::pair<const char*, bool> cases[] = {
        {"hallo\\firsto5a.CRJ", true}, {"HALLO\\FIRSTO5A.CRJ", true}, {"hallo", false},
        {"HALLO\\", false},            {"hallo\\missing.CRJ", false},  {"missing\\firsto5a.CRJ", false},
    };
    const QStringList before = Listing();
    for (const auto& [gamePath, exists] : cases)
        EXPECT_EQ(vb::FileExists(vb::AppPath() + QString::fromLatin1(gamePath)), exists) << gamePath;
    EXPECT_EQ(Listing(), before);
}

}  // namespace
