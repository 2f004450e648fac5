/*
 * Tests the layer that stands in for the game's forms, timers, message boxes and controls.
 * FrmProbe counts its constructions, loads, unloads and destructions in static counters that each
 * fixture test resets. The DefaultInstance tests use these counters to tell whether a touch
 * reached the same form or built a fresh one. TearDown unloads the probe and delivers deferred
 * deletes, so no form outlives its test. The timer tests install a message-box service that keeps
 * the event loop running while it waits, and the control tests check labels' text, drawn pixels
 * and clicks, colour conversion and twip geometry.
 */
#include "platform/MessageBoxes.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/QtModalShow.h"
#include "platform/widgets/VbForm.h"
#include "tests/support/TestSeams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class FrmProbe : public vb::VbForm {
public:
    FrmProbe()
    {
        setObjectName(QStringLiteral("frmProbe"));
        // Counts every construction, so a second form built after an unload shows up as created ==
        // 2.
        ++created;
    }
    ~FrmProbe() override { ++destroyed; }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }

    // These counters are shared by every FrmProbe, so they add up across all
    // DefaultInstance<FrmProbe> objects in one test.
    static inline int created = 0, destroyed = 0, loads = 0, unloads = 0;
    static void ResetCounts() { created = destroyed = loads = unloads = 0; }
};

void DeleteDeferred()
{
    // Destruction is only counted after this call, which delivers pending DeferredDelete events
    // for every object; without it the destroyed counts below would still read 0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DefaultInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { FrmProbe::ResetCounts(); }
    void TearDown() override
    {
        // Unloads whatever the test left loaded, so counts and forms do not leak into the next
        // test.
        frmProbe.Unload();
        DeleteDeferred();
    }
    vb::DefaultInstance<FrmProbe> frmProbe;
};

TEST_F(DefaultInstanceTest, FirstTouchLoadsTheFormHiddenAndUnloadDestroysIt)
{
    EXPECT_FALSE(frmProbe.IsLoaded());
    // The first use through -> loads the form: it stays hidden and Form_Load runs once.
    frmProbe->setWindowTitle(QStringLiteral("touched"));
    EXPECT_TRUE(frmProbe.IsLoaded());
    EXPECT_TRUE(frmProbe->isHidden());
    EXPECT_EQ(FrmProbe::loads, 1);
    FrmProbe* first = &*frmProbe;
    EXPECT_EQ(&*frmProbe, first) << "a second touch must reach the same form";

    frmProbe.Unload();
    DeleteDeferred();
    EXPECT_FALSE(frmProbe.IsLoaded());
    EXPECT_EQ(FrmProbe::unloads, 1);
    EXPECT_EQ(FrmProbe::destroyed, 1);

    // Touching after an unload constructs a new FrmProbe, so the earlier title is gone and both
    // created and loads reach 2.
    EXPECT_EQ(frmProbe->windowTitle(), QString()) << "the next touch starts a fresh form";
    EXPECT_EQ(FrmProbe::created, 2);
    EXPECT_EQ(FrmProbe::loads, 2);
}

TEST_F(DefaultInstanceTest, HideInAHandlerEndsTheModalShow)
{
    vb::QtModalShow realModalShow;
    // With a delay of 0, the call runs once ShowModal's loop is running; Hide from inside that
    // loop is what lets ShowModal return, otherwise the test would block.
    QTimer::singleShot(0, &*frmProbe, [this] { frmProbe->Hide(); });
    realModalShow.ShowModal(*frmProbe);
    EXPECT_TRUE(frmProbe->isHidden());
    EXPECT_TRUE(frmProbe.IsLoaded()) << "Hide keeps the form";
}

TEST_F(DefaultInstanceTest, AModalFormShownAgainKeepsItsPlaceAndComesBackWhenMinimised)
{
    vb::QtModalShow realModalShow;
    frmProbe->resize(200, 100);
    // The first showing: the window manager puts the form somewhere, then it is minimised and closed.
    QTimer::singleShot(0, &*frmProbe, [this] {
        // Acts as the window manager: it places the frame at (123, 45), then minimises the modal
        // form.
        frmProbe->windowHandle()->setFramePosition(QPoint(123, 45));
        frmProbe->setWindowState(frmProbe->windowState() | Qt::WindowMinimized);
    });
    bool restored = false;
    // Fifty milliseconds later, restored is true only if ShowModal has brought the form back
    // unminimised and visible.
    QTimer::singleShot(50, &*frmProbe, [this, &restored] {
        restored = !frmProbe->isMinimized() && frmProbe->isVisible();
        frmProbe->Hide();
    });
    realModalShow.ShowModal(*frmProbe);
    EXPECT_TRUE(restored) << "a minimised modal form would leave the game waiting on a window out of sight";

    QPoint placeShownAgain;
    QTimer::singleShot(0, &*frmProbe, [this, &placeShownAgain] {
        // For a top-level widget, pos() is the frame's position, so it should match the 123, 45
        // set on the frame during the first showing.
        placeShownAgain = frmProbe->pos();
        frmProbe->Hide();
    });
    realModalShow.ShowModal(*frmProbe);
    EXPECT_EQ(placeShownAgain, QPoint(123, 45));
}

TEST_F(DefaultInstanceTest, EscIsTheFormsOwnKeyAndTheCloseButtonUnloads)
{
    frmProbe->show();
    QTest::keyClick(&*frmProbe, Qt::Key_Escape);
    EXPECT_FALSE(frmProbe->isHidden()) << "Esc must not hide a form by itself";

    // close() goes through the same close event as the title bar's close box, which unloads the
    // form rather than hiding it.
    frmProbe->close();
    EXPECT_FALSE(frmProbe.IsLoaded());
    EXPECT_EQ(FrmProbe::unloads, 1);
}

// A fresh process for the next test: every form that is loaded goes, each once; none is made just to go.
TEST_F(DefaultInstanceTest, UnloadingAllFormsUnloadsEachLoadedFormOnce)
{
    vb::DefaultInstance<FrmProbe> frmSecond;
    vb::DefaultInstance<FrmProbe> frmClosed;
    // Never touched, so it is never constructed: created ends at 3, one each for frmProbe,
    // frmSecond and frmClosed.
    vb::DefaultInstance<FrmProbe> frmUntouched;
    frmProbe->setWindowTitle(QStringLiteral("touched"));
    frmSecond->setWindowTitle(QStringLiteral("touched"));
    frmClosed->show();
    frmClosed->close();  // its close button has unloaded it already
    ASSERT_EQ(FrmProbe::unloads, 1);

    // Two forms are still loaded, so unloads goes from 1 to 3; frmClosed is not unloaded twice and
    // frmUntouched is not built.
    vb::UnloadAllForms();
    DeleteDeferred();
    EXPECT_FALSE(frmProbe.IsLoaded());
    EXPECT_FALSE(frmSecond.IsLoaded());
    EXPECT_FALSE(frmUntouched.IsLoaded());
    EXPECT_EQ(FrmProbe::created, 3);
    EXPECT_EQ(FrmProbe::unloads, 3);
    EXPECT_EQ(FrmProbe::destroyed, 3);
}

TEST(VbTimer, RunsOnlyWhileEnabledWithAnInterval)
{
    QObject owner;
    // Interval 0 and enabled true: the timer is enabled but not ticking until an interval is set.
    vb::VbTimer timer(&owner, QStringLiteral("frmMain.tmrTurn_Timer"), 0, true);
    EXPECT_FALSE(timer.IsTicking()) << "an interval of 0 never ticks";
    timer.SetInterval(300);
    EXPECT_TRUE(timer.IsTicking());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.IsTicking());
    // Disabling keeps the interval, so enabling again would resume at 300 ms.
    EXPECT_EQ(timer.Interval(), 300);
}

// A message box that waits, as a player reading it would, while the timer keeps running.
class WaitingMessageBoxes final : public vb::MessageBoxService {
public:
    // Ignores the text and style and waits about 60 ms, handling events in slices of up to 10 ms,
    // so a 1 ms timer gets many chances to fire while the box is open.
    vb::MsgResult Show(const QString&, vb::MsgStyle) override
    {
        ++shown;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return vb::MsgResult::Ok;
    }
    int shown = 0;
};

TEST(VbTimer, NoTickRunsWhileTheHandlerWaitsInAMessageBox)
{
    WaitingMessageBoxes waitingBoxes;
    // Install returns the service it replaces, which is put back after the run.
    vb::MessageBoxService* scripted = vb::MessageBoxes::Install(&waitingBoxes);

    QObject owner;
    vb::VbTimer timer(&owner, QStringLiteral("frmMain.tmrMusicLoop_Timer"), 1, true);
    int handlerRuns = 0;
    timer.SetHandler([&] {
        ++handlerRuns;
        // The first run keeps the timer enabled (1 < 2) and the second turns it off (2 < 2 is
        // false), which ends the loop below; each run then opens a box.
        timer.SetEnabled(handlerRuns < 2);
        vb::MsgBox(QStringLiteral("There was a problem."), vb::MsgStyle::Critical);
    });
    QElapsedTimer running;
    running.start();
    // The 20 s cap keeps a broken timer from hanging the test.
    while (timer.Enabled() && running.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    vb::MessageBoxes::Install(scripted);
    EXPECT_EQ(handlerRuns, 2) << "ticks during a box must be dropped, not queued or nested";
    EXPECT_EQ(waitingBoxes.shown, 2);
}

TEST(Controls, VisibleIsTheControlsOwnFlag)
{
    QWidget hiddenForm;
    vb::VbLabel label(&hiddenForm);
    vb::SetVisible(label, true);
    EXPECT_TRUE(vb::IsVisible(label)) << "a shown label on a hidden form is still visible to the game";
    // Qt's own visibility is false because the parent form has never been shown.
    EXPECT_FALSE(label.isVisible());
    vb::SetVisible(label, false);
    EXPECT_FALSE(vb::IsVisible(label));
}

TEST(Controls, LabelsShowPlainTextWithTheirLineBreaksAndAccessKeys)
{
    // The caption holds an access-key marker, a doubled ampersand, markup, a CR LF pair and a lone
    // CR. In the text, the marker goes, && becomes &, the markup stays literal under PlainText,
    // and both breaks become \n. Caption() returns the string as written.
    const QString caption = QStringLiteral("Ca&feteria && <b>Core</b>\r\nline two\rthree");
    vb::VbLabel label(nullptr, caption);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), QStringLiteral("Cafeteria & <b>Core</b>\nline two\nthree"));
    EXPECT_EQ(label.Caption(), caption);
}

// A label drawn black on white, as large as its text needs.
QImage DrawnLabel(const QString& caption)
{
    vb::VbLabel label(nullptr, caption);
    QFont font = label.font();
    font.setPixelSize(20);
    label.setFont(font);
    // Black and white read the same in BGR and RGB, so the byte order cannot affect the
    // comparison.
    label.SetForeColor(0x000000);
    label.SetBackColor(0xFFFFFF);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(260, 60);
    // grab() renders the widget without showing it, so the image comes out the same on every run.
    return label.grab().toImage();
}

TEST(Controls, ALabelUnderlinesItsAccessKeyAndNothingElseChanges)
{
    struct Case {
        const char* caption;    // as the game writes it
        const char* shown;      // the same caption without its access key
        const char* before;     // what stands before the access key on its line
        const char* accessKey;  // the letter underlined
    };
    // Each shown string keeps the rest of its caption unchanged, &&, markup and line break
    // included, so the two drawings can differ only where the underline goes.
    const Case cases[] = {
        {"FIRST FLOOR: Ca&feteria", "FIRST FLOOR: Cafeteria", "FIRST FLOOR: Ca", "f"},
        {"BASEMENT: &Ice Tunnels", "BASEMENT: Ice Tunnels", "BASEMENT: ", "I"},
        {"&<b>Core</b> && more\r\nline two", "<b>Core</b> && more\r\nline two", "", "<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QImage marked = DrawnLabel(QString::fromLatin1(c.caption));
        const QImage plain = DrawnLabel(QString::fromLatin1(c.shown));
        QFont font;
        font.setPixelSize(20);
        const QFontMetrics metrics(font);
        // The underline's horizontal span runs from the width of the text before the key to that
        // width plus the key's own.
        const int left = metrics.horizontalAdvance(QString::fromLatin1(c.before));
        const int right = left + metrics.horizontalAdvance(QString::fromLatin1(c.accessKey));
        int changed = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++changed;
                // A changed pixel must lie within one pixel of the key's span, and vertically
                // between one pixel above the ascent and one below the line height, which is the
                // first line's underline area with the label aligned to the top.
                EXPECT_TRUE(x >= left - 1 && x <= right + 1 && y >= metrics.ascent() - 1 &&
                            y <= metrics.height() + 1)
                    << "changed at " << x << ", " << y << ": only a line under the access key may differ";
            }
        // This fails if the marker is dropped without drawing an underline, since then the two
        // images are identical.
        EXPECT_GT(changed, 0) << "the access key is underlined";
    }
}

// Counts the presses that reach a form past its controls.
class MouseCatcher : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(Controls, LabelClickNeedsPressAndReleaseInsideAndStopsAtTheLabel)
{
    MouseCatcher form;
    // The form is the label's parent and deletes it, so the raw new does not leak.
    vb::VbLabel& label = *new vb::VbLabel(&form, QStringLiteral("Start a New Game"));
    label.resize(100, 20);
    int clicks = 0;
    QObject::connect(&label, &vb::VbLabel::Click, [&] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    // A right click is not counted, so clicks stays at 1.
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // The label takes the press, so the form's mousePressEvent never runs.
    EXPECT_EQ(form.presses, 0) << "a click on a label must not reach the form's own handler";
}

TEST(Controls, ColoursAndTwips)
{
    // The value is in BGR order: the low byte 0x80 is red (128), the middle 0x80 is green (128)
    // and the high 0xFF is blue (255).
    const QColor red128 = vb::ColorFromBgr(0xFF8080);
    EXPECT_EQ(red128, QColor(128, 128, 255));
    EXPECT_EQ(vb::BgrFromColor(red128), 0xFF8080u);

    QWidget form;
    QWidget control(&form);
    // At 15 twips per pixel: (15360 − 1500) / 15 = 924, 120 / 15 = 8, 1500 / 15 = 100 and 11520 /
    // 15 = 768.
    vb::SetTwipsGeometry(control, 15360 - 1500, 120, 1500, 11520);
    EXPECT_EQ(control.geometry(), QRect(924, 8, 100, 768));
}

}  // namespace
