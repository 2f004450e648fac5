/*
 * Checks how the game measures and switches the screen through the display-mode service that
 * modScreen reads. CheckRez compares the current screen with a wanted size, ChangeResolution
 * either switches or ends the process with a message, and RestoreResolution puts back the size
 * kept in modGlobal. Most cases run on the scripted display in the test seams, and some on the
 * virtual layer that OpenDisplayModes gives on the offscreen platform. A fixture starts its own X
 * server to drive the XRandR layer, installing each layer as the game's display and putting the
 * previous one back afterwards. The start-up windows are checked for their words, icon, fonts and
 * picture, and for how the resolution dialog, black window and main window lead to a switch, into
 * the game or out of it.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModScreen.h"
#include "engine/ProgramIcon.h"
#include "platform/CheckedInt.h"
#include "platform/DisplayModes.h"
#include "platform/Fonts.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/VirtualDisplay.h"
#include "platform/widgets/Controls.h"
#include "platform/XrandrDisplay.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "tests/support/XServer.h"
#include "windows/mainwindow/FrmBlack.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmResolution.h"
#include "windows/ProcessState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Xlib's macros clash with the headers above: it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

using vb::MsgStyle;
using Mode = tst::ScriptedDisplay::Mode;

// The one message every refused switch shows, in the plain style, before the process ends with
// code 0.
const QString kSwitchFailed =
    QStringLiteral("The attempt to adjust your screen resolution has failed! The game will now close.");

// modScreen reads and switches this scripted display unless a test installs another layer in its
// place.
tst::ScriptedDisplay& ScriptedScreen()
{
    return tst::Seams().display;
}

// The game as it stands after a switch at start: the display at 1024 x 768, an 800 x 600 screen to go back to.
void SwitchedFrom800By600()
{
    ScriptedScreen().SetScreen(1024, 768);
    // With this flag set, the tests expect each way out of the game to bring the screen back to
    // the old size below.
    modGlobal.blnResolutionChanged = true;
    modGlobal.intOldScreenWidth = 800;
    modGlobal.intOldScreenHeight = 600;
}

// Resets the process state both before and after each test, so no switch, flag or seam expectation
// leaks into the next test.
class ScreenMode : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// One CheckRez case: the screen in pixels, its twips per pixel on both axes, and the answer
// expected for a wanted 1024 x 768.
struct RezCase {
    Mode screen;
    int32_t twipsPerPixel;
    int16_t expected;
};

TEST_F(ScreenMode, CheckRezComparesTheScreenInTwipsAtFifteenAPixel)
{
    // Answers read from the cases: 0 when equal, 1 when larger, 2 when smaller. The width decides
    // first, and the height only when the widths are equal in twips. For example, at 20 twips a
    // 1024-pixel width is 20480 twips, against 1024 x 15 = 15360, so the answer is 1.
    const RezCase cases[] = {
        {{1024, 768}, 15, 0},
        {{1280, 1024}, 15, 1},
        {{800, 600}, 15, 2},
        {{1024, 600}, 15, 2},   // width equal: the height decides
        {{1024, 1280}, 15, 1},
        {{1152, 700}, 15, 1},   // width larger decides, whatever the height
        {{1024, 768}, 12, 2},   // 12288 twips are narrower than 1024 pixels at 15
        {{1024, 768}, 20, 1},
        {{1280, 1024}, 12, 1},  // 15360 twips: "equal" width, taller
        {{1280, 600}, 12, 2},
    };
    for (const RezCase& c : cases) {
        // Names the failing case in the report, because the loop runs all cases in one test.
        SCOPED_TRACE(testing::Message() << c.screen.width << " x " << c.screen.height << " at " << c.twipsPerPixel);
        ScriptedScreen().SetScreen(c.screen.width, c.screen.height);
        ScriptedScreen().SetTwipsPerPixel(c.twipsPerPixel, c.twipsPerPixel);
        EXPECT_EQ(modScreen.CheckRez(1024, 768), c.expected);
    }
}

TEST_F(ScreenMode, CheckRezReportsAnErrorAndAnswersZero)
{
    ScriptedScreen().SetScreen(800, 600);
    // 200,000,000 pixels at 15 twips is 3,000,000,000 twips, past the 32-bit signed range. The
    // error is reported as a critical box, and the answer falls back to 0.
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modScreen.CheckRez: Error 6: Overflow"),
                                          MsgStyle::Critical);
    EXPECT_EQ(modScreen.CheckRez(200'000'000, 768), 0);
}

TEST_F(ScreenMode, ChangeResolutionAsksForThePixelSizeOnly)
{
    ScriptedScreen().SetScreen(800, 600);
    modScreen.ChangeResolution(1024, 768);

    // Only the width and height flags are set, so the switch asks for nothing but the pixel size.
    // modScreen keeps the same record in dmDisplay.
    const vb::DisplayModeRecord expected{vb::DM_PELSWIDTH | vb::DM_PELSHEIGHT, 32, 1024, 768, 60};
    ASSERT_EQ(ScriptedScreen().Switches().size(), 1u);
    EXPECT_EQ(ScriptedScreen().Switches().front(), expected);
    EXPECT_EQ(modScreen.dmDisplay, expected);
    EXPECT_EQ(ScriptedScreen().Screen(), (Mode{1024, 768}));
}

TEST_F(ScreenMode, ARefusedSwitchEndsTheGameWithItsMessage)
{
    // Two ways a switch can fail: the mode is not in the display's list, or the display turns down
    // every switch.
    struct Refusal {
        const char* what;
        Mode wanted;
        bool refuseEverySwitch;
    };
    const Refusal cases[] = {
        {"a mode the display does not offer", {1600, 1200}, false},
        {"a display that refuses", {1024, 768}, true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the scripted display and the process seam, because the previous case
        // has left its refusal flag and its end of process behind.
        ScriptedScreen().Reset();
        ScriptedScreen().SetScreen(800, 600);
        ScriptedScreen().refuseEverySwitch = c.refuseEverySwitch;
        tst::Seams().process.Reset();
        tst::Seams().boxes.Expect(kSwitchFailed, MsgStyle::Plain);

        // A refused switch throws ProcessEnded instead of returning, so the code after the switch
        // never runs.
        EXPECT_THROW(modScreen.ChangeResolution(vb::CInt(c.wanted.width), vb::CInt(c.wanted.height)),
                     vb::ProcessEnded);
        EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
        // The screen stays at its old size when the switch fails.
        EXPECT_EQ(ScriptedScreen().Screen(), (Mode{800, 600}));
    }
}

TEST_F(ScreenMode, WithoutAModeSwitchTheVirtualLayerStandsForTheScreenAsItIs)
{
    // The tests run on the offscreen platform, which cannot switch modes.
    const std::unique_ptr<vb::DisplayModeService> layer = vb::OpenDisplayModes(1024, 768);
    // Only the virtual layer is expected here. Installing it and guarding the old service means
    // the game's display is put back even when an expectation fails.
    ASSERT_NE(dynamic_cast<vb::VirtualDisplay*>(layer.get()), nullptr);
    vb::DisplayModeService* previous = vb::DisplayModes::Install(layer.get());
    const auto restore = qScopeGuard([&] { vb::DisplayModes::Install(previous); });

    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(layer->ScreenPixelWidth(), screen.width());
    EXPECT_EQ(layer->ScreenPixelHeight(), screen.height());
    EXPECT_EQ(layer->TwipsPerPixelX(), 15);

    vb::DisplayModeRecord record;
    // The virtual layer lists exactly one mode, the screen's own; index 1 ends the list.
    EXPECT_TRUE(layer->EnumDisplaySettings(0, record));
    EXPECT_EQ(QSize(record.dmPelsWidth, record.dmPelsHeight), screen);
    EXPECT_FALSE(layer->EnumDisplaySettings(1, record));

    // Asking for the size the screen already has goes through without ending the process.
    modScreen.ChangeResolution(vb::CInt(screen.width()), vb::CInt(screen.height()));
    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
}

TEST_F(ScreenMode, TheVirtualLayerTakesOnlyASwitchTheScreenCanHold)
{
    struct Case {
        const char* what;
        QSize screen;
        QSize asked;
        bool done;
    };
    // The switch succeeds only when both the asked width and the asked height fit the screen. A
    // 1280 x 700 screen is wide enough for 1024 x 768 but 68 pixels too low, so it refuses.
    const Case cases[] = {
        {"the game's size on a screen of that size", {1024, 768}, {1024, 768}, true},
        {"the game's size on a larger screen", {1280, 1024}, {1024, 768}, true},
        {"back to the screen's own size", {800, 600}, {800, 600}, true},
        {"the game's size on a smaller screen", {800, 600}, {1024, 768}, false},
        {"the game's size on a screen too low", {1280, 700}, {1024, 768}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh layer for each case, installed only for that case's scope.
        vb::VirtualDisplay layer(c.screen);
        vb::DisplayModeService* previous = vb::DisplayModes::Install(&layer);
        const auto restore = qScopeGuard([&] { vb::DisplayModes::Install(previous); });
        tst::Seams().process.Reset();
        if (!c.done)
            tst::Seams().boxes.Expect(kSwitchFailed, MsgStyle::Plain);

        // The same call either returns or throws ProcessEnded, depending on the case.
        const auto change = [&] { modScreen.ChangeResolution(vb::CInt(c.asked.width()), vb::CInt(c.asked.height())); };
        if (c.done)
            change();
        else
            EXPECT_THROW(change(), vb::ProcessEnded);

        // The process ends exactly in the cases the layer refuses.
        EXPECT_EQ(tst::Seams().process.EndedWith().has_value(), !c.done);
    }
}

// The dialog and the start-up window, in the demo game folder.
class StartupWindows : public GameFixture {};

// The windows' own words, as the player reads them.
TEST_F(StartupWindows, CaptionsAndTextsAreTheGamesOwn)
{
    struct Text {
        const char* what;
        QString shown;
        const char* expected;
    };
    // Each shown text is taken from the live forms the fixture loads, and compared with the words
    // the player reads.
    const Text texts[] = {
        {"frmBlack", frmBlack->windowTitle(), "Tessarine"},
        {"frmMain", frmMain->windowTitle(), "Tessarine v1.0"},
        {"frmResolution", frmResolution->windowTitle(), "Error: Screen Resolution Too Small"},
        {"frmResolution.lblText", frmResolution->lblText->Caption(),
         "Warning: Tessarine requires a screen resolution of at least 1024 x 768 and your screen resolution is "
         "smaller than this. Would you like the game to adjust your resolution automatically?"},
        {"frmResolution.cmdYes", frmResolution->cmdYes->text(),
         "&Yes, please adjust my resolution. My current screen resolution will be restored when I close the game."},
        {"frmResolution.cmdNo", frmResolution->cmdNo->text(),
         "&No, do not adjust my screen resolution - I will do it myself. The game will close."},
    };
    // The form name goes with the message, so one wrong caption does not hide the others.
    for (const Text& text : texts)
        EXPECT_EQ(text.shown.toStdString(), std::string(text.expected)) << text.what;
}

// The game's own icon comes from the program's resources in each of its sizes; made the application's icon, as
// the program does at start, it is the icon of every window, the start-up window first.
TEST_F(StartupWindows, EveryWindowShowsTheGamesOwnIcon)
{
    const QIcon icon = ProgramIcon();
    // At each size, a fully opaque centre pixel shows the resource holds a drawing at that size.
    for (const int size : {16, 32, 48, 256}) {
        const QImage drawn = icon.pixmap(size).toImage();
        ASSERT_EQ(drawn.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(drawn.pixel(size / 2, size / 2)), 255) << size << " pixels: a drawing, not an empty square";
    }

    const QIcon before = QApplication::windowIcon();
    // The application icon is put back afterwards, so later tests see the icon they started with.
    const auto restore = qScopeGuard([&before] { QApplication::setWindowIcon(before); });
    QApplication::setWindowIcon(icon);
    const QImage expected = icon.pixmap(32).toImage();
    // Each window takes the application's icon because none sets its own, so all three compare
    // equal at 32 pixels.
    for (QWidget* window : std::initializer_list<QWidget*>{&*frmBlack, &*frmMain, &*frmResolution})
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), expected) << window->objectName().toStdString();
}

// The text at 11.25 points and the buttons at 9.75 points (15 and 13 pixels at 15 twips a pixel, 20 a point), in
// their rectangles; where the stand-in font needs another line, the text grows into the band above the buttons
// instead of shrinking or losing its end.
TEST_F(StartupWindows, ResolutionDialogKeepsItsFontSizesAndShowsTheWholeText)
{
    vb::SubstituteFreeFonts();  // as the game starts: the free stand-in is wider than the designed font
    const FrmResolution& form = *frmResolution;
    EXPECT_EQ(QFontInfo(form.lblText->font()).pixelSize(), 15);
    for (const QPushButton* button : {form.cmdYes, form.cmdNo})
        EXPECT_EQ(QFontInfo(button->font()).pixelSize(), 13) << button->objectName().toStdString();
    // Both buttons keep their designed rectangles, 60 pixels apart.
    EXPECT_EQ(form.cmdYes->geometry(), QRect(12, 104, 485, 45));
    EXPECT_EQ(form.cmdNo->geometry(), QRect(12, 164, 485, 45));

    const QRect text = form.lblText->geometry();
    EXPECT_EQ(text.topLeft(), QPoint(21, 24));
    EXPECT_EQ(text.width(), 469);
    // The label may grow past its designed 61 pixels, but it keeps its top-left corner and its
    // width.
    EXPECT_GE(text.height(), 61);
    EXPECT_LE(text.bottom(), form.cmdYes->geometry().top()) << "the text stays clear of the buttons";
    // Measures the wrapped text at the label's width in a 1000-pixel-tall box, so the height it
    // needs is never clipped by the measuring box.
    const QRect needed = QFontMetrics(form.lblText->font())
                             .boundingRect(QRect(0, 0, text.width(), 1000), Qt::TextWordWrap, form.lblText->text());
    EXPECT_LE(needed.height(), text.height()) << "the whole text shows";

    // Also checks the label's caption, its white text on a transparent background and its designed
    // face, as the form table lists them.
    tst::ExpectControlsAsTabled({
        {.name = "lblText", .control = form.lblText,
         .caption = QStringLiteral("Warning: Tessarine requires a screen resolution of at least 1024 x 768 and your "
                                   "screen resolution is smaller than this. Would you like the game to adjust your "
                                   "resolution automatically?"),
         .fore = QColor(255, 255, 255), .back = tst::kTransparent,
         .face = tst::Face{QStringLiteral("Century Gothic"), 11.25}},
    });
}

TEST_F(StartupWindows, ResolutionDialogShowsTheStarFieldAndDamagesItAgain)
{
    // The dialog has a picture loaded from starfield.CRJ in the game folder.
    EXPECT_FALSE(frmResolution->Picture().isNull());
    QFile picture(Folder().file(QStringLiteral("starfield.CRJ")));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // After the dialog has its picture, the file's first 13 bytes read back as zeros.
    EXPECT_EQ(picture.read(13), QByteArray(13, '\0'));
}

TEST_F(StartupWindows, ResolutionDialogWithoutTheStarFieldStaysBlack)
{
    QTemporaryDir empty;
    // The game looks for its files under strAppPath. An empty folder, with its trailing slash,
    // leaves no star field to load.
    modGlobal.strAppPath = empty.path() + QLatin1Char('/');
    EXPECT_TRUE(frmResolution->Picture().isNull());
}

TEST_F(StartupWindows, YesKeepsTheOldSizeSwitchesAndTheWayOutSwitchesBack)
{
    // At 12 twips a pixel the old size is still counted in the screen's own pixels.
    ScriptedScreen().SetScreen(800, 600);
    // With the screen at 800 x 600, clicking Yes switches the screen to 1024 x 768.
    ScriptedScreen().SetTwipsPerPixel(12, 12);
    // The scripted modal seam runs this callback when frmResolution is shown modally, in place of
    // a user.
    tst::Seams().modal.Expect(QStringLiteral("frmResolution"), [](QDialog&) {
        QTest::mouseClick(frmResolution->cmdYes, Qt::LeftButton);
    });
    vb::ShowModal(*frmResolution);

    EXPECT_EQ(modGlobal.intOldScreenWidth, 800);
    EXPECT_EQ(modGlobal.intOldScreenHeight, 600);
    EXPECT_TRUE(modGlobal.blnResolutionChanged);
    EXPECT_EQ(ScriptedScreen().Screen(), (Mode{1024, 768}));

    // The way out uses the kept 800 x 600 to switch back.
    modScreen.RestoreResolution();
    EXPECT_EQ(ScriptedScreen().Screen(), (Mode{800, 600}));
}

TEST_F(StartupWindows, NoEndsTheGameWithTheDisplayUntouched)
{
    ScriptedScreen().SetScreen(800, 600);
    // Clicking No ends the process with code 0 inside the modal loop. The callback checks that
    // while the dialog is still up.
    tst::Seams().modal.Expect(QStringLiteral("frmResolution"), [](QDialog& form) {
        QTest::mouseClick(frmResolution->cmdNo, Qt::LeftButton);
        EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
        form.hide();  // the process would be gone
    });
    vb::ShowModal(*frmResolution);

    // No switch was asked for, and no change is flagged for the way out to undo.
    EXPECT_TRUE(ScriptedScreen().Switches().empty());
    EXPECT_FALSE(modGlobal.blnResolutionChanged);
}

TEST_F(StartupWindows, BlackWindowOpensTheMainWindowOnceCentredOnItself)
{
    // The program's own start: the main window's load brings the game up, through the logo to the main menu,
    // before the window shows.
    QFile::remove(Folder().file(QStringLiteral("settings.ini")));
    vb::InstallGameFonts(Folder().file(QStringLiteral("fonts")));
    // The game fonts are removed even when an expectation fails.
    const auto restore = qScopeGuard([] { vb::RemoveGameFonts(); });
    // The logo shows modally first; hiding it lets the start go on to the main window.
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& logo) { logo.hide(); });
    int shows = 0;
    tst::Seams().modal.Expect(QStringLiteral("frmMain"), [&](QDialog& main) {
        ++shows;
        EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0))) << "the main menu";
        // The black window covers the whole primary screen, and the main window is centred on it.
        EXPECT_EQ(frmBlack->geometry(), QGuiApplication::primaryScreen()->geometry());
        EXPECT_EQ(main.geometry().center(), frmBlack->geometry().center());
        main.hide();
    });
    frmBlack->show();
    QCoreApplication::processEvents();  // no window manager: the first showing stands in for an activation
    EXPECT_EQ(shows, 1);

    // A later activation, and a second showing of the black window, must not open the main window
    // again; the count stays at 1.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&*frmBlack, &activate);
    frmBlack->hide();
    frmBlack->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shows, 1);
}

TEST_F(StartupWindows, TheOldModeComesBackAtTheWayOut)
{
    struct WayOut {
        const char* what;
        std::function<void()> leave;
    };
    // Both ways out run from the same switched state and must both end with the old mode back.
    const WayOut cases[] = {
        {"a location file is missing",
         [] {
             tst::Seams().boxes.ExpectStartingWith(QStringLiteral("There has been a serious error"),
                                                   MsgStyle::Critical);
             // A missing location file shows a critical report and ends the process.
             EXPECT_THROW(modGlobal.LoadLocationFile(modGlobal.strAppPath + QStringLiteral("location\\none.txt")),
                          vb::ProcessEnded);
         }},
        {"the main window's close button",
         [] {
             tst::Seams().modal.Expect(QStringLiteral("frmMain"), [](QDialog& main) {
                 // Closing the main window ends the process with code 0.
                 main.close();
                 EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
                 main.hide();  // the process would be gone
             });
             vb::ShowModal(*frmMain);
         }},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.what);
        // The display and process seams are reset for each way out, so one case's switch or end
        // cannot answer for the next.
        ScriptedScreen().Reset();
        tst::Seams().process.Reset();
        SwitchedFrom800By600();
        c.leave();
        EXPECT_EQ(ScriptedScreen().Screen(), (Mode{800, 600}));
        EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
    }
}

// The real XRandR layer on an X server of the test's own, installed as the game's display.
class XrandrOnOwnServer : public ScreenMode {
protected:
    void SetUp() override
    {
        // Skipping happens before anything starts, and TearDown still runs: previous_ and xlib_
        // are still null then, so it touches nothing.
        if (!tst::XServer::IsInstalled())
            GTEST_SKIP() << "no Xvfb on this machine";
        ScreenMode::SetUp();
        // Start returns the new server's display name, empty when it failed.
        displayName_ = server_.Start();
        ASSERT_FALSE(displayName_.isEmpty()) << "Xvfb did not start";
        layer_ = vb::XrandrDisplay::Open(displayName_);
        ASSERT_NE(layer_, nullptr);
        // The XRandR layer becomes the game's display; the old service is kept for TearDown.
        previous_ = vb::DisplayModes::Install(layer_.get());
    }

    void TearDown() override
    {
        // The old service goes back before the layer is destroyed, so the game's display never
        // points at a freed layer.
        if (previous_)
            vb::DisplayModes::Install(previous_);
        layer_.reset();
        // Closed only after the layer is gone, and only if OfferMode opened it.
        if (xlib_)
            XCloseDisplay(xlib_);
        ScreenMode::TearDown();
    }

    // Gives the server's output one more mode, as a monitor offering it would.
    void OfferMode(unsigned width, unsigned height)
    {
        // The connection stays open for the test: a mode lives as long as the client that made it.
        if (!xlib_)
            xlib_ = XOpenDisplay(displayName_.toLocal8Bit().constData());
        // This returns from OfferMode only. The test goes on, and its later steps then find no
        // offered mode.
        ASSERT_NE(xlib_, nullptr);
        const Window root = DefaultRootWindow(xlib_);
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(xlib_, root);
        ASSERT_NE(resources, nullptr);
        ASSERT_GE(resources->noutput, 1);
        // The mode name, for example "800x600", is read by XRRCreateMode while the local array is
        // still alive.
        QByteArray name = QByteArray::number(width) + 'x' + QByteArray::number(height);
        XRRModeInfo mode{};
        mode.width = width;
        mode.height = height;
        // Blanking totals are added to the visible size so the timings describe a whole frame.
        mode.hTotal = width + 256;
        mode.vTotal = height + 28;
        // The dot clock is set so that dotClock / (hTotal x vTotal) gives 60 refreshes a second.
        // For 800 x 600 that is 1056 x 628 x 60 = 39,790,080.
        mode.dotClock = static_cast<unsigned long>(mode.hTotal) * mode.vTotal * 60;
        mode.name = name.data();
        mode.nameLength = static_cast<unsigned>(name.size());
        const RRMode id = XRRCreateMode(xlib_, root, &mode);
        // The mode is offered on the first output, the one the fixture's server has.
        XRRAddOutputMode(xlib_, resources->outputs[0], id);
        // Waits for the server to take the mode, so the layer sees it at once.
        XSync(xlib_, 0);
        XRRFreeScreenResources(resources);
    }

    // The X server this fixture starts; it lives as long as the fixture.
    tst::XServer server_;
    QString displayName_;
    // The layer under test; it stays installed as the game's display while previous_ is set.
    std::unique_ptr<vb::XrandrDisplay> layer_;
    vb::DisplayModeService* previous_ = nullptr;
    // The fixture's own Xlib connection, opened by the first OfferMode.
    Display* xlib_ = nullptr;
};

TEST_F(XrandrOnOwnServer, ReportsTheCurrentModeAndTheGameFindsItEqual)
{
    // The server starts at 1024 x 768, which the layer reports at 15 twips a pixel.
    EXPECT_EQ(layer_->ScreenPixelWidth(), 1024);
    EXPECT_EQ(layer_->ScreenPixelHeight(), 768);
    EXPECT_EQ(layer_->TwipsPerPixelX(), 15);
    EXPECT_EQ(layer_->TwipsPerPixelY(), 15);

    vb::DisplayModeRecord record;
    ASSERT_TRUE(layer_->EnumDisplaySettings(0, record));
    EXPECT_EQ(record.dmPelsWidth, 1024);
    EXPECT_EQ(record.dmPelsHeight, 768);
    // The mode the layer lists has a depth of 24 bits per pixel.
    EXPECT_EQ(record.dmBitsPerPel, 24);
    const vb::DisplayModeRecord last = record;
    EXPECT_FALSE(layer_->EnumDisplaySettings(1, record));
    EXPECT_EQ(record, last) << "the end of the list leaves the record alone";
    // Only the current mode is offered until a test adds another with OfferMode.
    EXPECT_TRUE(layer_->OffersMode(1024, 768));
    EXPECT_FALSE(layer_->OffersMode(800, 600));

    // The game's own size gives 0, and switching to the mode the screen already has ends nothing.
    EXPECT_EQ(modScreen.CheckRez(1024, 768), 0);
    modScreen.ChangeResolution(1024, 768);  // the mode it has: no message
    EXPECT_FALSE(tst::Seams().process.EndedWith().has_value());
}

TEST_F(XrandrOnOwnServer, RefusesAModeTheDisplayDoesNotOffer)
{
    tst::Seams().boxes.Expect(kSwitchFailed, MsgStyle::Plain);
    // 640 x 480 was never offered, so the switch is refused and the screen keeps 1024 x 768.
    EXPECT_THROW(modScreen.ChangeResolution(640, 480), vb::ProcessEnded);
    EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
    EXPECT_EQ(layer_->ScreenPixelWidth(), 1024);
}

TEST_F(XrandrOnOwnServer, SwitchesToAnOfferedModeAndBackAtTheWayOut)
{
    OfferMode(800, 600);
    // The same state a switch at start would leave, with 1024 x 768 as the size to go back to.
    modGlobal.intOldScreenWidth = 1024;
    modGlobal.intOldScreenHeight = 768;
    modGlobal.blnResolutionChanged = true;
    modScreen.ChangeResolution(800, 600);
    EXPECT_EQ(layer_->ScreenPixelWidth(), 800);
    EXPECT_EQ(layer_->ScreenPixelHeight(), 600);
    // At 800 x 600 the screen is now smaller than the game's size, so CheckRez answers 2.
    EXPECT_EQ(modScreen.CheckRez(1024, 768), 2);

    modScreen.RestoreResolution();
    EXPECT_EQ(layer_->ScreenPixelWidth(), 1024);
    EXPECT_EQ(layer_->ScreenPixelHeight(), 768);
}

TEST_F(XrandrOnOwnServer, PutsTheOldModeBackWhenTheGameLeftItChanged)
{
    OfferMode(800, 600);
    // Switches without marking the change in modGlobal, so only the layer itself can undo it.
    modScreen.ChangeResolution(800, 600);
    ASSERT_EQ(layer_->ScreenPixelWidth(), 800);

    // previous_ is put back and cleared here, so TearDown does not install it a second time.
    vb::DisplayModes::Install(previous_);
    previous_ = nullptr;
    // Destroying the layer is what is tested: a new connection then finds the server back at 1024
    // x 768.
    layer_.reset();
    const std::unique_ptr<vb::XrandrDisplay> again = vb::XrandrDisplay::Open(displayName_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ScreenPixelWidth(), 1024);
    EXPECT_EQ(again->ScreenPixelHeight(), 768);
}

TEST_F(StartupWindows, AMainWindowThatFillsTheScreenHasNoTitleBar)
{
    struct Case {
        const char* what;
        Mode screen;
        bool frameless;
    };
    // The main window loses its title bar only when the screen is exactly the game's size.
    const Case cases[] = {
        {"a screen of the game's size", {1024, 768}, true},
        {"a larger screen", {1280, 1024}, false},
    };
    vb::InstallGameFonts(Folder().file(QStringLiteral("fonts")));
    const auto restore = qScopeGuard([] { vb::RemoveGameFonts(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The process state is reset inside the loop, because each case runs the whole start-up
        // again.
        ResetProcessState();
        tst::Seams().process.Reset();
        tst::Seams().display.SetScreen(c.screen.width, c.screen.height);
        // The window is fixed at the game's size, so it fills only the 1024 x 768 screen.
        frmMain->setFixedSize(1024, 768);
        // The start-up the black window runs first: no logo, and the screen left as it is.
        QFile settings(Folder().file(QStringLiteral("settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n");
        settings.close();
        // Starts as the opposite of the expected answer, so a main window that never shows fails
        // the check.
        bool frameless = !c.frameless;
        tst::Seams().modal.Expect(QStringLiteral("frmMain"), [&](QDialog& main) {
            frameless = main.windowFlags().testFlag(Qt::FramelessWindowHint);
            main.hide();
        });
        EXPECT_THROW(frmBlack->Form_Activate(), vb::ProcessEnded) << "the way out of the main window ends the game";
        EXPECT_EQ(frameless, c.frameless);
    }
}

}  // namespace
