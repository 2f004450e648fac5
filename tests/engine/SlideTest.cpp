#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/MessageBoxes.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using vb::MsgStyle;

// Upright bands of 256 pixels, each its own colour, so a frame shows which columns of which picture it holds.
using Bands = std::array<QColor, 4>;
const Bands kOld = {QColor(220, 30, 30), QColor(30, 200, 30), QColor(30, 30, 220), QColor(230, 230, 40)};
const Bands kNew = {QColor(220, 40, 220), QColor(40, 220, 220), QColor(250, 250, 250), QColor(120, 120, 120)};

bool Near(const QColor& a, const QColor& b)
{
    // JPEG moves solid colours a little.
    constexpr int kTolerance = 24;
    return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

// What a frame of the slide shows: the colour at a few columns of the window, after so many ticks of a turn.
struct Sample {
    int x;
    QColor colour;
};
struct Frame {
    const char* what;
    int16_t transition;
    int ticks;
    std::vector<Sample> samples;
};

class SlideTransition : public GameFixture {
protected:
    // A picture of 768 rows and `width` / 256 bands (1024 pixels: all four).
    static QPixmap Picture(const Bands& bands, int width = 1024)
    {
        QPixmap picture(width, 768);
        QPainter painter(&picture);
        for (int band = 0; band < width / 256; ++band)
            painter.fillRect(band * 256, 0, 256, 768, bands.at(static_cast<size_t>(band)));
        return picture;
    }

    // What LoadImage does for a turn, with the window showing `oldPicture`: the slide starts, then the incoming
    // picture goes to the holder.
    static void StartSlide(int16_t transition, const QPixmap& oldPicture, const QPixmap& newPicture)
    {
        modTransition.intTransition = transition;
        frmMain->SetPicture(oldPicture);
        frmMain->InitializeImages(newPicture);
        frmMain->picHolder->SetPicture(newPicture);
    }

    static void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
            frmMain->tmrSlide->Tick();
    }

    static QByteArray Opening(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.read(13);
    }

    // Puts a picture that does not decode in the place of the game folder's `relative` picture until the test ends.
    void BreakPicture(const QString& relative)
    {
        const QString path = Folder().file(relative);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray original = file.readAll();
        file.resize(0);
        file.write(QByteArray(13, '\0') + QByteArray(400, 'x'));
        restore_.push_back([path, original] {
            QFile again(path);
            if (again.open(QIODevice::WriteOnly | QIODevice::Truncate))
                again.write(original);
        });
    }

    void TearDown() override
    {
        for (const auto& restore : restore_)
            restore();
        GameFixture::TearDown();
    }

    // What the window's own paint puts on the screen under its controls. Whatever it leaves unpainted shows as
    // magenta.
    static QImage Painted()
    {
        QImage painted(frmMain->size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        frmMain->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return painted;
    }

    static void ExpectFrame(const Frame& frame)
    {
        const QImage window = frmMain->Surface();
        EXPECT_EQ(Painted(), window) << "the window paints what it shows";
        for (const Sample& sample : frame.samples) {
            const QColor colour = window.pixelColor(sample.x, 384);
            EXPECT_TRUE(Near(colour, sample.colour))
                << "x " << sample.x << ": " << colour.name().toStdString() << ", expected "
                << sample.colour.name().toStdString();
        }
    }

    std::vector<std::function<void()>> restore_;
};

TEST_F(SlideTransition, EachTurnSlidesTheOldPictureOutAndTheNewOneIn)
{
    const std::vector<Frame> frames = {
        {"right turn at 128: old columns 128 on at the left, the new picture's first 128 at the right edge", 1, 1,
         {{64, kOld[0]}, {300, kOld[1]}, {850, kOld[3]}, {960, kNew[0]}}},
        {"right turn at 512: old picture's right half, then new picture's left half", 1, 4,
         {{128, kOld[2]}, {384, kOld[3]}, {640, kNew[0]}, {896, kNew[1]}}},
        {"right turn at 1024: only the new picture", 1, 8,
         {{128, kNew[0]}, {384, kNew[1]}, {640, kNew[2]}, {896, kNew[3]}}},
        {"left turn at 128: the new picture's last 128 columns at the left edge, then the old picture", 2, 1,
         {{64, kNew[3]}, {256, kOld[0]}, {600, kOld[1]}, {960, kOld[3]}}},
        {"left turn at 512: new picture's right half, then old picture's left half", 2, 4,
         {{128, kNew[2]}, {384, kNew[3]}, {640, kOld[0]}, {896, kOld[1]}}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        StartSlide(frame.transition, Picture(kOld), Picture(kNew));
        ASSERT_TRUE(frmMain->tmrSlide->Enabled());
        Ticks(frame.ticks);
        ASSERT_EQ(frmMain->Surface().size(), QSize(1024, 768));
        ExpectFrame(frame);
        EXPECT_TRUE(frmMain->tmrSlide->Enabled());
        EXPECT_EQ(modTransition.intTransition, frame.transition);
    }
}

// A turn in the demo world, from LoadImage on: the ninth tick ends the slide with the new picture standing.
TEST_F(SlideTransition, TheSlideEndsWithTheNewPictureStanding)
{
    struct Case {
        const char* what;
        int16_t transition;
        bool drawn;
    };
    const std::array<Case, 3> cases = {{
        {"right turn", 1, true},
        {"left turn", 2, true},
        {"a timer running with another kind draws nothing and still ends", 3, false},
    }};
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.what);
        modGlobal.intWorld = 3;
        modGlobal.intPosition = 5;
        modGlobal.intFacing = 1;
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(3));
        modTransition.intTransition = 0;
        ASSERT_TRUE(modTransition.LoadImage());
        const qint64 before = frmMain->Picture().cacheKey();
        const QImage shownBefore = frmMain->Surface();

        modGlobal.blnUseTransitions = true;
        modTransition.intTransition = kase.transition == 2 ? 2 : 1;
        modGlobal.intFacing = kase.transition == 2 ? 4 : 2;
        ASSERT_TRUE(modTransition.LoadImage());
        ASSERT_TRUE(frmMain->tmrSlide->Enabled());
        modTransition.intTransition = kase.transition;
        EXPECT_EQ(frmMain->Picture().cacheKey(), before) << "nothing moves before the first tick";
        const QString incoming = Folder().file(kase.transition == 2 ? QStringLiteral("hallo\\firsto5d.CRJ")
                                                                    : QStringLiteral("hallo\\firsto5c.CRJ"));
        EXPECT_EQ(Opening(incoming), QByteArray(13, '\0')) << "the picture lies damaged again once the slide is ready";

        Ticks(8);
        EXPECT_TRUE(frmMain->tmrSlide->Enabled()) << "eight frames on a 1024-pixel window";
        EXPECT_EQ(frmMain->Surface() != shownBefore, kase.drawn);
        EXPECT_EQ(frmMain->Picture().cacheKey(), before) << "the slide draws over the window's picture";
        EXPECT_EQ(modTransition.intSlideOffset, 1024);

        Ticks(1);
        EXPECT_FALSE(frmMain->tmrSlide->Enabled());
        EXPECT_EQ(modTransition.intTransition, 0);
        EXPECT_EQ(modTransition.intSlideOffset, 0);
        EXPECT_FALSE(frmMain->picHolder->Picture().isNull());
        EXPECT_EQ(frmMain->Picture().cacheKey(), frmMain->picHolder->Picture().cacheKey());
        EXPECT_EQ(modTransition.strCurrentImage,
                  modGlobal.strAppPath + (kase.transition == 2 ? QStringLiteral("hallo\\firsto5d.CRJ")
                                                               : QStringLiteral("hallo\\firsto5c.CRJ")));
    }
}

// A window that shows no picture yet slides out what it shows, the bare window, and the new picture stands when
// the slide ends.
TEST_F(SlideTransition, ATurnFromABareWindowBringsInTheNewPicture)
{
    frmMain->SetPicture(QPixmap());
    const QColor bare = frmMain->Surface().pixelColor(512, 384);
    for (const int16_t transition : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(transition);
        StartSlide(transition, QPixmap(), Picture(kNew));
        ASSERT_TRUE(frmMain->tmrSlide->Enabled());
        Ticks(4);
        if (transition == 1)
            ExpectFrame({"right turn at 512", 1, 4, {{128, bare}, {384, bare}, {640, kNew[0]}, {896, kNew[1]}}});
        else
            ExpectFrame({"left turn at 512", 2, 4, {{128, kNew[2]}, {384, kNew[3]}, {640, bare}, {896, bare}}});
        Ticks(5);
        EXPECT_FALSE(frmMain->tmrSlide->Enabled());
        EXPECT_EQ(modTransition.intTransition, 0);
        EXPECT_EQ(frmMain->Picture().cacheKey(), frmMain->picHolder->Picture().cacheKey());
    }
}

// A node picture that does not decode is reported once in a run, by the load that meets it. The turn after it slides
// out what the window shows, with no report for a picture never shown; a turn onto it stops on the picture shown.
TEST_F(SlideTransition, APictureThatDoesNotDecodeIsReportedOnceAndTurnsGoOn)
{
    BreakPicture(QStringLiteral("labo\\uppero5a.CRJ"));
    QPixmap backdrop(1024, 768);
    backdrop.fill(Qt::darkGreen);
    frmMain->SetPicture(backdrop);
    modGlobal.blnUseTransitions = true;
    PlacePlayer(7, 5, 1);

    auto& boxes = tst::Seams().boxes;
    boxes.ExpectStartingWith(QStringLiteral("modTransition.LoadImage: Error 481: Invalid picture"), MsgStyle::Critical);
    modTransition.intTransition = 0;
    EXPECT_FALSE(modTransition.LoadImage());
    boxes.VerifyAllShown();
    EXPECT_EQ(frmMain->Picture().cacheKey(), backdrop.cacheKey()) << "the window keeps what it shows";

    frmMain->imgRight_Click();
    EXPECT_EQ(boxes.Shown().size(), 1u) << "the turn after it adds no report";
    ASSERT_TRUE(frmMain->tmrSlide->Enabled());
    Ticks(4);
    EXPECT_TRUE(Near(frmMain->Surface().pixelColor(128, 384), QColor(Qt::darkGreen)))
        << "the window's own picture slides out";
    Ticks(5);
    EXPECT_FALSE(frmMain->tmrSlide->Enabled());
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("labo\\uppero5e.CRJ"));

    // Back onto the broken picture, already reported: the turn stops where it began, with no slide.
    const qint64 shown = frmMain->Picture().cacheKey();
    frmMain->imgLeft_Click();
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(modGlobal.intFacing, 5);
    EXPECT_FALSE(frmMain->tmrSlide->Enabled());
    EXPECT_EQ(frmMain->Picture().cacheKey(), shown);
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("labo\\uppero5e.CRJ"));
    EXPECT_EQ(modTransition.intTransition, 0);
}

// Pictures of different widths: the blocks land on the window over the picture it shows, which stays its picture
// until the slide ends, and a left turn takes the new picture's columns from the old picture's width.
TEST_F(SlideTransition, BlocksOfPicturesOfDifferentWidthsLandOverTheWindowsPicture)
{
    frmMain->SetPicture(QPixmap());
    const QColor bare = frmMain->Surface().pixelColor(900, 384);
    // The old picture, on the window, is 768 pixels wide (three bands), the new one 1024 (four bands). Where no
    // block reaches, the window shows what it showed: the old picture where it lay, the bare window beyond it.
    const std::vector<Frame> frames = {
        {"right turn at 128: old columns 128 to 767 at the left, the old picture where it lay, the bare window, "
         "the new picture's first 128 columns at the right edge",
         1, 1, {{64, kOld[0]}, {500, kOld[2]}, {700, kOld[2]}, {800, bare}, {960, kNew[0]}}},
        {"left turn at 128: the new picture's columns 640 to 767 (old width - 128) at the left edge", 2, 1,
         {{64, kNew[2]}, {200, kOld[0]}, {700, kOld[2]}, {900, bare}}},
        {"left turn at 512: the new picture's columns 256 to 767, the old picture's first 256 columns, then what "
         "no block has reached",
         2, 4, {{128, kNew[1]}, {384, kNew[2]}, {600, kOld[0]}, {700, kOld[0]}, {900, bare}}},
        {"left turn at 896: the new picture's block begins 128 columns left of the picture, so its columns 0 to "
         "767 land at 128 to 895; the left edge keeps the frame before",
         2, 7, {{64, kNew[0]}, {300, kNew[0]}, {450, kNew[1]}, {850, kNew[2]}, {950, bare}}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        const QPixmap shown = Picture(kOld, 768);
        StartSlide(frame.transition, shown, Picture(kNew));

        Ticks(frame.ticks);
        ExpectFrame(frame);
        EXPECT_EQ(frmMain->Picture().cacheKey(), shown.cacheKey()) << "the window's picture stays until the end";

        Ticks(9 - frame.ticks);
        EXPECT_FALSE(frmMain->tmrSlide->Enabled());
        EXPECT_EQ(frmMain->Picture().cacheKey(), frmMain->picHolder->Picture().cacheKey());
        EXPECT_EQ(frmMain->Surface(), frmMain->picHolder->Picture().toImage().convertToFormat(QImage::Format_RGB32))
            << "the picture put up wipes the frames drawn over the old one";
        EXPECT_EQ(Painted(), frmMain->Surface());
    }
}

// Records each report and, while it is up, lets the slide timer try to tick again, as its QTimer would.
class BoxThatTicks final : public vb::MessageBoxService {
public:
    vb::MsgResult Show(const QString& text, vb::MsgStyle) override
    {
        shown.push_back(text);
        frmMain->tmrSlide->Tick();
        return vb::MsgResult::Ok;
    }
    std::vector<QString> shown;
};

TEST_F(SlideTransition, APersistentErrorGivesOneReportPerTickAndNoNestedOnes)
{
    BoxThatTicks boxes;
    vb::MessageBoxService* scripted = vb::MessageBoxes::Install(&boxes);
    const auto restore = qScopeGuard([scripted] { vb::MessageBoxes::Install(scripted); });

    modTransition.intTransition = 1;
    modTransition.intSlideOffset = 32700;  // the next step overflows, tick after tick
    frmMain->tmrSlide->SetEnabled(true);
    Ticks(2);

    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const QString& text : boxes.shown)
        EXPECT_TRUE(text.startsWith(QStringLiteral("frmMain.tmrSlide: Error 6: Overflow"))) << text.toStdString();
}

}  // namespace
