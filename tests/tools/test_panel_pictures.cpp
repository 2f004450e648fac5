/*
 * Checks that the elevator panel pictures decode once their opening bytes are restored, that they
 * are 552 x 278, and that each lights the green and red buttons its file name promises. Two other
 * pictures are checked for their size or for decoding at all.
 */
#include "platform/PictureOpening.h"
#include "tests/support/TempGameFolder.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Reads the stored file whole and overwrites its first kPictureOpening.size() bytes with
// kPictureOpening before decoding it as JPEG. A file that fails to open gives an empty array and
// so a null image; the EXPECT reports the failure with the path.
QImage Repaired(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray stored = file.readAll();
    const int opening = static_cast<int>(kPictureOpening.size());
    stored.replace(0, opening, QByteArray(reinterpret_cast<const char*>(kPictureOpening.data()), opening));
    return QImage::fromData(stored, "JPEG");
}

// Blue is not looked at. A pixel passes with green above 150 and red below 120, so (100, 200, x)
// is greenish and (130, 200, x) is not.
bool Greenish(const QColor& colour)
{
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
        const QImage picture = Repaired(folder.file(QString::fromLatin1(lift.file)));
        ASSERT_EQ(picture.size(), QSize(552, 278));
        EXPECT_EQ(Greenish(picture.pixelColor(green)), lift.greenLit);
        EXPECT_EQ(Reddish(picture.pixelColor(red)), lift.redLit);
        // The unlit button is outlined in its colour all the same.
        EXPECT_TRUE(Greenish(picture.pixelColor(104 + 1, 80 + 62)));
        EXPECT_TRUE(Reddish(picture.pixelColor(332 + 1, 80 + 62)));
    }
    EXPECT_EQ(Repaired(folder.file(QStringLiteral("panels\\codepanel.CRJ"))).size(), QSize(552, 278));
    EXPECT_FALSE(Repaired(folder.file(QStringLiteral("greyland.CRJ"))).isNull());
}

}  // namespace
