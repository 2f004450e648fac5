/*
 * Checks the game-folder generator against the files it writes. Pictures are stored with their
 * opening bytes zeroed, so Repaired puts kPictureOpening back before decoding. The tests then
 * sample pixels for frames, text spans and dark backgrounds, and use LargestSharpPatch to tell
 * plain scenes from pictures with lines or letters. AgeFiles backdates every file so that a
 * rewrite shows as a changed time stamp. The later tests build a small data folder with
 * LocationFile and the unpictured list, then check Generate, DemoWorld's parsing and errors, and
 * the pictures PlanNodePictures lists.
 */
#include "platform/PictureOpening.h"
#include "tests/support/TempGameFolder.h"
#include "tools/gamefolder/DemoWorld.h"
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
#include <array>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using gamefolder::GenerateError;
using gamefolder::PictureSize;

// The number of opening bytes that are zero on disk and replaced on load.
constexpr int kOpeningSize = static_cast<int>(kPictureOpening.size());

// EXPECT rather than ASSERT, because gtest's ASSERT only works in a function returning void, and
// this one must still return, empty on failure.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Makes the parent folders first, as the data paths are nested.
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
    // Expects the file on disk to be longer than the opening and to start with an all-zero
    // opening. It lays kPictureOpening over those bytes and decodes the whole as JPEG. A file that
    // fails the checks still yields an image, or a null one, for the caller's own checks.
    QByteArray stored = ReadAll(path);
    EXPECT_GT(stored.size(), kOpeningSize);
    EXPECT_EQ(stored.left(kOpeningSize), QByteArray(kOpeningSize, '\0')) << path.toStdString();
    stored.replace(0, kOpeningSize, QByteArray(reinterpret_cast<const char*>(kPictureOpening.data()), kOpeningSize));
    return QImage::fromData(stored, "JPEG");
}

// Marks every file under `folder` as written long ago, so that a rewrite shows in its time stamp.
const QDateTime kLongAgo(QDate(2001, 1, 1), QTime(12, 0));

// Opened read-write because setFileTime works on an open file. Every file then carries kLongAgo,
// and any later write sets a new time.
void AgeFiles(const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }
}

// Keyed by path relative to folder, so the contents of two runs compare as whole maps.
std::map<QString, QByteArray> Contents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents[QDir(folder).relativeFilePath(path)] = ReadAll(path);
    }
    return contents;
}

// ---------------------------------------------------------------------------------------------------------

TEST(GameFolderPicture, IsStoredDamagedAndDecodesToItsSizeOnceRepaired)
{
    for (const PictureSize size : {PictureSize::Small, PictureSize::Game}) {
        QTemporaryDir dir;
        gamefolder::WritePicture(dir.path(), QStringLiteral("hallo/firsto5a.CRJ"),
                                 {QStringLiteral("hall 5 N"), QStringLiteral("hallo\\firsto5a.CRJ")}, size);

        const QImage image = Repaired(dir.filePath(QStringLiteral("hallo/firsto5a.CRJ")));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), gamefolder::PixelSize(size));
    }
    // The Game size is pinned because the coordinates sampled below assume 1024 by 768.
    EXPECT_EQ(gamefolder::PixelSize(PictureSize::Game), QSize(1024, 768));
}

TEST(GameFolderPicture, ShowsAFrameAndLargeTextOnADarkBackground)
{
    QTemporaryDir dir;
    gamefolder::WritePicture(dir.path(), QStringLiteral("blank.CRJ"), {}, PictureSize::Game);
    gamefolder::WritePicture(dir.path(), QStringLiteral("named.CRJ"),
                             {QStringLiteral("hall 5 N"), QStringLiteral("hallo\\firsto5a.CRJ")}, PictureSize::Game);
    const QImage blank = Repaired(dir.filePath(QStringLiteral("blank.CRJ")));
    const QImage named = Repaired(dir.filePath(QStringLiteral("named.CRJ")));
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(named.isNull());

    // Lightness runs from 0 to 255; above 128 counts as bright.
    const auto bright = [](const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() > 128; };
    for (const QPoint corner : {QPoint(2, 2), QPoint(1021, 765)})
        EXPECT_LT(named.pixelColor(corner).lightness(), 60) << "background at " << corner.x() << "," << corner.y();
    // Points 20 pixels in from each edge, at the middle of the other axis: 384 is half of 768, 512
    // half of 1024, 1003 is 1023 - 20 and 747 is 767 - 20.
    for (const QPoint edge : {QPoint(20, 384), QPoint(1003, 384), QPoint(512, 20), QPoint(512, 747)})
        EXPECT_TRUE(bright(named, edge.x(), edge.y())) << "frame at " << edge.x() << "," << edge.y();

    // Inside the frame, text is the only bright thing; it must span most of the width to be readable.
    const QRect inside(48, 48, 1024 - 96, 768 - 96);
    int blankBright = 0, left = 1024, right = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            blankBright += bright(blank, x, y);
            if (bright(named, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // The blank picture shows that nothing but text is bright inside the margin, so the named
    // picture's text must then span more than 512 pixels.
    EXPECT_EQ(blankBright, 0);
    EXPECT_GT(right - left, 1024 / 2);
}

// The side of the largest square that a patch of sharp contrast on the picture fills: one or two pixels for a
// star, far more for a line or a letter.
int LargestSharpPatch(const QImage& image)
{
    // Marks a pixel sharp when its lightness differs by more than 48 from its right or lower
    // neighbour, so the last row and column are never marked. Each 8-connected group of sharp
    // pixels is then filled, clearing pixels as they are reached, and its bounding box is
    // measured. The result is the longest side of any box: a lone 2 by 2 star gives 2, a long
    // straight edge about its length, and no sharp pixel at all gives 0.
    const int width = image.width(), height = image.height();
    std::vector<int> light(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            light[static_cast<size_t>(y * width + x)] = image.pixelColor(x, y).lightness();
    const auto at = [&](int x, int y) { return light[static_cast<size_t>(y * width + x)]; };
    std::vector<char> sharp(light.size(), 0);
    for (int y = 0; y + 1 < height; ++y)
        for (int x = 0; x + 1 < width; ++x)
            sharp[static_cast<size_t>(y * width + x)] =
                std::abs(at(x, y) - at(x + 1, y)) > 48 || std::abs(at(x, y) - at(x, y + 1)) > 48;

    int largest = 0;
    std::vector<QPoint> pending;
    for (int start = 0; start < width * height; ++start) {
        if (!sharp[static_cast<size_t>(start)])
            continue;
        // Cleared before it is pushed, so each pixel enters pending once and the fill ends.
        sharp[static_cast<size_t>(start)] = 0;
        pending.assign(1, QPoint(start % width, start / width));
        QRect patch(pending.front(), QSize(1, 1));
        while (!pending.empty()) {
            const QPoint point = pending.back();
            pending.pop_back();
            patch |= QRect(point, QSize(1, 1));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = point.x() + dx, y = point.y() + dy;
                    if (x >= 0 && y >= 0 && x < width && y < height && sharp[static_cast<size_t>(y * width + x)]) {
                        sharp[static_cast<size_t>(y * width + x)] = 0;
                        pending.emplace_back(x, y);
                    }
                }
        }
        largest = std::max({largest, patch.width(), patch.height()});
    }
    return largest;
}

TEST(GameFolderBackgrounds, PicturesThatWindowsWriteOnAreScenesWithNoFrameNameOrMark)
{
    QTemporaryDir dir;
    gamefolder::WriteBackgrounds(dir.path(), PictureSize::Game);
    // The menu's backdrop, the dialogs' starfield, the introduction's two pictures and the consoles' desk.
    for (const char* name :
         {"backdrop.CRJ", "starfield.CRJ", "launch.CRJ", "greyland.CRJ", "panels\\deskpanel.CRJ"}) {
        SCOPED_TRACE(name);
        const QImage picture = Repaired(gamefolder::PathInside(dir.path(), QString::fromLatin1(name)));
        ASSERT_FALSE(picture.isNull());
        // A limit of 6 leaves room for stars and soft scenery, but not for a frame or a line of
        // text.
        EXPECT_LE(LargestSharpPatch(picture), 6);
    }

    const QImage stars = Repaired(dir.filePath(QStringLiteral("starfield.CRJ")));
    int bright = 0;
    for (int y = 0; y < stars.height(); ++y)
        for (int x = 0; x < stars.width(); ++x)
            bright += stars.pixelColor(x, y).lightness() > 100;
    EXPECT_GT(bright, 100) << "a field of stars";
    const QImage land = Repaired(dir.filePath(QStringLiteral("greyland.CRJ")));
    // The centre of the bottom row against the top row: the ground must be more than 20 lighter.
    const QColor ground = land.pixelColor(512, 767);
    EXPECT_GT(ground.lightness(), land.pixelColor(512, 0).lightness() + 20) << "grey land below a dark sky";
    // Grey means no channel is more than 11 above another.
    const auto [least, most] = std::minmax({ground.red(), ground.green(), ground.blue()});
    EXPECT_LT(most - least, 12) << "grey";

    // What the check would see on a node's card: its frame and its name.
    gamefolder::WritePicture(dir.path(), QStringLiteral("card.CRJ"), {QStringLiteral("starfield.CRJ")},
                             PictureSize::Game);
    EXPECT_GT(LargestSharpPatch(Repaired(dir.filePath(QStringLiteral("card.CRJ")))), 100);
}

TEST(GameFolderBackgrounds, TheCommunicationsDeskIsADeskWithItsThreeButtonsMarkedAndNoNodeCard)
{
    // The desk lays its texts over the picture of the node it is used from, facing west at the communications
    // room's first position, under the normal and the emergency lights.
    std::vector<gamefolder::PlannedPicture> desks;
    // Plans the pictures for the real game data, whose folder the build passes in, and keeps the
    // two desk views; the plan is a temporary, so its entries can be moved.
    for (gamefolder::PlannedPicture& picture :
         gamefolder::PlanNodePictures(gamefolder::DemoWorld::Load(QStringLiteral(TESSARINE_SOURCE_GAMEDATA))))
        if (picture.path == QStringLiteral("blueco\\blueo1d.CRJ") ||
            picture.path == QStringLiteral("bluecf\\blue1d.CRJ"))
            desks.push_back(std::move(picture));
    ASSERT_EQ(desks.size(), 2U);
    QTemporaryDir dir;
    gamefolder::WritePictures(dir.path(), desks, PictureSize::Game);

    for (const gamefolder::PlannedPicture& desk : desks) {
        SCOPED_TRACE(desk.path.toStdString());
        const QImage picture = Repaired(gamefolder::PathInside(dir.path(), desk.path));
        ASSERT_EQ(picture.size(), QSize(1024, 768));
        // Above the buttons, where the desk's menus, logs and monitors stand: nothing but the scene.
        EXPECT_LE(LargestSharpPatch(picture.copy(0, 0, 1024, 480)), 6);
        // The red, blue and green buttons, 69 pixels square from 52, 128 and 204 across and 484 down: each
        // outlined in its colour.
        const QColor red = picture.pixelColor(53, 518), blue = picture.pixelColor(129, 518),
                     green = picture.pixelColor(205, 518);
        EXPECT_TRUE(red.red() > 150 && red.green() < 120) << "red";
        EXPECT_TRUE(blue.blue() > 150 && blue.red() < 120) << "blue";
        EXPECT_TRUE(green.green() > 150 && green.red() < 120) << "green";
    }
}

TEST(GameFolderPicture, LiesAtTheGamePathItIsGiven)
{
    // The game folder is a subfolder, so that a path escaping it still lands in the temporary folder.
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game"));
    gamefolder::WritePicture(game, QStringLiteral("hallo\\firsto5a.CRJ"), {QStringLiteral("x")}, PictureSize::Small);
    EXPECT_TRUE(QFileInfo(game + QStringLiteral("/hallo/firsto5a.CRJ")).isFile());

    // An empty path, a backslash escape, a slash path climbing twice and an absolute path into the
    // temporary folder: each must throw.
    for (const QString& outside :
         {QString(), QStringLiteral("..\\escaped.CRJ"), QStringLiteral("hallo/../../escaped.CRJ"),
          dir.filePath(QStringLiteral("escaped.CRJ"))})
        EXPECT_THROW(gamefolder::WritePicture(game, outside, {}, PictureSize::Small), GenerateError)
            << outside.toStdString();
    // None of them may have left a file outside the game folder.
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
    // Same lines: the time stamp is still kLongAgo, so the file was not written.
    EXPECT_EQ(QFileInfo(path).lastModified(), kLongAgo);

    gamefolder::WritePicture(dir.path(), QStringLiteral("a.CRJ"), {QStringLiteral("two")}, PictureSize::Small);
    // New lines: both the time and the bytes change.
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

// A location file in the game's number form; the separator after the last record is left out, as the game allows.
QByteArray LocationFile(const std::vector<std::array<int, 8>>& records)
{
    // Each entry is a line ending in " \r\n"; a non-negative entry gets a leading space and a
    // negative one none, so 2 gives " 2 \r\n" and -1 gives "-1 \r\n". Records are split by an
    // empty "\r\n" line, with none after the last.
    QByteArray file;
    for (const auto& record : records) {
        if (!file.isEmpty())
            file += "\r\n";
        for (const int entry : record)
            file += (entry < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(entry) + " \r\n";
    }
    return file;
}

// The crater's first two positions, a step apart, seen only at the four main headings.
const QByteArray kCrater = LocationFile({{2, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}});
// Marks the four diagonal headings of crater positions 1 to 2 as not pictured; the first line is a
// comment.
const QByteArray kCraterUnpictured = "# the crater path\r\ncrater 1-2 NE SE SW NW\r\n";

// Files only, not recursive, sorted by name.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class GameFolderGenerateWithData : public ::testing::Test {
protected:
    // The data folder holds a location file, the generator's list, a solution and a hidden file;
    // output goes to a separate folder at Small size.
    void SetUp() override
    {
        Write(data.filePath(QStringLiteral("location/crater.txt")), kCrater);
        Write(data.filePath(QStringLiteral("generator/unpictured.txt")), kCraterUnpictured);
        Write(data.filePath(QStringLiteral("solutions/sol1.txt")), "Walk north.\r\n");
        Write(data.filePath(QStringLiteral(".gitkeep")), "");
        options.outputDir = output.path();
        options.dataDir = data.path();
        options.pictureSize = PictureSize::Small;
    }

    QTemporaryDir data;
    QTemporaryDir output;
    gamefolder::Options options;
};

TEST_F(GameFolderGenerateWithData, CopiesTheGameDataByteForByteButNotHiddenFilesNorTheGeneratorsOwn)
{
    // The second pass gives the data folder relative to the current folder, which must resolve the
    // same way.
    for (const QString& dataDir : {data.path(), QDir::current().relativeFilePath(data.path())}) {
        QTemporaryDir fresh;
        options.outputDir = fresh.path();
        options.dataDir = dataDir;
        gamefolder::Generate(options);

        EXPECT_EQ(ReadAll(fresh.filePath(QStringLiteral("location/crater.txt"))), kCrater) << dataDir.toStdString();
        EXPECT_EQ(ReadAll(fresh.filePath(QStringLiteral("solutions/sol1.txt"))), "Walk north.\r\n");
        EXPECT_FALSE(QFileInfo::exists(fresh.filePath(QStringLiteral(".gitkeep"))));
        EXPECT_FALSE(QFileInfo::exists(fresh.filePath(QStringLiteral("generator"))));
    }
}

TEST_F(GameFolderGenerateWithData, DrawsEveryPicturedHeadingOfEveryPositionWithARecord)
{
    gamefolder::Generate(options);

    // Two positions times the four headings left after the diagonals gives eight pictures, with
    // letters a to d.
    EXPECT_EQ(FilesIn(output.filePath(QStringLiteral("crater"))),
              QStringList({"crater1a.CRJ", "crater1b.CRJ", "crater1c.CRJ", "crater1d.CRJ", "crater2a.CRJ",
                           "crater2b.CRJ", "crater2c.CRJ", "crater2d.CRJ"}));
    const QImage picture = Repaired(output.filePath(QStringLiteral("crater/crater2c.CRJ")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), gamefolder::PixelSize(PictureSize::Small));
}

TEST_F(GameFolderGenerateWithData, RegeneratingRewritesOnlyWhatChanged)
{
    gamefolder::Generate(options);
    const auto generated = Contents(output.path());
    // One copied file and one picture are spoilt and every file is backdated, so only those two
    // restored files should get a new time.
    Write(output.filePath(QStringLiteral("location/crater.txt")), "spoilt");
    Write(output.filePath(QStringLiteral("crater/crater1a.CRJ")), "spoilt");
    AgeFiles(output.path());

    gamefolder::Generate(options);

    EXPECT_EQ(Contents(output.path()), generated);
    QDirIterator it(output.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const bool restored = file.fileName() == QStringLiteral("crater.txt") || file.fileName() == QStringLiteral("crater1a.CRJ");
        EXPECT_EQ(file.lastModified() != kLongAgo, restored) << file.filePath().toStdString();
    }
}

TEST_F(GameFolderGenerateWithData, MissingDataFolderMeansNoData)
{
    // A data folder that does not exist is not an error: the location folder is made empty and no
    // area folder appears.
    options.dataDir = data.filePath(QStringLiteral("absent"));
    gamefolder::Generate(options);
    EXPECT_TRUE(QFileInfo(output.filePath(QStringLiteral("location"))).isDir());
    EXPECT_TRUE(QDir(output.filePath(QStringLiteral("location"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(output.filePath(QStringLiteral("crater"))));
}

TEST_F(GameFolderGenerateWithData, APictureThatCannotBeWrittenFailsTheRunAndIsNamed)
{
    // A folder where crater2b.CRJ goes makes that picture unwritable.
    ASSERT_TRUE(QDir().mkpath(output.filePath(QStringLiteral("crater/crater2b.CRJ"))));
    try {
        gamefolder::Generate(options);
        FAIL() << "a folder standing where a picture should be went unnoticed";
    } catch (const GenerateError& error) {
        EXPECT_NE(std::string(error.what()).find("crater2b.CRJ"), std::string::npos) << error.what();
    }
}

TEST_F(GameFolderGenerateWithData, FailureNamesTheFolder)
{
    // An existing file given as the output folder.
    options.outputDir = data.filePath(QStringLiteral("location/crater.txt"));
    try {
        gamefolder::Generate(options);
        FAIL() << "a file standing where the game folder should be went unnoticed";
    } catch (const GenerateError& error) {
        EXPECT_NE(std::string(error.what()).find(options.outputDir.toStdString()), std::string::npos) << error.what();
    }
}

// ---------------------------------------------------------------------------------------------------------

using gamefolder::DemoWorld;

TEST(GameFolderWorld, ReadsTheLocationFilesAsTheGameDoesAndKnowsWhichHeadingsArePictured)
{
    QTemporaryDir data;
    Write(data.filePath(QStringLiteral("location/crater.txt")), kCrater);
    // One record followed by a separator. The test expects this area as 3, crater as 1, and
    // nothing in 2.
    Write(data.filePath(QStringLiteral("location/hall.txt")), LocationFile({{0, 0, 0, 0, 0, 0, 0, 0}}) + "\r\n");
    Write(data.filePath(QStringLiteral("generator/unpictured.txt")), kCraterUnpictured + "\r\nhall 1 W\r\n");

    const DemoWorld world = DemoWorld::Load(data.path());

    EXPECT_EQ(world.Positions(1), 2);
    EXPECT_EQ(world.Positions(3), 1) << "a separator line after the last record starts no record of its own";
    EXPECT_EQ(world.Positions(2), 0) << "an area without a location file";
    EXPECT_EQ(world.Ahead(1, 1), (DemoWorld::Record{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(world.Ahead(1, 2), (DemoWorld::Record{0, 0, 1, 0, 0, 0, 0, 0}));

    struct Case {
        int16_t area, position, heading;
        bool pictured;
    };
    // Headings count from 1 to 8, and only 1 to 4 are pictured for crater. Hall lists only heading
    // 4 (W), so its heading 8 stays pictured. Heading 0 or 9, area 0 or 13, a position past the
    // last record and an area with no file are all unpictured.
    for (const Case& c : {Case{1, 1, 1, true}, Case{1, 2, 4, true}, Case{1, 1, 5, false}, Case{1, 2, 8, false},
                          Case{1, 3, 1, false}, Case{2, 1, 1, false}, Case{3, 1, 4, false}, Case{3, 1, 8, true},
                          Case{1, 1, 0, false}, Case{1, 1, 9, false}, Case{0, 1, 1, false}, Case{13, 1, 1, false}})
        EXPECT_EQ(world.HasPicture(c.area, c.position, c.heading), c.pictured)
            << c.area << "," << c.position << "," << c.heading;
}

TEST(GameFolderWorld, RefusesMalformedDataNamingTheFileAndLine)
{
    struct Case {
        const char* file;
        QByteArray content;
        const char* named;
    };
    // Seventeen all-zero records, to be refused; a later test has fourteen accepted.
    const std::vector<std::array<int, 8>> seventeen(17, std::array<int, 8>{});
    const Case cases[] = {
        {"location/crater.txt", LocationFile(seventeen), "crater.txt"},
        {"location/crater.txt", " 2 \r\nnorth\r\n", "crater.txt"},
        {"location/crater.txt", " 2 \r\n 0 \r\n 0 \r\n", "crater.txt"},
        {"location/crater.txt", " 99999 \r\n", "crater.txt"},
        {"generator/unpictured.txt", "crater 1 NE\r\nmoon 1 N\r\n", "line 2"},
        {"generator/unpictured.txt", "crater 3 N\r\n", "line 1"},
        {"generator/unpictured.txt", "crater 2-1 N\r\n", "line 1"},
        {"generator/unpictured.txt", "crater 1 UP\r\n", "line 1"},
        {"generator/unpictured.txt", "crater 1\r\n", "line 1"},
    };
    for (const Case& c : cases) {
        QTemporaryDir data;
        // A valid crater file each time, so only the case's own file is at fault and crater is a
        // known area for the list.
        Write(data.filePath(QStringLiteral("location/crater.txt")), kCrater);
        Write(data.filePath(QString::fromLatin1(c.file)), c.content);
        try {
            DemoWorld::Load(data.path());
            ADD_FAILURE() << c.file << " accepted: " << c.content.toStdString();
        } catch (const GenerateError& error) {
            EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(GameFolderNodePictures, EveryFolderOfEveryPicturedNodeOnceNamingTheNode)
{
    QTemporaryDir data;
    Write(data.filePath(QStringLiteral("location/hall.txt")), LocationFile(std::vector<std::array<int, 8>>(2)));
    Write(data.filePath(QStringLiteral("location/tunnel.txt")), LocationFile(std::vector<std::array<int, 8>>(14)));
    Write(data.filePath(QStringLiteral("generator/unpictured.txt")), "hall 2 NE\r\n");

    const std::vector<gamefolder::PlannedPicture> plan = gamefolder::PlanNodePictures(DemoWorld::Load(data.path()));

    std::map<QString, QStringList> lines;
    std::map<QString, int> perFolder;
    for (const auto& picture : plan) {
        // emplace gives false for a path already seen.
        EXPECT_TRUE(lines.emplace(picture.path, picture.lines).second) << "twice: " << picture.path.toStdString();
        // The folder is the part before the first backslash.
        ++perFolder[picture.path.section(u'\\', 0, 0)];
    }
    // The hall's 15 pictured nodes with and without the emergency lights and the running plant's two that exist
    // (1 N and 2 N); every tunnel node in both lights, and the closed-door views of the positions up to 14.
    EXPECT_EQ(perFolder, (std::map<QString, int>{{"hallo", 15}, {"hallf", 15}, {"hallm", 2}, {"tunneloo", 112},
                                                 {"tunnelof", 112}, {"tunnelco", 6}, {"tunnelcf", 6}}));

    const auto shows = [&](const char* path) {
        const auto found = lines.find(QString::fromLatin1(path));
        // A missing path gives an empty list, so the comparisons below fail with both sides shown.
        return found == lines.end() ? QStringList() : found->second;
    };
    // Each picture names its area, position and heading, then its own path.
    EXPECT_EQ(shows("hallo\\firsto2a.CRJ"), QStringList({"hall 2 N", "hallo\\firsto2a.CRJ"}));
    EXPECT_EQ(shows("hallf\\hallf1h.CRJ"), QStringList({"hall 1 NW", "hallf\\hallf1h.CRJ"}));
    EXPECT_EQ(shows("hallm\\firstm2a.CRJ"), QStringList({"hall 2 N", "hallm\\firstm2a.CRJ"}));
    EXPECT_EQ(shows("tunnelcf\\lowercf14d.CRJ"), QStringList({"tunnel 14 W", "tunnelcf\\lowercf14d.CRJ"}));
    EXPECT_EQ(shows("tunnelof\\lower14d.CRJ"), QStringList({"tunnel 14 W", "tunnelof\\lower14d.CRJ"}));
    // 2e is hall 2's listed NE, and the tunnel has no position 15.
    EXPECT_FALSE(lines.contains(QStringLiteral("hallo\\firsto2e.CRJ")));
    EXPECT_FALSE(lines.contains(QStringLiteral("tunnelco\\lowerco15d.CRJ")));
}

}  // namespace
