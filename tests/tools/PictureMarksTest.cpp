/*
 * Checks the hot-spot marks drawn onto generated node pictures. The first test generates a full
 * game-size folder from hand-written area files and samples pixels just inside and just outside
 * each hot spot's rectangle. The second test plans the pictures from DemoWorld::Load without
 * writing them. It then compares each planned picture's ordered list of rectangle and label pairs
 * with an expected list.
 */
#include "tests/support/TempGameFolder.h"
#include "tools/gamefolder/DemoWorld.h"
#include "tools/gamefolder/GameFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

void Write(const QString& path, const QByteArray& content)
{
    // QFile does not create directories, so the parent folders are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// An area of `positions` records whose entries are all 0: every position exists, no step leads anywhere.
QByteArray StandStillArea(int positions)
{
    // For example, StandStillArea(2) gives eight " 0 " lines, an empty line, then eight more, each
    // ending in CRLF.
    QByteArray file;
    for (int position = 0; position < positions; ++position) {
        if (position > 0)
            file += "\r\n";
        // Each position gets eight entries, one per heading.
        for (int heading = 0; heading < 8; ++heading)
            file += " 0 \r\n";
    }
    return file;
}

// Marks are strongly coloured; the picture's text, frame and background are white, grey and near black.
bool MarkedWithHue(const QImage& image, QPoint at, int hue)
{
    const QColor colour = image.pixelColor(at);
    // The hue distance wraps around the colour circle. A hue of 350 against red at 0 gives off =
    // 350, and min(350, 10) = 10, which counts as a match. Grey pixels report hue -1, but they
    // already fail the saturation test.
    const int off = std::abs(colour.hsvHue() - hue);
    return colour.hsvSaturation() > 150 && colour.value() > 150 && std::min(off, 360 - off) < 25;
}

bool Marked(const QImage& image, QPoint at)
{
    // Any strongly saturated pixel counts as marked, whatever its hue; this is used to show that a
    // mark is absent.
    return image.pixelColor(at).hsvSaturation() > 150;
}

constexpr int kYellow = 50, kRed = 0, kBlue = 220, kGreen = 130;

TEST(PictureMarks, AFullSizePictureShowsItsHotSpotsAtTheirRectangles)
{
    QTemporaryDir data, game;
    Write(data.filePath(QStringLiteral("location/crater.txt")), StandStillArea(1));
    Write(data.filePath(QStringLiteral("location/blue.txt")), StandStillArea(1));
    gamefolder::Generate({game.path(), data.path(), gamefolder::PictureSize::Game});

    // The ship at (1, 1, 3): 1920, 3480, 6495, 3915 twips are pixels 128 to 560 across and 232 to 492 down.
    const QImage ship = RepairedPicture(game.filePath(QStringLiteral("crater/crater1b.CRJ")));
    ASSERT_EQ(ship.size(), QSize(1024, 768));
    // The edge samples lie two pixels inside the rectangle (top 234, bottom 490, left 130, right
    // 558), taken at column 344 or row 260.
    for (const QPoint edge : {QPoint(344, 234), QPoint(344, 490), QPoint(130, 260), QPoint(558, 260)})
        EXPECT_TRUE(MarkedWithHue(ship, edge, kYellow)) << "edge at " << edge.x() << "," << edge.y();
    // Points ten pixels outside each edge and the centre point must all be unmarked, so the mark
    // is an outline and not a filled box.
    for (const QPoint clear : {QPoint(344, 222), QPoint(344, 502), QPoint(118, 260), QPoint(570, 260), QPoint(344, 260)})
        EXPECT_FALSE(Marked(ship, clear)) << "marked at " << clear.x() << "," << clear.y();

    const QImage north = RepairedPicture(game.filePath(QStringLiteral("crater/crater1a.CRJ")));
    // The same node seen in another direction has no hot spot, so nothing may be marked where the
    // ship's outline would be.
    for (const QPoint edge : {QPoint(344, 234), QPoint(130, 260)})
        EXPECT_FALSE(Marked(north, edge)) << "a node without a hot spot is marked";

    // The camera buttons at (9, 1, 4): 69 pixels square from 484 down, at 52, 128 and 204 across.
    const QImage cameras = RepairedPicture(game.filePath(QStringLiteral("blueco/blueo1d.CRJ")));
    const struct {
        int left, hue;
    } kButtons[] = {{52, kRed}, {128, kBlue}, {204, kGreen}};
    for (const auto& button : kButtons) {
        // Row 518 is the buttons' middle row (484 + 34). left + 2 and left + 66 lie just inside
        // each side of the 69-pixel square, and left + 34 lies at its centre.
        EXPECT_TRUE(MarkedWithHue(cameras, {button.left + 2, 518}, button.hue)) << "left edge at " << button.left;
        EXPECT_TRUE(MarkedWithHue(cameras, {button.left + 66, 518}, button.hue)) << "right edge at " << button.left;
        EXPECT_FALSE(Marked(cameras, {button.left + 34, 518})) << "inside at " << button.left;
    }
}

// Each picture carries the marks of every progress that shows it, and only of those.
TEST(PictureMarks, EachVariantOfANodeIsMarkedAsItsProgressPlacesTheHotSpot)
{
    QTemporaryDir data;
    Write(data.filePath(QStringLiteral("location/crater.txt")), StandStillArea(1));
    Write(data.filePath(QStringLiteral("location/blue.txt")), StandStillArea(1));
    Write(data.filePath(QStringLiteral("location/worm.txt")), StandStillArea(12));

    // The map is keyed by the planned game path; a later picture with the same path would replace
    // the earlier marks.
    std::map<QString, std::vector<gamefolder::PictureMark>> marks;
    for (const gamefolder::PlannedPicture& picture :
         gamefolder::PlanNodePictures(gamefolder::DemoWorld::Load(data.path())))
        marks[picture.path] = picture.marks;

    using Expected = std::vector<std::pair<QRect, QString>>;
    const QRect kCodePanelIced(880, 440, 137, 65), kCodePanelMelted(880, 332, 137, 65);
    const QRect kWormholePanel(392, 452, 361, 297);
    // The ship rectangle is the first test's twips rectangle divided by 15: 1920 / 15 = 128, 3480
    // / 15 = 232, 6495 / 15 = 433 wide and 3915 / 15 = 261 high.
    const std::pair<const char*, Expected> cases[] = {
        // Shown only with bad endings, which no picture tells apart: marked in every game.
        {"crater\\crater1b.CRJ", {{QRect(128, 232, 433, 261), "panel"}}},
        {"crater\\crater1a.CRJ", {}},
        {"blueco\\blueo1d.CRJ", {{QRect(52, 484, 69, 69), "red"}, {QRect(128, 484, 69, 69), "blue"},
                                 {QRect(204, 484, 69, 69), "green"}}},
        {"bluecf\\blue1d.CRJ", {{QRect(52, 484, 69, 69), "red"}, {QRect(128, 484, 69, 69), "blue"},
                                {QRect(204, 484, 69, 69), "green"}}},
        {"bluecf\\blue1c.CRJ", {{QRect(804, 416, 121, 113), "panel"}}},
        {"wormice\\wormi10a.CRJ", {{kCodePanelIced, "panel"}}},
        {"wormw\\wormw10a.CRJ", {{kCodePanelMelted, "panel"}}},
        {"wormd\\worm10a.CRJ", {{kCodePanelMelted, "panel"}}},
        {"wormdo\\wormtf10a.CRJ", {}},  // the transport door open
        {"wormice\\wormi12a.CRJ", {}},
        {"wormw\\wormw12a.CRJ", {}},
        {"wormd\\worm12a.CRJ", {{kWormholePanel, "panel"}}},
        // The transporter's picture stands for every water state, drained among them.
        {"wormdoo\\wormto12a.CRJ", {{kWormholePanel, "panel"}}},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        const auto found = marks.find(QString::fromLatin1(path));
        // Every listed path must be planned; a case that maps to no picture fails here and is not
        // treated as having no marks.
        ASSERT_NE(found, marks.end()) << "not planned";
        Expected actual;
        for (const gamefolder::PictureMark& mark : found->second)
            actual.emplace_back(mark.screenRect, mark.label);
        // The lists must match entry by entry, so both the order and the labels count.
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
