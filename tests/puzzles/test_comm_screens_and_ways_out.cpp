#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "platform/Controls.h"
#include "puzzles/artilect/FrmCommunications.h"
#include "puzzles/artilect/FrmVending.h"
#include "tests/puzzles/CommColours.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace comm_colours;

class CommScreens : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ResetForNewGame();
        modGlobal.blnPlaySounds = true;
    }

    static FrmCommunications& View() { return *frmCommunications; }
    static bool Shown(const QWidget* control) { return vb::IsVisible(*control); }
    static size_t SoundCount() { return tst::Seams().media.Opened().size(); }

    // Clicks the colours into the blocks, then the try button.
    static void EnterAndTry(const std::vector<uint32_t>& colours)
    {
        for (const uint32_t colour : colours)
            emit View().lblColorBlock(PaletteIndex(colour))->Click();
        emit View().lblTryCode->Click();
    }
};

// The try button belongs to the two screens that take a code; the map and the logs take none. Going from a code
// screen to the other item of its menu hides it, and coming back shows it again.
TEST_F(CommScreens, SystemMapAndLogsHideTheTryButtonAndTheCodeScreensShowItAgain)
{
    struct Case {
        const char* menu;
        void (FrmCommunications::*open)();
        const char* codeScreen;
        const char* otherScreen;
    };
    const Case cases[] = {
        {"Control System Menu", &FrmCommunications::imgGreen_Click, "Electrical Grid", "Map Coordinates"},
        {"Communications Menu", &FrmCommunications::imgBlue_Click, "Destination", "Extended Logs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        (View().*c.open)();
        for (int round = 0; round < 2; ++round) {
            View().lblMenu_Click(0);
            EXPECT_EQ(View().lblGrid(0)->Caption(), QLatin1String(c.codeScreen));
            EXPECT_TRUE(Shown(View().lblTryCode)) << c.codeScreen;
            View().lblMenu_Click(1);
            EXPECT_EQ(View().lblGrid(0)->Caption(), QLatin1String(c.otherScreen));
            EXPECT_FALSE(Shown(View().lblTryCode)) << c.otherScreen;
        }
    }
}

// Nine devices fill the nine power items in the order they are entered; with all nine listed, another matching
// code changes nothing, says nothing and makes no sound of its own.
TEST_F(CommScreens, TheNinthDeviceIsListedAndATenthCodeIsRefusedSilently)
{
    View().imgGreen_Click();
    View().lblMenu_Click(0);
    struct Device {
        const char* name;
        std::vector<uint32_t> code;
    };
    const Device devices[] = {
        {"Cafeteria Door", {S, S, S, S, S, S, S, S, O}},
        {"Holograph Door", {R, Y, R, B, S, S, S, S, S}},
        {"Backup EMSA Unit", {R, R, G, R, S, S, S, S, S}},
        {"Energy Storage", {R, B, B, Y, S, S, S, S, S}},
        {"Tachyon Receiver", {R, Y, G, G, S, S, S, S, S}},
        {"Atmos Control", {R, G, Y, R, S, S, S, S, S}},
        {"Nano Repair Lab", {R, R, G, B, S, S, S, S, S}},
        {"Vending Machines", {R, G, R, O, Y, S, O, B}},
        {"Lower Dormitories", {R, Y, R, R, S, S, S, S, S}},
    };
    for (int16_t item = 0; item < 9; ++item) {
        const Device& device = devices[item];
        SCOPED_TRACE(device.name);
        EnterAndTry(device.code);
        EXPECT_EQ(View().lblPowerItem(item)->Caption(), QLatin1String(device.name));
        EXPECT_TRUE(Shown(View().lblPowerItem(item)));
        EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("STATUS: SUCCESS"));
        EXPECT_EQ(QFileInfo(tst::Seams().media.Opened().back()).fileName(), QStringLiteral("worm.wav"));
        EXPECT_EQ(modCamera.intGridDeviceCount, item + 1);
    }

    const size_t sounds = SoundCount();
    EnterAndTry({R, Y, R, B, S, S, S, S, S});
    EXPECT_EQ(View().lblTryCode->Caption(), QStringLiteral("ENTER COORDINATES")) << "as the last colour left it";
    EXPECT_EQ(SoundCount(), sounds + 9) << "only the nine colour beeps";
    EXPECT_EQ(modCamera.intGridDeviceCount, 9);
    EXPECT_FALSE(Shown(View().lblPowerItem(9)));
    EXPECT_EQ(View().lblPowerItem(8)->Caption(), QStringLiteral("Lower Dormitories"));
}

// F12 is one of the keys that leave the close-up views for the main window to replay, pressed as a player does.
TEST_F(CommScreens, F12LeavesTheVendingAndCommunicationsViewsForTheMainWindow)
{
    for (QDialog* view : {static_cast<QDialog*>(&frmVending.Get()), static_cast<QDialog*>(&frmCommunications.Get())}) {
        SCOPED_TRACE(view->objectName().toStdString());
        modCamera.intExitKey = 0;
        view->show();
        QTest::keyClick(view, Qt::Key_F12);
        EXPECT_TRUE(view->isHidden());
        EXPECT_EQ(modCamera.intExitKey, 123);
    }
}

}  // namespace
