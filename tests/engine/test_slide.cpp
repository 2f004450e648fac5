#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "mainwindow/FrmMain.h"
#include "platform/MessageBoxes.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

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
    // A picture of 768 rows and `width` / 256 bands (1024 pixels: all four), lying damaged on disk as the game
    // keeps its pictures.
    QString WritePicture(const QString& name, const Bands& bands, int width = 1024)
    {
        QImage image(width, 768, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            for (int band = 0; band < width / 256; ++band)
                painter.fillRect(band * 256, 0, 256, 768, bands.at(static_cast<size_t>(band)));
        }
        const QString path = scratch_.filePath(name);
        EXPECT_TRUE(image.save(path, "JPG", 100));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(13, '\0'));
        return path;
    }

    // What LoadImage does for a turn: the slide starts, then the incoming picture goes to the holder.
    void StartSlide(int16_t transition, const QString& oldPicture, const QString& newPicture)
    {
        modTransition.intTransition = transition;
        modTransition.strCurrentImage = oldPicture;
        modTransition.strNewImage = newPicture;
        modTransition.InitializeImages();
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

    static void ExpectFrame(const Frame& frame)
    {
        const QImage window = frmMain->Surface();
        for (const Sample& sample : frame.samples) {
            const QColor colour = window.pixelColor(sample.x, 384);
            EXPECT_TRUE(Near(colour, sample.colour))
                << "x " << sample.x << ": " << colour.name().toStdString() << ", expected "
                << sample.colour.name().toStdString();
        }
    }

    QTemporaryDir scratch_;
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
        const QString oldPicture = WritePicture(QStringLiteral("old.CRJ"), kOld);
        const QString newPicture = WritePicture(QStringLiteral("new.CRJ"), kNew);
        StartSlide(frame.transition, oldPicture, newPicture);
        ASSERT_TRUE(frmMain->tmrSlide->Enabled());
        ASSERT_EQ(Opening(oldPicture), QByteArray(13, '\0')) << "pictures lie damaged again once the slide is ready";

        // The ticks draw from memory only: the picture files may be gone meanwhile.
        QFile::remove(oldPicture);
        QFile::remove(newPicture);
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

// A turn whose pictures fail to load must not leave walking blocked behind a slide that never ends, nor put up
// the picture an earlier slide left in the holder.
TEST_F(SlideTransition, AFailedStartIsReportedAndTheSlideStillEnds)
{
    const QString oldPicture = WritePicture(QStringLiteral("old.CRJ"), kOld);
    const QString broken = scratch_.filePath(QStringLiteral("broken.CRJ"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(13, '\0') + QByteArray(400, 'x'));
    }
    QPixmap shown(1024, 768);
    shown.fill(Qt::darkGreen);
    frmMain->SetPicture(shown);
    QPixmap earlier(1024, 768);
    earlier.fill(Qt::darkRed);
    frmMain->picHolder->SetPicture(earlier);

    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modTransition.InitializeImages: Error 481: Invalid picture"),
                                          MsgStyle::Critical);
    StartSlide(1, oldPicture, broken);
    ASSERT_TRUE(frmMain->tmrSlide->Enabled());
    // LoadImage's own load of the broken picture into the holder fails as well (and reports it).

    Ticks(8);
    EXPECT_EQ(frmMain->Surface(), shown.toImage().convertToFormat(QImage::Format_RGB32))
        << "no frame without the incoming picture";
    Ticks(1);
    EXPECT_FALSE(frmMain->tmrSlide->Enabled());
    EXPECT_EQ(modTransition.intTransition, 0);
    EXPECT_EQ(frmMain->Picture().cacheKey(), shown.cacheKey()) << "the window keeps its picture";

    // With no outgoing picture, gone or never shown, the start fails with its report and draws nothing, and the
    // incoming picture still arrives when the slide ends.
    const QString newPicture = WritePicture(QStringLiteral("new.CRJ"), kNew);
    for (const QString& outgoing : {scratch_.filePath(QStringLiteral("gone.CRJ")), QString()}) {
        SCOPED_TRACE(outgoing.toStdString());
        // Only the load reports the missing picture: its repair and damage leave a missing file alone.
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modTransition.InitializeImages: Error 53:"),
                                              MsgStyle::Critical);
        frmMain->SetPicture(shown);
        StartSlide(2, outgoing, newPicture);
        QPixmap arrived(1024, 768);
        arrived.fill(Qt::darkBlue);
        frmMain->picHolder->SetPicture(arrived);
        Ticks(8);
        EXPECT_EQ(frmMain->Surface(), shown.toImage().convertToFormat(QImage::Format_RGB32));
        Ticks(1);
        EXPECT_FALSE(frmMain->tmrSlide->Enabled());
        EXPECT_EQ(modTransition.intTransition, 0);
        EXPECT_EQ(frmMain->Picture().cacheKey(), arrived.cacheKey());
        tst::Seams().boxes.VerifyAllShown();
    }
}

// Pictures of different widths: the blocks land on the window over the picture it shows, which stays its picture
// until the slide ends, and a left turn takes the new picture's columns from the old picture's width.
TEST_F(SlideTransition, BlocksOfPicturesOfDifferentWidthsLandOverTheWindowsPicture)
{
    const QColor backdrop(90, 60, 10);
    // The old picture is 768 pixels wide (three bands), the new one 1024 (four bands).
    const std::vector<Frame> frames = {
        {"right turn at 128: old columns 128 to 767 at the left, the window's own picture, the new picture's first "
         "128 columns at the right edge",
         1, 1, {{64, kOld[0]}, {500, kOld[2]}, {700, backdrop}, {960, kNew[0]}}},
        {"left turn at 128: the new picture's columns 640 to 767 (old width - 128) at the left edge", 2, 1,
         {{64, kNew[2]}, {200, kOld[0]}, {700, kOld[2]}, {900, backdrop}}},
        {"left turn at 512: the new picture's columns 256 to 767, the old picture's first 256 columns, then what "
         "no block has reached",
         2, 4, {{128, kNew[1]}, {384, kNew[2]}, {600, kOld[0]}, {700, kOld[0]}, {900, backdrop}}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        QPixmap shown(1024, 768);
        shown.fill(backdrop);
        frmMain->SetPicture(shown);
        StartSlide(frame.transition, WritePicture(QStringLiteral("old.CRJ"), kOld, 768),
                   WritePicture(QStringLiteral("new.CRJ"), kNew));
        QPixmap standing(1024, 768);
        standing.fill(Qt::darkCyan);
        frmMain->picHolder->SetPicture(standing);

        Ticks(frame.ticks);
        ExpectFrame(frame);
        EXPECT_EQ(frmMain->Picture().cacheKey(), shown.cacheKey()) << "the window's picture stays until the end";

        Ticks(9 - frame.ticks);
        EXPECT_FALSE(frmMain->tmrSlide->Enabled());
        EXPECT_EQ(frmMain->Picture().cacheKey(), standing.cacheKey());
        EXPECT_EQ(frmMain->Surface(), standing.toImage().convertToFormat(QImage::Format_RGB32))
            << "the picture put up wipes the frames drawn over the old one";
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
