/*
 * Checks the gamefolder tool from pictures up to whole folders. WritePicture stores a JPEG whose
 * opening bytes are zeroed, and Repaired puts kPictureOpening back before decoding. Pictures must
 * show a frame and wide text on a dark background, stay inside the game folder, and be rewritten
 * only when their bytes change. Generate is checked for the folders it makes, for byte-exact
 * copying without hidden files, for rewriting only changed files, and for naming the folder in its
 * error. Rewrites are detected by first giving every file an old timestamp with AgeFiles.
 */
#include "platform/PictureOpening.h"
#include "tests/support/TempGameFolder.h"
#include "tools/gamefolder/GameFolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using gamefolder::GenerateError;
using gamefolder::PictureSize;

constexpr int kOpeningSize = static_cast<int>(kPictureOpening.size());

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void Write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A picture as the game loads it: checked to be damaged on disk, then with its opening put back.
QImage Repaired(const QString& path)
{
    QByteArray stored = ReadAll(path);
    // The file must be longer than the opening, or no image data would follow it.
    EXPECT_GT(stored.size(), kOpeningSize);
    // The stored picture must start with kOpeningSize zero bytes; anything else means it was not
    // stored damaged the way the game expects.
    EXPECT_EQ(stored.left(kOpeningSize), QByteArray(kOpeningSize, '\0')) << path.toStdString();
    // Replacing those bytes in place, with the length unchanged, is what turns the stored file
    // back into a decodable JPEG.
    stored.replace(0, kOpeningSize, QByteArray(reinterpret_cast<const char*>(kPictureOpening.data()), kOpeningSize));
    return QImage::fromData(stored, "JPEG");
}

// Marks every file under `folder` as written long ago, so that a rewrite shows in its time stamp.
const QDateTime kLongAgo(QDate(2001, 1, 1), QTime(12, 0));

void AgeFiles(const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }
}

std::map<QString, QByteArray> Contents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative keys let two runs be compared whatever the temporary folder's location;
        // std::map keeps them sorted for the equality check.
        contents[QDir(folder).relativeFilePath(path)] = ReadAll(path);
    }
    return contents;
}

// ---------------------------------------------------------------------------------------------------------

TEST(GameFolderPicture, IsStoredDamagedAndDecodesToItsSizeOnceRepaired)
{
    // Both sizes are checked, so the repair works for the small and the full picture alike.
    for (const PictureSize size : {PictureSize::Small, PictureSize::Game}) {
        QTemporaryDir dir;
        gamefolder::WritePicture(dir.path(), QStringLiteral("hallo/firsto5a.CRJ"),
                                 {QStringLiteral("hall 5 N"), QStringLiteral("hallo\\firsto5a.CRJ")}, size);

        const QImage image = Repaired(dir.filePath(QStringLiteral("hallo/firsto5a.CRJ")));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), gamefolder::PixelSize(size));
    }
    EXPECT_EQ(gamefolder::PixelSize(PictureSize::Game), QSize(1024, 768));
}

TEST(GameFolderPicture, ShowsAFrameAndLargeTextOnADarkBackground)
{
    QTemporaryDir dir;
    // With no text lines, only the frame and the background are drawn.
    gamefolder::WritePicture(dir.path(), QStringLiteral("blank.CRJ"), {}, PictureSize::Game);
    gamefolder::WritePicture(dir.path(), QStringLiteral("named.CRJ"),
                             {QStringLiteral("hall 5 N"), QStringLiteral("hallo\\firsto5a.CRJ")}, PictureSize::Game);
    const QImage blank = Repaired(dir.filePath(QStringLiteral("blank.CRJ")));
    const QImage named = Repaired(dir.filePath(QStringLiteral("named.CRJ")));
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(named.isNull());

    // A pixel with lightness above 128 counts as bright.
    const auto bright = [](const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() > 128; };
    // The corner samples lie two pixels in, outside the frame.
    for (const QPoint corner : {QPoint(2, 2), QPoint(1021, 765)})
        EXPECT_LT(named.pixelColor(corner).lightness(), 60) << "background at " << corner.x() << "," << corner.y();
    // The frame is sampled 20 pixels in from each side, at column 512 or row 384.
    for (const QPoint edge : {QPoint(20, 384), QPoint(1003, 384), QPoint(512, 20), QPoint(512, 747)})
        EXPECT_TRUE(bright(named, edge.x(), edge.y())) << "frame at " << edge.x() << "," << edge.y();

    // Inside the frame, text is the only bright thing; it must span most of the width to be readable.
    const QRect inside(48, 48, 1024 - 96, 768 - 96);
    // left starts at the width and right at -1, so a picture with no bright pixel gives right -
    // left = -1025 and fails the width check.
    int blankBright = 0, left = 1024, right = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            blankBright += bright(blank, x, y);
            if (bright(named, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_EQ(blankBright, 0);
    // The text must span more than 512 of the 1024 pixels across.
    EXPECT_GT(right - left, 1024 / 2);
}

TEST(GameFolderPicture, LiesAtTheGamePathItIsGiven)
{
    // The game folder is a subfolder, so that a path escaping it still lands in the temporary folder.
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game"));
    gamefolder::WritePicture(game, QStringLiteral("hallo\\firsto5a.CRJ"), {QStringLiteral("x")}, PictureSize::Small);
    // Backslashes in the game path become folders on disk.
    EXPECT_TRUE(QFileInfo(game + QStringLiteral("/hallo/firsto5a.CRJ")).isFile());

    // An empty path, a backslash climb, a forward-slash climb and an absolute path beside the game
    // folder must each throw.
    for (const QString& outside :
         {QString(), QStringLiteral("..\\escaped.CRJ"), QStringLiteral("hallo/../../escaped.CRJ"),
          dir.filePath(QStringLiteral("escaped.CRJ"))})
        EXPECT_THROW(gamefolder::WritePicture(game, outside, {}, PictureSize::Small), GenerateError)
            << outside.toStdString();
    // Throwing is not enough on its own: no file may have been written outside the game folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("escaped.CRJ"))));
}

TEST(GameFolderPicture, IsRewrittenOnlyWhenItsContentChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.CRJ"));
    gamefolder::WritePicture(dir.path(), QStringLiteral("a.CRJ"), {QStringLiteral("one")}, PictureSize::Small);
    AgeFiles(dir.path());
    const QByteArray first = ReadAll(path);

    gamefolder::WritePicture(dir.path(), QStringLiteral("a.CRJ"), {QStringLiteral("one")}, PictureSize::Small);
    // The same text gives the same bytes, so the file keeps its old timestamp.
    EXPECT_EQ(QFileInfo(path).lastModified(), kLongAgo);

    gamefolder::WritePicture(dir.path(), QStringLiteral("a.CRJ"), {QStringLiteral("two")}, PictureSize::Small);
    // Changed text must change both the timestamp and the bytes.
    EXPECT_NE(QFileInfo(path).lastModified(), kLongAgo);
    EXPECT_NE(ReadAll(path), first);
}

// ---------------------------------------------------------------------------------------------------------

TEST(GameFolderGenerate, CreatesTheFoldersTheGameReadsAndTheBackdrop)
{
    const TempGameFolder folder;
    for (const char* name :
         {"location", "sounds", "music", "movies", "vending", "solutions", "chapters", "fonts", "panels", "camera"})
        EXPECT_TRUE(QFileInfo(folder.file(QString::fromLatin1(name))).isDir()) << name;

    const QImage backdrop = Repaired(folder.file(QStringLiteral("backdrop.CRJ")));
    ASSERT_FALSE(backdrop.isNull());
    EXPECT_EQ(backdrop.size(), gamefolder::PixelSize(PictureSize::Small));
}

class GameFolderGenerateWithData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data files use CRLF line ends, which the copy must keep unchanged.
        Write(data.filePath(QStringLiteral("location/crater.txt")), "crater\r\n 5 \r\n-1 \r\n1\r\n");
        Write(data.filePath(QStringLiteral("solutions/sol1.txt")), "Walk north.\r\n");
        // A dot file, which Generate must leave out of the copy.
        Write(data.filePath(QStringLiteral(".gitkeep")), "");
        options.outputDir = output.path();
        options.dataDir = data.path();
        options.pictureSize = PictureSize::Small;
    }

    QTemporaryDir data;
    QTemporaryDir output;
    gamefolder::Options options;
};

TEST_F(GameFolderGenerateWithData, CopiesTheGameDataByteForByteButNotHiddenFiles)
{
    gamefolder::Generate(options);

    EXPECT_EQ(ReadAll(output.filePath(QStringLiteral("location/crater.txt"))), "crater\r\n 5 \r\n-1 \r\n1\r\n");
    EXPECT_EQ(ReadAll(output.filePath(QStringLiteral("solutions/sol1.txt"))), "Walk north.\r\n");
    EXPECT_FALSE(QFileInfo::exists(output.filePath(QStringLiteral(".gitkeep"))));
}

TEST_F(GameFolderGenerateWithData, RegeneratingRewritesOnlyWhatChanged)
{
    gamefolder::Generate(options);
    const auto generated = Contents(output.path());
    // One copied file is spoilt and then every file is aged, so a rewrite of any file shows in its
    // timestamp.
    Write(output.filePath(QStringLiteral("location/crater.txt")), "spoilt");
    AgeFiles(output.path());

    gamefolder::Generate(options);

    EXPECT_EQ(Contents(output.path()), generated);
    QDirIterator it(output.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // Only crater.txt may carry a fresh timestamp; it is matched by file name alone, wherever
        // it lies.
        const bool restored = file.fileName() == QStringLiteral("crater.txt");
        EXPECT_EQ(file.lastModified() != kLongAgo, restored) << file.filePath().toStdString();
    }
}

TEST_F(GameFolderGenerateWithData, MissingDataFolderMeansNoData)
{
    // A data folder that does not exist counts as empty: the run still succeeds and creates an
    // empty location folder.
    options.dataDir = data.filePath(QStringLiteral("absent"));
    gamefolder::Generate(options);
    EXPECT_TRUE(QFileInfo(output.filePath(QStringLiteral("location"))).isDir());
    EXPECT_TRUE(QDir(output.filePath(QStringLiteral("location"))).isEmpty());
}

TEST_F(GameFolderGenerateWithData, FailureNamesTheFolder)
{
    // The output path names an existing regular file, so no game folder can be made there, and the
    // error must contain that path.
    options.outputDir = data.filePath(QStringLiteral("location/crater.txt"));
    try {
        gamefolder::Generate(options);
        FAIL() << "a file standing where the game folder should be went unnoticed";
    } catch (const GenerateError& error) {
        EXPECT_NE(std::string(error.what()).find(options.outputDir.toStdString()), std::string::npos) << error.what();
    }
}

}  // namespace
