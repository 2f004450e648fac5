/*
 * Checks the picture-bearing controls by painting them on a parent widget and reading pixels back
 * from a grab, so each assertion sees what is actually drawn. Images, picture boxes and forms are
 * checked for where a picture lands, whether it stretches, and whether the control resizes to it.
 * Clicks and mouse moves are checked for the button that counts and the twip units reported. Form
 * block copies are checked for clipping to their source and for being wiped by the next picture.
 * Shapes and lines are checked for BGR colours and for letting hits through, and LoadPicture for
 * accepting JPEG content only.
 */
#include "platform/Pictures.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"
#include "platform/widgets/VbLine.h"
#include "platform/widgets/VbPictureBox.h"
#include "platform/widgets/VbShape.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A form-like parent painted in one colour, so that whatever a control leaves unpainted shows it.
class ColouredForm : public QWidget {
public:
    // The fixed 200 by 200 size keeps every probed point inside. Auto-fill with the Window colour
    // paints the background under the child controls, so a pixel no control paints reads as this
    // colour.
    explicit ColouredForm(const QColor& colour)
    {
        resize(200, 200);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colour);
        setPalette(colours);
        setAutoFillBackground(true);
    }
    // Grabs the widget and its children afresh on every call, so a probe made after a change sees
    // the latest paint.
    QColor PixelAt(const QPoint& at) { return grab().toImage().pixelColor(at); }
};

// A one-colour pixmap, so a single probed pixel tells which picture, if any, covers it.
QPixmap Solid(const QSize& size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

TEST(PictureControls, AnImageWithoutPictureIsAnInvisibleHotSpotThatTakesClicks)
{
    ColouredForm form(Qt::darkBlue);
    vb::VbImage hotSpot(&form);
    hotSpot.setGeometry(20, 20, 100, 60);
    // Counts Click signals. The right-button click below must not add to the count, so a total of
    // 1 shows that only the left button fires Click.
    int clicks = 0;
    QObject::connect(&hotSpot, &vb::VbImage::Click, [&] { ++clicks; });

    // Point (70, 50) lies inside the hot spot's 20..120 by 20..80 rectangle, so dark blue there
    // shows the control paints nothing of its own.
    EXPECT_EQ(form.PixelAt(QPoint(70, 50)), QColor(Qt::darkBlue)) << "the form's picture must show through";
    QTest::mouseClick(&hotSpot, Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mouseClick(&hotSpot, Qt::RightButton, {}, QPoint(50, 30));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hotSpot.size(), QSize(100, 60)) << "a hot spot keeps its rectangle";
}

TEST(PictureControls, ImageMouseMoveReportsTwips)
{
    vb::VbImage image;
    image.resize(100, 100);
    int x = -1;
    int y = -1;
    QObject::connect(&image, &vb::VbImage::MouseMove, [&](Qt::MouseButtons, Qt::KeyboardModifiers, int atX, int atY) {
        x = atX;
        y = atY;
    });
    // A move to pixel (10, 4) must come out as (150, 60): 15 twips per pixel on each axis.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 4), QPointF(10, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 60);
}

TEST(PictureControls, ImageShowsItsPictureAndSizesToItUnlessStretched)
{
    const QPixmap picture = Solid(QSize(40, 30), Qt::green);
    ColouredForm form(Qt::black);
    vb::VbImage image(&form);
    image.setGeometry(10, 10, 100, 100);
    image.SetPicture(picture);
    EXPECT_EQ(image.Picture().cacheKey(), picture.cacheKey());
    // Without Stretch, the control takes the picture's 40 by 30 size and drops the 100 by 100
    // geometry set before it.
    EXPECT_EQ(image.size(), QSize(40, 30));
    // Form point (30, 25) is 20 and 15 into the image placed at (10, 10), so it lies inside the
    // resized picture.
    EXPECT_EQ(form.PixelAt(QPoint(30, 25)), QColor(Qt::green));

    vb::VbImage stretched(&form);
    // Stretch is on before the picture is set, and the control then keeps its own 90 by 90
    // geometry.
    stretched.SetStretch(true);
    stretched.setGeometry(100, 100, 90, 90);
    stretched.SetPicture(picture);
    EXPECT_EQ(stretched.size(), QSize(90, 90));
    // (185, 185) is 85 pixels into the control, far past the 40 by 30 picture, so green there
    // shows the picture was scaled.
    EXPECT_EQ(form.PixelAt(QPoint(185, 185)), QColor(Qt::green)) << "a stretched picture fills the rectangle";
}

TEST(PictureControls, PictureBoxPaintsItsPictureFromTheCornerAndCanTakeItsSize)
{
    ColouredForm form(Qt::black);
    vb::VbPictureBox box(&form);
    box.setGeometry(0, 0, 150, 150);
    const QPixmap picture = Solid(QSize(64, 48), Qt::red);
    box.SetPicture(picture);
    EXPECT_EQ(box.Picture().cacheKey(), picture.cacheKey());
    // Unlike an image, a picture box keeps its 150 by 150 size when it is given a picture.
    EXPECT_EQ(box.size(), QSize(150, 150));
    EXPECT_EQ(form.PixelAt(QPoint(2, 2)), QColor(Qt::red));
    // (100, 100) lies past the 64 by 48 picture but inside the box, so black there shows the
    // picture is not stretched over the box.
    EXPECT_EQ(form.PixelAt(QPoint(100, 100)), QColor(Qt::black));

    // Turning AutoSize on after the picture is set resizes the box at once to the picture's 64 by
    // 48.
    box.SetAutoSize(true);
    EXPECT_EQ(box.size(), QSize(64, 48));
}

TEST(PictureControls, AFormPaintsItsOwnPictureFromTheCornerUnderItsControls)
{
    vb::VbForm form;
    form.resize(150, 150);
    QPalette colours = form.palette();
    colours.setColor(QPalette::Window, Qt::black);
    form.setPalette(colours);
    // Grabs on every call, so each probe sees the form after the latest change.
    const auto pixelAt = [&](const QPoint& at) { return form.grab().toImage().pixelColor(at); };
    EXPECT_TRUE(form.Picture().isNull());
    EXPECT_EQ(pixelAt(QPoint(2, 2)), QColor(Qt::black)) << "no picture leaves the background bare";

    const QPixmap picture = Solid(QSize(64, 48), Qt::red);
    form.SetPicture(picture);
    vb::VbLabel control(&form);
    control.setGeometry(0, 0, 10, 10);
    // 0x00FF00 is pure green in either byte order, so the expected colour does not depend on how
    // BackColor orders its bytes.
    control.SetBackColor(0x00FF00);
    EXPECT_EQ(form.Picture().cacheKey(), picture.cacheKey());
    EXPECT_EQ(pixelAt(QPoint(30, 30)), QColor(Qt::red));
    EXPECT_EQ(pixelAt(QPoint(100, 100)), QColor(Qt::black)) << "the picture is not stretched";
    EXPECT_EQ(pixelAt(QPoint(5, 5)), QColor(Qt::green)) << "controls stand over the picture";
}

TEST(PictureControls, BlocksCopiedOntoAFormShowOverItsPictureUntilTheNextPicture)
{
    vb::VbForm form;
    form.resize(150, 150);
    const auto pixelAt = [&](const QPoint& at) { return form.grab().toImage().pixelColor(at); };
    form.SetPicture(Solid(QSize(150, 150), Qt::red));
    const QImage blue = Solid(QSize(40, 40), Qt::blue).toImage();

    form.BlockCopy(QPoint(100, 0), blue, QRect(0, 0, 80, 40));  // half of the block lies outside the picture
    // The block lands at x 100..180, but its source is only 40 wide, so only x 100..140 turns
    // blue.
    EXPECT_EQ(pixelAt(QPoint(110, 10)), QColor(Qt::blue));
    // x 145 lies inside the block's 80-wide rectangle but past the 40-pixel source, so the picture
    // stays red there.
    EXPECT_EQ(pixelAt(QPoint(145, 10)), QColor(Qt::red)) << "outside its source a block copies nothing";
    EXPECT_EQ(pixelAt(QPoint(50, 10)), QColor(Qt::red));
    // Surface() shows the copied pixels as well as the grab does, so a copy changes the form's own
    // image and not only what is painted.
    EXPECT_EQ(form.Surface().pixelColor(110, 10), QColor(Qt::blue));

    // A block that begins left of and above its source: each pixel still lands where the block puts it, so the
    // source's corner lands as far in from `to` as the block began outside.
    QImage quarters = blue.copy();
    QPainter(&quarters).fillRect(0, 0, 20, 20, Qt::yellow);
    // The block starts 30 left of and 20 above the source, so the source's (0, 0) lands at (10+30,
    // 60+20) = (40, 80). The yellow quarter covers 40..60 by 80..100, and the blue reaches 80 by
    // 120.
    form.BlockCopy(QPoint(10, 60), quarters, QRect(-30, -20, 70, 60));
    EXPECT_EQ(pixelAt(QPoint(45, 85)), QColor(Qt::yellow)) << "the source's corner, 30 right and 20 down";
    EXPECT_EQ(pixelAt(QPoint(65, 105)), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(QPoint(35, 90)), QColor(Qt::red)) << "left of the source nothing is copied";
    EXPECT_EQ(pixelAt(QPoint(50, 70)), QColor(Qt::red)) << "above the source nothing is copied";

    // The new picture replaces the surface, so the earlier copies are gone from both the grab and
    // Surface().
    form.SetPicture(Solid(QSize(150, 150), Qt::green));
    EXPECT_EQ(pixelAt(QPoint(110, 10)), QColor(Qt::green)) << "a new picture wipes what was drawn";
    EXPECT_EQ(form.Surface().pixelColor(110, 10), QColor(Qt::green));
}

// Game pictures are JPEG files whatever they are called; a file of any other picture format is not read as one.
TEST(PictureControls, GamePicturesAreReadAsJpegOnly)
{
    QTemporaryDir folder;
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::blue);
    struct Case {
        const char* format;
        bool loads;
    };
    for (const Case& c : {Case{"JPEG", true}, Case{"PNG", false}, Case{"BMP", false}, Case{"PPM", false},
                         Case{"ICO", false}}) {
        SCOPED_TRACE(c.format);
        // Every case writes the same 32 by 24 image under the same .CRJ name, so only the format
        // of the content differs between cases.
        const QString path = folder.filePath(QStringLiteral("picture.CRJ"));
        // The format is passed to save explicitly, so the file extension never decides what is
        // written.
        ASSERT_TRUE(image.save(path, c.format));
        if (c.loads) {
            EXPECT_EQ(vb::LoadPicture(path).size(), QSize(32, 24));
            continue;
        }
        // A refused format must raise VbError numbered 481. Reaching ADD_FAILURE means the file
        // loaded instead.
        try {
            vb::LoadPicture(path);
            ADD_FAILURE() << "a " << c.format << " file was read as a game picture";
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.number(), 481);
        }
    }
}

TEST(PictureControls, ShapesAndLinesDrawInTheirBgrColoursAndLetClicksThrough)
{
    ColouredForm form(Qt::black);
    // The hot spot covers the whole form beneath the shape and the line, so childAt shows whether
    // those two pass hits through.
    vb::VbImage hotSpot(&form);
    hotSpot.setGeometry(0, 0, 200, 200);
    vb::VbShape dot(&form, vb::ShapeKind::Circle);
    dot.setGeometry(10, 10, 60, 40);
    dot.SetFillColor(0x0080FF);  // orange: red 255, green 128, blue 0
    dot.SetBorderColor(0x0080FF);
    dot.SetFilled(true);
    EXPECT_EQ(form.PixelAt(QPoint(40, 30)), QColor(255, 128, 0));
    EXPECT_EQ(form.PixelAt(QPoint(12, 12)), QColor(Qt::black)) << "outside the circle nothing is painted";
    // The control is 60 by 40, so the circle is 40 across, centred at x 40, and runs from 20 to
    // 60. x 18 is inside the rectangle but outside the circle.
    EXPECT_EQ(form.PixelAt(QPoint(18, 30)), QColor(Qt::black)) << "a circle uses the shorter side, centred";

    // From (300, 1500) to (2700, 1500) twips: pixels 20 to 180 on row 100.
    vb::VbLine line(&form, 300, 1500, 2700, 1500);
    // 0xFF0000 read as BGR is blue 255 with no red, so the line must read as pure blue.
    line.SetBorderColor(0xFF0000);
    EXPECT_EQ(line.X2(), 2700);
    // Row 100 is 1500 twips divided by 15, and x 100 lies between pixels 20 and 180.
    EXPECT_EQ(form.PixelAt(QPoint(100, 100)), QColor(Qt::blue));
    // Three rows above the line the form is still black, so the line is drawn thin.
    EXPECT_EQ(form.PixelAt(QPoint(100, 97)), QColor(Qt::black));

    // childAt passes over children that are transparent for mouse events, so getting the hot spot
    // here means neither the shape nor the line takes hits.
    EXPECT_EQ(form.childAt(QPoint(40, 30)), &hotSpot) << "a click on a shape belongs to what lies under it";
    EXPECT_EQ(form.childAt(QPoint(100, 100)), &hotSpot) << "a click on a line belongs to what lies under it";
}

}  // namespace
