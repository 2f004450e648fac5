#include "engine/ModGlobal.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/QtModalShow.h"
#include "tests/support/GameFixture.h"
#include "tests/support/XServer.h"
#include "windows/mainwindow/FrmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr const char* kChildVariable = "TESSARINE_KEYBOARD_AFTER_A_PANEL_CHECK";
// How long a window may take to take the keyboard, or a key to show its effect, on a busy machine.
constexpr int kPatienceMs = 20000;
constexpr int kRoundsPerPanel = 8;

bool MainWindowHasTheKeyboard()
{
    return QApplication::activeWindow() == frmMain.operator->();
}

bool ZipFrameUp()
{
    return vb::IsVisible(*frmMain->frmZip);
}

bool MainMenuUp()
{
    return vb::IsVisible(*frmMain->lblText(0));
}

// Opens the panel at the player's node through its hot spot and, once the panel has the keyboard, types Esc and
// `nextKey` on the display at once, the way a quick player does. Returns whether the keys were typed; a panel that
// never gets the keyboard is closed when the patience runs out.
bool OpenPanelAndTypeEscThen(uint32_t nextKey)
{
    bool typed = false;
    QElapsedTimer looking;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* active = QApplication::activeWindow();
        const bool panelHasTheKeyboard = active && active != frmMain.operator->() && active->isVisible();
        if (panelHasTheKeyboard && !typed) {
            typed = tst::PressKeysOnDisplay({tst::kXKeyEscape, nextKey});
            if (!typed)
                active->hide();
        } else if (looking.elapsed() > kPatienceMs && QApplication::activeModalWidget()) {
            QApplication::activeModalWidget()->hide();
        }
    });
    looking.start();
    look.start(10);
    frmMain->imgPanel_Click();
    return typed;
}

class KeyboardAfterAPanel : public GameFixture {};

TEST_F(KeyboardAfterAPanel, TheKeyTypedRightAfterTheEscThatClosesAPanelReachesTheMainWindow)
{
    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        // Again in a child process on an X server of its own, with no window manager, where keys travel as a
        // keyboard's do: to the window that has the keyboard when the server takes them.
        tst::RerunOnOwnDisplay(kChildVariable);
        return;
    }
    vb::QtModalShow modal;
    vb::ModalShowService* const previousModal = vb::ModalShows::Install(&modal);
    StartPlaying();
    modGlobal.blnGameInProgress = true;
    modGlobal.blnPinZipMenu = false;  // Alt pops the zip-to frame up only when it is not docked
    frmMain->setGeometry(0, 0, 1024, 768);
    frmMain->show();
    frmMain->activateWindow();

    struct PanelCase {
        const char* panel;
        int16_t world, position, heading;
        uint32_t nextKey;
        bool (*keyArrived)();
        void (*undo)();
    };
    const PanelCase cases[] = {
        {"heater", 10, 5, 4, tst::kXKeyAltLeft, ZipFrameUp, [] { vb::SetVisible(*frmMain->frmZip, false); }},
        {"artilect desk in the tunnel", 8, 13, 1, tst::kXKeyAltLeft, ZipFrameUp,
         [] { vb::SetVisible(*frmMain->frmZip, false); }},
        {"wormhole panel", 11, 12, 1, tst::kXKeyEscape, MainMenuUp, [] { frmMain->lblMenu_Click(1); }},
    };
    for (const PanelCase& c : cases) {
        StandAt(c.world, c.position, c.heading);
        for (int round = 1; round <= kRoundsPerPanel; ++round) {
            ASSERT_TRUE(QTest::qWaitFor(MainWindowHasTheKeyboard, kPatienceMs))
                << c.panel << ", round " << round << ": the main window does not have the keyboard";
            ASSERT_FALSE(c.keyArrived());
            ASSERT_TRUE(OpenPanelAndTypeEscThen(c.nextKey)) << "no keys could be typed on the display";
            ASSERT_TRUE(QTest::qWaitFor(c.keyArrived, kPatienceMs))
                << c.panel << ", round " << round << ": the key after Esc was lost";
            c.undo();
        }
    }

    frmMain->hide();
    vb::ModalShows::Install(previousModal);
}

}  // namespace
