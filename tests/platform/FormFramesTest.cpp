#include "engine/ModGlobal.h"
#include "platform/widgets/VbForm.h"
#include "tests/support/GameFixture.h"
#include "tests/support/XServer.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/frontend/FrmAbout.h"
#include "windows/frontend/FrmAboutStory.h"
#include "windows/frontend/FrmBonus.h"
#include "windows/frontend/FrmContact.h"
#include "windows/frontend/FrmInstructions.h"
#include "windows/frontend/FrmNewGame.h"
#include "windows/frontend/FrmOrrindel.h"
#include "windows/frontend/FrmOtherGames.h"
#include "windows/frontend/FrmPuzzles.h"
#include "windows/frontend/FrmSolution.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/gallery/FrmDeadPanel.h"
#include "windows/mainwindow/FrmDebug.h"
#include "windows/mainwindow/FrmResolution.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/panels/FrmCodePanel.h"
#include "windows/panels/FrmElevatorPanel.h"
#include "windows/plant/FrmHeater.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/vending/FrmVending.h"

#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// The forms under a real window manager (openbox) on a display of the test's own: what each asks of the window
// manager for its frame, what the window manager then draws, and what its close requests do.
namespace {

constexpr const char* kChildVariable = "TESSARINE_FORM_FRAMES_CHECK";
// How long the window manager may take to take on a window, or a request to reach the game, on a busy machine.
constexpr int kPatienceMs = 20000;

uint32_t WindowOf(QWidget& form)
{
    return static_cast<uint32_t>(form.winId());
}

// Shows the form and waits until the window manager has framed it and said what it offers.
bool ShowManaged(tst::XConnection& display, QWidget& form)
{
    form.show();
    const uint32_t window = WindowOf(form);
    return QTest::qWaitFor(
        [&] {
            return display.Property(window, "_NET_FRAME_EXTENTS").size() == 4 &&
                   !display.Property(window, "_NET_WM_ALLOWED_ACTIONS").empty();
        },
        kPatienceMs);
}

struct Buttons {
    bool minimise;
    bool maximise;
    bool close;
};

// What a window manager that follows a window's Motif hints may put on its title bar: the hints' functions, where
// they give any, else everything.
Buttons AskedFor(const std::vector<uint32_t>& motifHints)
{
    constexpr uint32_t kFunctionsGiven = 1;
    constexpr uint32_t kAllBut = 1, kMinimise = 8, kMaximise = 16, kClose = 32;
    uint32_t allowed = kMinimise | kMaximise | kClose;
    if (motifHints.size() >= 2 && (motifHints[0] & kFunctionsGiven))
        allowed = (motifHints[1] & kAllBut) ? allowed & ~motifHints[1] : motifHints[1];
    return {(allowed & kMinimise) != 0, (allowed & kMaximise) != 0, (allowed & kClose) != 0};
}

// Counts the close requests that reach a form.
class CloseRequests final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

template <class Form>
std::function<vb::VbForm&()> Of(vb::DefaultInstance<Form>& form)
{
    return [&form]() -> vb::VbForm& { return *form; };
}

// Whether this process does the test's work: the test's own process runs it again in a child process, on an X
// server of its own with the window manager running, and passes on the child's verdict.
bool UnderTheWindowManager()
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return true;
    tst::RerunOnOwnDisplay(kChildVariable, tst::WindowManager::Openbox);
    return false;
}

class FormFrames : public GameFixture {};

TEST_F(FormFrames, EachFormAsksForItsBorderAndNoFixedFormCanBeMinimisedOrMaximised)
{
    if (!UnderTheWindowManager())
        return;
    tst::XConnection display;
    ASSERT_TRUE(display.IsOpen());
    struct Row {
        const char* name;
        std::function<vb::VbForm&()> form;
        bool titleBar;
        std::optional<bool> closeBox;  // empty: either
    };
    const Row rows[] = {
        {"frmNewGame", Of(frmNewGame), true, false},
        {"frmAbout", Of(frmAbout), true, false},
        {"frmContact", Of(frmContact), true, false},
        {"frmOtherGames", Of(frmOtherGames), true, false},
        {"frmAboutStory", Of(frmAboutStory), true, false},
        {"frmInstructions", Of(frmInstructions), true, false},
        {"frmPuzzles", Of(frmPuzzles), true, false},
        {"frmSolution", Of(frmSolution), true, false},
        {"frmViewAnimations", Of(frmViewAnimations), true, false},
        {"frmBonus", Of(frmBonus), true, false},
        {"frmOrrindel", Of(frmOrrindel), true, false},
        {"frmElevatorPanel", Of(frmElevatorPanel), true, true},
        {"frmCodePanel", Of(frmCodePanel), true, true},
        {"frmLPPlant", Of(frmLPPlant), true, true},
        {"frmHeater", Of(frmHeater), true, true},
        {"frmLPCharlie", Of(frmLPCharlie), true, true},
        {"frmDeadPanel", Of(frmDeadPanel), true, true},
        {"frmDebug", Of(frmDebug), true, true},
        {"frmResolution", Of(frmResolution), true, std::nullopt},
        {"frmCommunications", Of(frmCommunications), false, std::nullopt},
        {"frmVending", Of(frmVending), false, std::nullopt},
        {"frmSequence", Of(frmSequence), false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vb::VbForm& form = row.form();
        ASSERT_TRUE(ShowManaged(display, form)) << "the window manager does not take the window on";
        const uint32_t window = WindowOf(form);

        // Left, right, top, bottom: a title bar makes the top of the frame the thickest.
        const std::vector<uint32_t> frame = display.Property(window, "_NET_FRAME_EXTENTS");
        EXPECT_EQ(frame[2] > frame[3], row.titleBar) << "title bar";
        if (row.titleBar) {
            const Buttons asked = AskedFor(display.Property(window, "_MOTIF_WM_HINTS"));
            EXPECT_FALSE(asked.minimise) << "minimise button asked for";
            EXPECT_FALSE(asked.maximise) << "maximise button asked for";
            if (row.closeBox) {
                EXPECT_EQ(asked.close, *row.closeBox) << "close box";
            }
            // The window manager reads the fixed size, whatever it draws.
            const QStringList offered = display.AtomNames(window, "_NET_WM_ALLOWED_ACTIONS");
            EXPECT_FALSE(offered.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")) ||
                         offered.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")))
                << offered.join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(offered.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")));
        }
        form.hide();
    }
}

TEST_F(FormFrames, ACloseRequestReachesOnlyTheCloseAFormHasOfItsOwn)
{
    if (!UnderTheWindowManager())
        return;
    tst::XConnection display;
    ASSERT_TRUE(display.IsOpen());
    enum class Outcome { StaysOpen, Hides, Unloads };
    struct Case {
        const char* name;
        std::function<vb::VbForm&()> form;
        Outcome outcome;
        std::function<bool()> isLoaded;
    };
    const Case cases[] = {
        // Only its two buttons end it; each starts a new game.
        {"frmNewGame", Of(frmNewGame), Outcome::StaysOpen, [] { return frmNewGame.IsLoaded(); }},
        // Borderless: a movie ends on its own keys and clicks.
        {"frmSequence", Of(frmSequence), Outcome::StaysOpen, [] { return frmSequence.IsLoaded(); }},
        // Close boxes: one ends the showing, the other discards the panel.
        {"frmElevatorPanel", Of(frmElevatorPanel), Outcome::Hides, [] { return frmElevatorPanel.IsLoaded(); }},
        {"frmDeadPanel", Of(frmDeadPanel), Outcome::Unloads, [] { return frmDeadPanel.IsLoaded(); }},
    };
    frmNewGame->optDifficulty(2)->setChecked(true);
    modGlobal.intDifficulty = 0;
    modGlobal.blnStartWithIntro = true;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::VbForm& form = c.form();
        ASSERT_TRUE(ShowManaged(display, form)) << "the window manager does not take the window on";
        CloseRequests requests;
        form.installEventFilter(&requests);

        display.RequestClose(WindowOf(form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count > 0; }, kPatienceMs))
            << "the close request does not reach the form";

        const bool loaded = c.isLoaded();
        EXPECT_EQ(loaded, c.outcome != Outcome::Unloads);
        if (loaded) {
            EXPECT_EQ(form.isVisible(), c.outcome == Outcome::StaysOpen);
            form.hide();
        }
    }
    EXPECT_EQ(modGlobal.intDifficulty, 0) << "no difficulty was chosen";
    EXPECT_TRUE(modGlobal.blnStartWithIntro);
}

}  // namespace
