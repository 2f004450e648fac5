/*
 * Loads the repaired elevator panel pictures from a generated game folder and samples the colour
 * at each button's centre. The test checks that the green, red or both buttons are lit as each
 * file's entry says, and that an unlit button is still outlined. It also checks that the code
 * panel and the greyland picture decode.
 */
#include "tests/support/TempGameFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

bool Greenish(const QColor& colour)
{
    // The thresholds are loose enough to allow for JPEG colour noise. For example, (40, 200, 60)
    // counts as green, while (200, 200, 60) counts as neither colour.
    return colour.green() > 150 && colour.red() < 120;
}

bool Reddish(const QColor& colour)
{
    return colour.red() > 150 && colour.green() < 120;
}

TEST(PanelPictures, TheElevatorPanelsShowTheirLitButtonsWhereThePanelsButtonsStand)
{
    const TempGameFolder folder;
    // The buttons' centres on the 552 x 278 panel: green at 104, 80, 133 x 125; red at 332, 80, 133 x 125.
    const QPoint green(104 + 66, 80 + 62);
    const QPoint red(332 + 66, 80 + 62);
    const struct {
        const char* file;
        bool greenLit;
        bool redLit;
    } lifts[] = {{"panels\\liftg.CRJ", true, false}, {"panels\\liftr.CRJ", false, true}, {"panels\\lifton.CRJ", true, true}};
    for (const auto& lift : lifts) {
        SCOPED_TRACE(lift.file);
        const QImage picture = RepairedPicture(folder.file(QString::fromLatin1(lift.file)));
        ASSERT_EQ(picture.size(), QSize(552, 278));
        EXPECT_EQ(Greenish(picture.pixelColor(green)), lift.greenLit);
        EXPECT_EQ(Reddish(picture.pixelColor(red)), lift.redLit);
        // The unlit button is outlined in its colour all the same.
        EXPECT_TRUE(Greenish(picture.pixelColor(104 + 1, 80 + 62)));
        EXPECT_TRUE(Reddish(picture.pixelColor(332 + 1, 80 + 62)));
    }
    EXPECT_EQ(RepairedPicture(folder.file(QStringLiteral("panels\\codepanel.CRJ"))).size(), QSize(552, 278));
    EXPECT_FALSE(RepairedPicture(folder.file(QStringLiteral("greyland.CRJ"))).isNull());
}

}  // namespace
