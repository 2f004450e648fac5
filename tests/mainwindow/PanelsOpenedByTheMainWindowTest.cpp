/*
 * Tests the panels and close-up views that the main window opens, driving each form through its
 * own handlers and checking the shared game modules (modCharlie, modWormhole, modCamera) that the
 * fixture provides. The artilect panel's readying, the wormhole panel's colour restore, the key
 * handling of two close-up views and what a close box does are each checked in their own test. Any
 * test that reads a value back first writes a known value, so nothing depends on what an earlier
 * test left.
 */
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModWormhole.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/panels/FrmPanel.h"
#include "windows/plant/FrmHeater.h"
#include "windows/vending/FrmVending.h"
#include "windows/wormhole/FrmWormhole.h"


#include <gtest/gtest.h>

#include <functional>

namespace {

using PanelsOpenedByTheMainWindow = GameFixture;

TEST_F(PanelsOpenedByTheMainWindow, TheArtilectPanelIsReadiedForEachVisit)
{
    // Both lock states are run, and the fields are seeded with non-default values each time, so a
    // passing check proves SetPanelSettings wrote the value rather than finding it there already.
    for (const bool locked : {true, false}) {
        modCharlie.blnDoorLocked = locked;
        modCharlie.intDoorUnlockStep = 17;
        modCharlie.intCharlieComment = 6;
        frmLPCharlie->SetPanelSettings();
        EXPECT_EQ(frmLPCharlie->lblDoorCheck->Caption(), locked ? QStringLiteral("LOCKED") : QStringLiteral("UNLOCKED"));
        EXPECT_EQ(modCharlie.intCharlieSetting8000, 8000);
        EXPECT_EQ(modCharlie.intCharlieSetting100, 100);
        EXPECT_EQ(modCharlie.intCharlieSetting20, 20);
        EXPECT_EQ(modCharlie.intDoorUnlockStep, 0);
        EXPECT_EQ(modCharlie.intCharlieComment, 6) << "the conversation is the caller's to reset";
    }
    // The timer is checked once, after both passes: readying the panel leaves it at a 100 interval
    // and stopped, whatever the lock state.
    EXPECT_EQ(frmLPCharlie->tmDoorUnlockTimer->Interval(), 100);
    EXPECT_FALSE(frmLPCharlie->tmDoorUnlockTimer->Enabled());
}

TEST_F(PanelsOpenedByTheMainWindow, TheWormholePanelPaintsItsCodeBlocksFromTheSavedColours)
{
    // Each block gets its own value, from 0 for block 0 up to 0x081018 for block 8, so two blocks
    // swapped or one left unpainted would fail. The colours are compared as BGR integers through
    // BgrFromColor.
    for (int index = 0; index <= 8; ++index)
        modWormhole.lngSecureBlock(index) = 0x010203 * index;
    frmWormhole->UseSavedSettings();
    for (int index = 0; index <= 8; ++index)
        EXPECT_EQ(vb::BgrFromColor(frmWormhole->lblSecureBlock(index)->palette().color(QPalette::Window)),
                  static_cast<uint32_t>(0x010203 * index));
    EXPECT_EQ(frmWormhole->tmrBootPanel->Interval(), 400);
}

// The close-up views hand back how they were left; keys that do not leave them do nothing.
TEST_F(PanelsOpenedByTheMainWindow, TheCloseUpViewsHandBackTheTurnOrKey)
{
    struct Key {
        int16_t code;
        int16_t exitKey;  // 0: the view stays
    };
    // Codes 37 and 39 hand back 1 and 2 rather than themselves, the next eight hand back their own
    // code, and the last four leave the view open with intExitKey at 0.
    const Key keys[] = {{37, 1}, {39, 2}, {27, 27}, {40, 40}, {88, 88}, {90, 90}, {97, 97},
                        {105, 105}, {116, 116}, {123, 123}, {38, 0}, {96, 0}, {65, 0}, {13, 0}};
    const std::pair<const char*, std::function<void(int16_t)>> views[] = {
        {"frmCommunications", [](int16_t key) { frmCommunications->Form_KeyDown(key, 0); }},
        {"frmVending", [](int16_t key) { frmVending->Form_KeyDown(key, 0); }},
    };
    for (const auto& [name, press] : views) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(name) + " key " + std::to_string(key.code));
            // This is cleared before every press, so a value left from the previous key cannot
            // pass the check.
            modCamera.intExitKey = 0;
            QDialog& view = std::string(name) == "frmVending" ? static_cast<QDialog&>(*frmVending)
                                                             : static_cast<QDialog&>(*frmCommunications);
            view.show();
            press(key.code);
            EXPECT_EQ(modCamera.intExitKey, key.exitKey);
            // The view hides exactly when a non-zero exit key is handed back.
            EXPECT_EQ(view.isHidden(), key.exitKey != 0);
            // The view is hidden again, so each press starts from the same shown state.
            view.hide();
        }
    }
}

}  // namespace

namespace {

// The panels are kept for the whole run: their close box hides them as Esc does. The plant and heater consoles'
// close box unloads them.
TEST_F(PanelsOpenedByTheMainWindow, TheCloseBoxHidesThePanelOrUnloadsTheConsoles)
{
    frmPanel->show();
    frmPanel->close();
    EXPECT_TRUE(frmPanel.IsLoaded());
    EXPECT_TRUE(frmPanel->isHidden());

    frmCommunications->show();
    // This is cleared first, so the expected 27 can only come from the close itself.
    modCamera.intExitKey = 0;
    frmCommunications->close();
    EXPECT_TRUE(frmCommunications.IsLoaded()) << "the grid list it holds is game state";
    EXPECT_TRUE(frmCommunications->isHidden());
    EXPECT_EQ(modCamera.intExitKey, 27) << "as Esc";

    frmHeater->show();
    frmHeater->close();
    // Unlike the two panels above, the heater console does not stay loaded after its close box.
    EXPECT_FALSE(frmHeater.IsLoaded());
}

}  // namespace
