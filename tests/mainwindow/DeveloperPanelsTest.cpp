/*
 * Drives the developer panels of cheat mode through the main window and checks the game state they
 * leave. The zip-to menu, opened with Ctrl, jumps to a fixed node for each entry. The settings
 * panel, opened with F12, shows the progress flags as ten option groups and writes them back only
 * on Save; its buttons either change state at once or only preset options. Panels run modally
 * through the test seam, whose handler must close the dialog. Apply, ExpectFlags and OptionsShown
 * convert between a Flags value, the globals and the option groups.
 */
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/mainwindow/FrmDebug.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmOldZipMenu.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/ProcessState.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>

namespace {

// Form_KeyDown takes these key codes rather than Qt keys; this one brings up the zip-to menu.
constexpr int16_t kCtrl = 17;
constexpr int16_t kDeveloperPanelKey = 123;  // F12

// Fields follow the order of intWorld, intPosition and intFacing, so {12, 1, 4} means world 12,
// position 1, heading 4.
struct Node {
    int16_t world, position, heading;
};

void ExpectAt(const Node& node, const std::string& what)
{
    EXPECT_EQ(modGlobal.intWorld, node.world) << what;
    EXPECT_EQ(modGlobal.intPosition, node.position) << what;
    EXPECT_EQ(modGlobal.intFacing, node.heading) << what;
}

// The jump tests set imgPanel to the opposite of this beforehand, so a jump that does set the hot
// spots is visible.
bool HasPanel(const Node& node)
{
    return HasPanelHotSpot(node.world, node.position, node.heading);
}

// Converted to the &HBBGGRR integer form so it can be compared with constants such as 0x80FFFF.
uint32_t Colour(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// What a group shows: the text of its chosen option, or "" when none is chosen.
std::string Chosen(const vb::VbArray<QRadioButton*>& group)
{
    // Returns the first checked option; with none checked the loop falls through to the empty
    // string.
    for (QRadioButton* option : group)
        if (option->isChecked())
            return option->text().toStdString();
    return {};
}

// The wormhole panel's security code, block 0 first (&HBBGGRR: grey, grey, green, blue, green, blue, red, red, grey).
constexpr std::array<int32_t, 9> kRightCode = {0x808080, 0x808080, 0x00FF00, 0xFF0000, 0x00FF00,
                                               0xFF0000, 0x0000FF, 0x0000FF, 0x808080};
// The five heater settings the transporter needs: frequency, port, drain level, surge peak, variance.
constexpr std::array<int, 5> kTransporterSettings = {2000, 1749, 1000, 1160, 200};

// Collects blocks 0 to 8 in order, so the result compares directly with kRightCode.
std::array<int32_t, 9> SecureBlocks()
{
    std::array<int32_t, 9> blocks{};
    for (int32_t block = 0; block <= 8; ++block)
        blocks.at(static_cast<size_t>(block)) = modWormhole.lngSecureBlock(block);
    return blocks;
}

std::array<int, 5> HeaterSettings()
{
    return {modHeater.intPowerFrequency, modHeater.intPowerPort, modHeater.intPowerDrainLevel, modHeater.intSurgePeak,
            modHeater.intAcceptableVariance};
}

// The progress flags the panel's option groups stand for.
struct Flags {
    // The order of fields is the order of every brace-initialised Flags in the tests: {false,
    // true, ...} means the panel has not booted and the message bootup flag is set.
    bool panelBooted, messageBootup, lights, badMeltdown, melted, plant, secret, transporter, transportDoor;
    int16_t water;
};

// Writes the globals directly, bypassing the panel, so what the panel shows can be checked against
// known values.
void Apply(const Flags& f)
{
    modText.blnPanelBooted = f.panelBooted;
    modGlobal.blnMessageBootup = f.messageBootup;
    modGlobal.blnEmergencyLights = f.lights;
    modGlobal.blnBadMeltdown = f.badMeltdown;
    modGlobal.blnDoorMelted = f.melted;
    modGlobal.blnPowerPlantOn = f.plant;
    modGlobal.blnHoloDoorVisible = f.secret;
    modGlobal.blnTransporterOn = f.transporter;
    modGlobal.blnTransportDoorOpen = f.transportDoor;
    modGlobal.intWaterState = f.water;
}

void ExpectFlags(const Flags& f, const std::string& what)
{
    EXPECT_EQ(modText.blnPanelBooted, f.panelBooted) << what;
    EXPECT_EQ(modGlobal.blnMessageBootup, f.messageBootup) << what;
    EXPECT_EQ(modGlobal.blnEmergencyLights, f.lights) << what;
    EXPECT_EQ(modGlobal.blnBadMeltdown, f.badMeltdown) << what;
    EXPECT_EQ(modGlobal.blnDoorMelted, f.melted) << what;
    EXPECT_EQ(modGlobal.blnPowerPlantOn, f.plant) << what;
    EXPECT_EQ(modGlobal.blnHoloDoorVisible, f.secret) << what;
    EXPECT_EQ(modGlobal.blnTransporterOn, f.transporter) << what;
    EXPECT_EQ(modGlobal.blnTransportDoorOpen, f.transportDoor) << what;
    EXPECT_EQ(modGlobal.intWaterState, f.water) << what;
}

// The options a group shows, in the panel's order of groups: Message Bootup, Emergency Lights, Power Plant,
// Transporter, Water State, Melted Door, Secret Door, Bad Meltdown, Panel Bootup, Transport Door.
using Shown = std::array<std::string, 10>;

// Entries follow the order given for Shown, which is not the order of the fields of Flags.
Shown OptionsShown()
{
    FrmDebug& panel = *frmDebug;
    return {Chosen(panel.optMBoot),  Chosen(panel.optLights), Chosen(panel.optPower),  Chosen(panel.optTransporter),
            Chosen(panel.optWater),  Chosen(panel.optMelted), Chosen(panel.optSecret), Chosen(panel.optMeltdown),
            Chosen(panel.optBootup), Chosen(panel.optTDoor)};
}

// A new game in cheat mode, walking at the crater.
class DeveloperPanels : public GameFixture {
protected:
    // Cheat mode is switched on before StartTheGame, so the game starts with it already set.
    void SetUp() override
    {
        GameFixture::SetUp();
        ResetForNewGame();
        modGlobal.blnCheatMode = true;
        modGlobal.StartTheGame();
    }

    // Opens the settings panel with the keyboard; `whileOpen` must close it.
    static void OpenSettingsPanel(std::function<void(FrmDebug&)> whileOpen)
    {
        // The handler is registered before the key press because the panel runs modally and
        // returns only once the handler has closed it. The dialog arrives as a QDialog and is cast
        // to FrmDebug.
        tst::Seams().modal.Expect(QStringLiteral("frmDebug"),
                                  [whileOpen](QDialog& form) { whileOpen(static_cast<FrmDebug&>(form)); });
        frmMain->Form_KeyDown(kDeveloperPanelKey, 0);
    }
};

// ---- The developers' zip-to menu ----

TEST_F(DeveloperPanels, TheZipMenuOffersEveryPlaceAndJumpsThereWhateverTheProgress)
{
    // The entry number is the lblZip index, which differs from the menu's top-to-bottom order.
    struct PlaceCase {
        int16_t entry;
        const char* caption;
        int top;
        int width;
        Node target;
    };
    // Listed top to bottom: each row sits 360 twips below the one before, so the third row, entry
    // 12, has its top at 120 + 2 × 360 = 840.
    const PlaceCase cases[] = {
        {0, "FIRST FLOOR: Cafeteria", 120, 2775, {3, 7, 2}},
        {1, "FIRST FLOOR: Canyon", 480, 2580, {2, 5, 1}},
        {12, "FIRST FLOOR: Crater", 840, 2370, {1, 2, 3}},
        {11, "FIRST FLOOR: First Floor Hallway", 1200, 3825, {2, 11, 1}},
        {9, "FIRST FLOOR: Upper Computer Lab", 1560, 4140, {7, 5, 2}},
        {8, "FIRST FLOOR: Zero-Point Energy Plant", 1920, 4530, {5, 5, 2}},
        {10, "FIRST FLOOR: Secured Laboratory", 2280, 4020, {6, 1, 4}},
        {4, "SECOND FLOOR: Lower Computer Lab", 2640, 4560, {8, 13, 1}},
        {5, "SECOND FLOOR: Ice Tunnels", 3000, 3405, {8, 3, 2}},
        {7, "SECOND FLOOR: Communications Room", 3360, 4845, {9, 4, 4}},
        {6, "SECOND FLOOR: Energy Storage Room", 3720, 4770, {10, 5, 4}},
        {2, "SECOND FLOOR: Wormhole Laboratory", 4080, 4725, {11, 12, 1}},
        {3, "SECOND FLOOR: Transporter Room", 4440, 4230, {12, 1, 4}},
    };
    // The wormhole room under water: the menu still leads to its usual spot. The plant runs, but the zip-to frame
    // has not been refreshed since it was switched on.
    modGlobal.intWaterState = 1;
    // Water, plant and power state are set to values that no jump should change; the checks after
    // the loop confirm it.
    modGlobal.blnPowerPlantOn = true;
    modGlobal.intPowerState = 2;
    // Captured before any jump, so the final check shows that jumping does not refresh the main
    // window's zip-to frame.
    const std::set<int> zipEntries = ZipEntriesShown();
    FrmOldZipMenu& menu = *frmOldZipMenu;
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Zip-To Locations"));
    for (const PlaceCase& c : cases) {
        const std::string what = "lblZip(" + std::to_string(c.entry) + ")";
        vb::VbLabel& label = *menu.lblZip(c.entry);
        EXPECT_EQ(label.Caption().toStdString(), c.caption) << what;
        // Every label has its left at 180 twips and a height of 330; only the top and width vary,
        // for example 120 and 2775 for entry 0.
        EXPECT_EQ(label.geometry(), QRect(vb::TwipsToPixels(180), vb::TwipsToPixels(c.top),
                                          vb::TwipsToPixels(c.width), vb::TwipsToPixels(330)))
            << what;
        EXPECT_TRUE(vb::IsVisible(label)) << what;

        // Cleared so that a non-empty value afterwards proves this jump chose a picture.
        modTransition.strCurrentImage.clear();
        vb::SetVisible(*frmMain->imgPanel, !HasPanel(c.target));
        // Shown again on each round because a jump hides the menu.
        menu.show();
        QTest::mouseClick(&label, Qt::LeftButton);

        ExpectAt(c.target, what);
        EXPECT_TRUE(menu.isHidden()) << what << ": a jump closes the menu";
        const QString shown = modTransition.strCurrentImage;
        EXPECT_FALSE(shown.isEmpty()) << what << ": the place's picture";
        // Reloading must keep the same path, so the jump left a picture that loads as it is.
        EXPECT_TRUE(modTransition.LoadImage()) << what;
        EXPECT_EQ(shown, modTransition.strCurrentImage) << what;
        EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), HasPanel(c.target)) << what << ": the place's hot spots";
    }
    EXPECT_EQ(modGlobal.intWaterState, 1);
    EXPECT_TRUE(modGlobal.blnPowerPlantOn);
    EXPECT_EQ(modGlobal.intPowerState, 2);
    EXPECT_FALSE(modGlobal.blnDoorMelted);
    EXPECT_FALSE(modGlobal.blnTransportDoorOpen);
    EXPECT_EQ(ZipEntriesShown(), zipEntries) << "the main window's zip-to frame is not refreshed";
}

TEST_F(DeveloperPanels, TheZipMenuLightsThePlaceUnderTheMouse)
{
    FrmOldZipMenu& menu = *frmOldZipMenu;
    // At rest, entries 2 to 7 have one colour and the others another; the lit entry is 0x80FFFF.
    // Passing -1 means no entry is lit.
    const auto expectRest = [&](int lit) {
        for (int i = 0; i <= 12; ++i) {
            const uint32_t rest = i >= 2 && i <= 7 ? 0xFFC0C0 : 0x80C0FF;
            EXPECT_EQ(Colour(*menu.lblZip(i)), i == lit ? 0x80FFFFu : rest) << "lblZip(" << i << ")";
        }
    };
    expectRest(-1);
    // A real mouse move through Qt's event dispatch lights label 5 just as calling
    // lblZip_MouseMove does below.
    QMouseEvent over(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu.lblZip(5), &over);
    expectRest(5);
    menu.lblZip_MouseMove(10);
    expectRest(10);
    // A move over the menu itself, away from any label, puts every entry back to its resting
    // colour.
    QMouseEvent bare(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &bare);
    expectRest(-1);
}

TEST_F(DeveloperPanels, OnlyTheCloseBoxLeavesTheZipMenuWithoutAJump)
{
    // Esc must leave the dialog open, so close() is the only way out without a jump.
    tst::Seams().modal.Expect(QStringLiteral("frmOldZipMenu"), [](QDialog& form) {
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isHidden()) << "Esc is no key of the menu";
        form.close();
    });
    frmMain->Form_KeyDown(kCtrl, 0);
    // {1, 1, 1} is where StartTheGame put the player in SetUp.
    ExpectAt({1, 1, 1}, "no jump");
    EXPECT_FALSE(frmOldZipMenu.IsLoaded()) << "the close box unloads the menu";

    tst::Seams().modal.Expect(QStringLiteral("frmOldZipMenu"),
                              [](QDialog& form) { static_cast<FrmOldZipMenu&>(form).lblZip_Click(3); });
    frmMain->Form_KeyDown(kCtrl, 0);
    ExpectAt({12, 1, 4}, "the transporter room from a new game");
}

// ---- The developers' settings panel ----

TEST_F(DeveloperPanels, ThePanelShowsTheFlagsAndSavingAtOnceWritesThemBackUnchanged)
{
    struct PresetCase {
        const char* what;
        Flags flags;
        Shown shown;
    };
    // Each case pairs flags with the texts the groups must show. Water 0, 1 and 2 show Ice, Water
    // and Drained. Message Bootup shows "Shown" when its flag is set, while Panel Bootup shows
    // "Shown" when its flag is clear. A set bad-meltdown flag shows "Did it wrong".
    const PresetCase cases[] = {
        {"a new game",
         {false, true, false, true, false, false, false, false, false, 0},
         {"Shown", "Off", "Off", "Off", "Ice", "Solid", "Hidden", "Did it wrong", "Shown", "Closed"}},
        {"everything done",
         {true, false, true, false, true, true, true, true, true, 2},
         {"Not Shown", "On", "On", "On", "Drained", "Melted", "Revealed", "Did it right", "Not Shown", "Open"}},
        {"halfway, under water",
         {true, true, false, false, true, true, false, false, false, 1},
         {"Shown", "Off", "On", "Off", "Water", "Melted", "Hidden", "Did it right", "Not Shown", "Closed"}},
    };
    for (const PresetCase& c : cases) {
        Apply(c.flags);
        OpenSettingsPanel([&](FrmDebug& panel) {
            EXPECT_EQ(OptionsShown(), c.shown) << c.what;
            // Saving without touching any option must write back exactly the flags that were
            // applied.
            panel.cmdSave->click();
        });
        // Save only hides the panel; the close-box test below shows that closing unloads it
        // instead.
        EXPECT_TRUE(frmDebug->isHidden()) << c.what << ": Save closes the panel";
        ExpectFlags(c.flags, c.what);
    }
}

TEST_F(DeveloperPanels, AWaterStateThatIsNoneOfTheThreeSelectsNoOptionAndSurvivesSave)
{
    // An earlier opening chose a water option.
    modGlobal.intWaterState = 1;
    // This first opening checks the "Water" option. The second opening, with state 7, must clear
    // it rather than keep it, and Save must then leave 7 in place.
    OpenSettingsPanel([](FrmDebug& panel) { QTest::keyClick(&panel, Qt::Key_Escape); });

    Apply({true, true, true, true, true, true, true, true, true, 7});
    OpenSettingsPanel([](FrmDebug& panel) {
        EXPECT_EQ(Chosen(panel.optWater), "");
        panel.cmdSave->click();
    });
    EXPECT_EQ(modGlobal.intWaterState, 7);
}

TEST_F(DeveloperPanels, EscClosesThePanelWithoutWritingItsOptions)
{
    const Flags newGame = {false, true, false, true, false, false, false, false, false, 0};
    OpenSettingsPanel([](FrmDebug& panel) {
        // cmdBootWormhole acts at once and also presets lights On and water Drained; the two
        // clicks after it change options only.
        panel.cmdBootWormhole->click();
        panel.optPower(0)->click();
        panel.optTDoor(0)->click();
        // The key goes to the Save button itself, so a focused Save still lets Esc close without
        // writing.
        QTest::keyClick(panel.cmdSave, Qt::Key_Escape);
        EXPECT_TRUE(panel.isHidden());
    });
    ExpectFlags(newGame, "after Esc");
    // The button's direct effects stay after Esc; only the option groups are discarded.
    EXPECT_EQ(modGlobal.intPowerState, 2) << "what a button does, it does at once";
    EXPECT_TRUE(modWormhole.blnBootPanelLoaded);

    // The same button, saved this time: the water drained, the emergency lights on.
    OpenSettingsPanel([](FrmDebug& panel) {
        // Reopening shows the flags again, so the earlier "Drained" preset is gone.
        EXPECT_EQ(Chosen(panel.optWater), "Ice") << "the next opening shows the flags again";
        panel.cmdBootWormhole->click();
        panel.cmdSave->click();
    });
    EXPECT_EQ(modGlobal.intWaterState, 2);
    EXPECT_TRUE(modGlobal.blnEmergencyLights);
}

TEST_F(DeveloperPanels, TheCloseBoxUnloadsThePanelWritingNothing)
{
    OpenSettingsPanel([](FrmDebug& panel) {
        // cmdWin presets many options, but closing through the close box discards them.
        panel.cmdWin->click();
        panel.close();
    });
    EXPECT_FALSE(frmDebug.IsLoaded());
    EXPECT_FALSE(modGlobal.blnPowerPlantOn);
    EXPECT_FALSE(modGlobal.blnTransportDoorOpen);
    EXPECT_EQ(modGlobal.intWaterState, 0);
}

TEST_F(DeveloperPanels, WinGameAndSaveBringTheGameToItsEndAndTheZipMenuToTheTransporterRoom)
{
    OpenSettingsPanel([](FrmDebug& panel) {
        panel.cmdWin->click();
        panel.cmdSave->click();
    });
    // The two bootup groups keep the new game's values, since Win presets neither of them.
    ExpectFlags({false, true, true, false, true, true, true, true, true, 2}, "won");
    EXPECT_EQ(modGlobal.intPowerState, 2);
    EXPECT_FALSE(modCharlie.blnCharlieAdminLocked);
    EXPECT_TRUE(modWormhole.blnBootPanelLoaded);
    EXPECT_TRUE(modWormhole.blnWormholeLock);
    EXPECT_FALSE(modWormhole.blnSecurityLocked);
    EXPECT_TRUE(modText.blnFoundZavazFile);
    EXPECT_TRUE(modText.blnFoundDezadiFile);
    EXPECT_TRUE(modText.blnFoundDiraduNote);
    EXPECT_TRUE(modText.blnFoundWormholeUpdate);
    EXPECT_TRUE(modText.blnFoundWormholeFailure);
    EXPECT_FALSE(modText.blnFoundBaseEvacuation) << "the sixth record stays as it was";
    // All thirteen entries appear only after the panel has closed, unlike the zip-to menu's jumps.
    EXPECT_EQ(ZipEntriesShown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
        << "the zip-to entries are refreshed once the panel closes";
}

TEST_F(DeveloperPanels, EachButtonActsAtOnceOrPresetsItsOptions)
{
    using Button = QPushButton* FrmDebug::*;
    struct ButtonCase {
        Button button;
        const char* caption;
        std::function<void(const std::string&)> expect;
    };
    // Builds a check that each listed group shows the given option. The list is copied into the
    // returned lambda, so it outlives the call.
    const auto presets = [](std::vector<std::pair<vb::VbArray<QRadioButton*> FrmDebug::*, std::string>> chosen) {
        return [chosen](const std::string& what) {
            for (const auto& [group, option] : chosen)
                EXPECT_EQ(Chosen((*frmDebug).*group), option) << what;
        };
    };
    // Lights and water are checked against the new game's values because these buttons only preset
    // those options.
    const auto poweredPanel = [](const std::string& what) {
        EXPECT_TRUE(modWormhole.blnBootPanelLoaded) << what;
        EXPECT_EQ(modGlobal.intPowerState, 2) << what;
        EXPECT_FALSE(modGlobal.blnEmergencyLights) << what << ": only preset";
        EXPECT_EQ(modGlobal.intWaterState, 0) << what << ": only preset";
    };
    const auto rightCodeAndSettings = [](const std::string& what) {
        EXPECT_EQ(SecureBlocks(), kRightCode) << what;
        EXPECT_EQ(HeaterSettings(), kTransporterSettings) << what;
    };
    const ButtonCase cases[] = {
        {&FrmDebug::cmdVending, "Enable Vending Machine",
         [](const std::string& what) { EXPECT_TRUE(modGlobal.blnVendingPowered) << what; }},
        {&FrmDebug::cmdTransporter, "Ready Transporter",
         [&](const std::string& what) {
             poweredPanel(what);
             EXPECT_TRUE(modWormhole.blnWormholeLock) << what;
             EXPECT_FALSE(modWormhole.blnSecurityLocked) << what;
             EXPECT_TRUE(frmWormhole.IsLoaded()) << what << ": the wormhole panel readied";
             rightCodeAndSettings(what);
             presets({{&FrmDebug::optLights, "On"}, {&FrmDebug::optWater, "Drained"}})(what);
         }},
        {&FrmDebug::cmdIgnitePlant, "Ready Plant Ignition",
         [&](const std::string& what) {
             EXPECT_EQ(modGlobal.intPowerState, 2) << what;
             EXPECT_TRUE(modGlobal.blnPowerPlantOn) << what;
             EXPECT_TRUE(frmLPPlant.IsLoaded()) << what << ": the plant console readied";
             // The success settings: override on, the middle scalar level, every stabilising system on.
             EXPECT_FALSE(modGlobal.blnSafetyOverrideDisabled) << what;
             EXPECT_EQ(modGlobal.intReactionSchema, 2) << what;
             EXPECT_EQ(modGlobal.intScalarLevel, 3) << what;
             EXPECT_TRUE(modGlobal.blnConfinementOn) << what;
             EXPECT_TRUE(modGlobal.blnSpatialRupture) << what;
             EXPECT_EQ(modGlobal.intConfineFrequency(7), 3) << what;
             presets({{&FrmDebug::optPower, "On"}})(what);
         }},
        {&FrmDebug::cmdMeltPlant, "Ready Plant Melting",
         [](const std::string& what) {
             EXPECT_EQ(modGlobal.intPowerState, 2) << what;
             EXPECT_FALSE(modGlobal.blnPowerPlantOn) << what;
             EXPECT_TRUE(frmLPPlant.IsLoaded()) << what << ": the plant console readied";
             // The meltdown settings: override off, the highest scalar level, no stabilising system.
             EXPECT_TRUE(modGlobal.blnSafetyOverrideDisabled) << what;
             EXPECT_EQ(modGlobal.intScalarLevel, 7) << what;
             EXPECT_FALSE(modGlobal.blnConfinementOn) << what;
             EXPECT_FALSE(modGlobal.blnStabilize) << what;
             EXPECT_FALSE(modGlobal.blnStartupChecks(1)) << what;
         }},
        {&FrmDebug::cmdReadyMelting, "Ready Door Melting",
         [](const std::string& what) {
             EXPECT_FALSE(modCharlie.blnCharlieAdminLocked) << what;
             EXPECT_EQ(modGlobal.intPowerState, 2) << what;
             EXPECT_TRUE(modCharlie.blnDoorOverride) << what;
             EXPECT_EQ(modCharlie.intAreaActivePower(4), 80) << what;
             EXPECT_EQ(modCharlie.intAreaPower(4), 82) << what;
             EXPECT_EQ(modCharlie.intAreaTemp(4), 8000) << what;
             EXPECT_EQ(modCharlie.intAreaPower(3), 20) << what << ": the other areas keep theirs";
             // 10 ms against the 100 ms that each case starts with at the top of the loop.
             EXPECT_EQ(frmLPCharlie->tmDoorUnlockTimer->Interval(), 10) << what;
         }},
        {&FrmDebug::cmdDrain, "Ready Drain Water",
         [](const std::string& what) {
             EXPECT_EQ(modHeater.strAirPipe(3), QStringLiteral("(17)")) << what;
             EXPECT_EQ(modHeater.strAirPipe(1), QStringLiteral("(46)")) << what;
         }},
        {&FrmDebug::cmdMelt, "Ready Melt Ice",
         [](const std::string& what) {
             EXPECT_EQ(modHeater.strCoolPipe(2), QStringLiteral("(87)")) << what;
             EXPECT_EQ(modHeater.strAirPipe(1), QStringLiteral("(72)")) << what;
         }},
        {&FrmDebug::cmdUseOldIntro, "Use Old Intro",
         [](const std::string& what) { EXPECT_TRUE(modGlobal.blnOldIntro) << what; }},
        {&FrmDebug::cmdOldEnding, "Use Old Good Ending",
         [](const std::string& what) { EXPECT_TRUE(modGlobal.blnOldGoodEnding) << what; }},
        {&FrmDebug::cmdAllowBadEnding, "Use Bad Endings",
         [](const std::string& what) { EXPECT_TRUE(modGlobal.blnBadEndings) << what; }},
        {&FrmDebug::cmdTransOn, "Use Slide Effect",
         [](const std::string& what) { EXPECT_TRUE(modGlobal.blnUseTransitions) << what; }},
        {&FrmDebug::cmdAutoOn, "AutoTurn: On",
         [](const std::string& what) { EXPECT_TRUE(modGlobal.blnAutoTurn) << what; }},
        {&FrmDebug::cmdCharlie, "Unlock Charlie",
         [](const std::string& what) {
             EXPECT_EQ(modGlobal.intPowerState, 2) << what;
             EXPECT_FALSE(modCharlie.blnCharlieAdminLocked) << what;
             EXPECT_FALSE(modCharlie.blnDoorOverride) << what;
         }},
        {&FrmDebug::cmdTimers, "Speed Charlie Timer",
         [](const std::string& what) {
             EXPECT_EQ(frmLPCharlie->tmDoorUnlockTimer->Interval(), 10) << what;
             EXPECT_TRUE(modCharlie.blnCharlieAdminLocked) << what;
         }},
        {&FrmDebug::cmdEnterCode, "Enter Wormhole Security Code",
         [&](const std::string& what) {
             EXPECT_EQ(SecureBlocks(), kRightCode) << what;
             EXPECT_TRUE(modWormhole.blnSecurityLocked) << what << ": the code still has to be attempted";
             // Each of these two buttons sets only its own half; the inequality shows the other
             // half was left alone.
             EXPECT_NE(HeaterSettings(), kTransporterSettings) << what << ": the settings are another button's";
         }},
        {&FrmDebug::cmdSync, "Synchronize Wormhole Settings",
         [&](const std::string& what) {
             EXPECT_EQ(HeaterSettings(), kTransporterSettings) << what;
             EXPECT_NE(SecureBlocks(), kRightCode) << what << ": the code is another button's";
         }},
        {&FrmDebug::cmdCommGrid, "Populate Electrical Grid",
         [](const std::string& what) {
             const char* devices[] = {"Holograph Door",    "Backup EMSA Unit", "Energy Storage",
                                      "Tachyon Receiver",  "Atmos Control",    "Nano Repair Lab",
                                      "Lower Dormitories", "Vending Machines", "Cafeteria Door"};
             for (int i = 0; i <= 8; ++i) {
                 EXPECT_TRUE(modCamera.blnDeviceOnGrid(i)) << what << " " << i;
                 EXPECT_EQ(modCamera.strPowerItemCaption(i).toStdString(), devices[i]) << what;
                 EXPECT_TRUE(modCamera.blnPowerItemVisible(i)) << what << " " << i;
             }
             EXPECT_FALSE(modCamera.blnPowerItemVisible(9)) << what;
             // Nine devices go onto the grid while the count stays at zero.
             EXPECT_EQ(modCamera.intGridDeviceCount, 0) << what << ": the device count stays";
         }},
        {&FrmDebug::cmdBootWormhole, "Enable Wormhole Panel",
         [&](const std::string& what) {
             poweredPanel(what);
             EXPECT_FALSE(modWormhole.blnWormholeLock) << what;
             presets({{&FrmDebug::optLights, "On"}, {&FrmDebug::optWater, "Drained"}})(what);
         }},
        {&FrmDebug::cmdSetMovies, "Enable All Animations",
         [](const std::string& what) {
             for (int i = 0; i <= 13; ++i)
                 EXPECT_TRUE(modGlobal.blnAnimationSeen(i)) << what << " " << i;
         }},
        {&FrmDebug::cmdHard, "Hard", [](const std::string& what) { EXPECT_EQ(modGlobal.intDifficulty, 2) << what; }},
        {&FrmDebug::cmdEasy, "Easy", [](const std::string& what) { EXPECT_EQ(modGlobal.intDifficulty, 0) << what; }},
        {&FrmDebug::cmdWin, "&Win Game",
         presets({{&FrmDebug::optLights, "On"},
                  {&FrmDebug::optPower, "On"},
                  {&FrmDebug::optTransporter, "On"},
                  {&FrmDebug::optMeltdown, "Did it right"},
                  {&FrmDebug::optWater, "Drained"},
                  {&FrmDebug::optMelted, "Melted"},
                  {&FrmDebug::optSecret, "Revealed"},
                  {&FrmDebug::optTDoor, "Open"}})},
        {&FrmDebug::cmdSave, "&Save", [](const std::string&) {}},
    };
    // Each case starts from fresh process state. The game folder and start values are restored
    // before ResetForNewGame, so one button's effects cannot leak into the next case.
    for (const ButtonCase& c : cases) {
        // A new game, the panel freshly opened and its options showing the game.
        ResetProcessState();
        vb::SetGameFolder(Folder().path());
        modGlobal.ApplyStartValues();
        ResetForNewGame();
        // The artilect's timer keeps a sped-up interval for the whole run: start each case at its 100 ms.
        FrmLPCharlie::SetDoorUnlockTimerInterval(100);
        frmLPCharlie->tmDoorUnlockTimer->Interval();  // the artilect panel has been visited
        // Cleared so the animation button must set all fourteen entries, 0 to 13, by itself.
        modGlobal.blnAnimationSeen.Fill(false);
        // Brings the options into line with the fresh game, as opening the panel would.
        frmDebug->PresetFlagOptions();
        QPushButton* button = (*frmDebug).*c.button;
        const std::string what = button->objectName().toStdString();
        EXPECT_EQ(button->text().toStdString(), c.caption) << what;
        frmDebug->show();
        button->click();
        c.expect(what);
    }
    // The buttons that switch a setting off, and the difficulty's middle.
    modGlobal.blnUseTransitions = true;
    modGlobal.blnAutoTurn = true;
    modGlobal.intDifficulty = 0;
    EXPECT_EQ(frmDebug->cmdTransOff->text(), QStringLiteral("No Slide Effect"));
    EXPECT_EQ(frmDebug->cmdAutoOff->text(), QStringLiteral("AutoTurn: Off"));
    EXPECT_EQ(frmDebug->cmdMedium->text(), QStringLiteral("Medium"));
    frmDebug->cmdTransOff->click();
    frmDebug->cmdAutoOff->click();
    frmDebug->cmdMedium->click();
    EXPECT_FALSE(modGlobal.blnUseTransitions);
    EXPECT_FALSE(modGlobal.blnAutoTurn);
    EXPECT_EQ(modGlobal.intDifficulty, 1);
}

TEST_F(DeveloperPanels, TheCompassButtonsShowTheCompassOnlyWhileThePlayerWalks)
{
    FrmDebug& panel = *frmDebug;
    EXPECT_EQ(panel.cmdHideCompass->text(), QStringLiteral("Hide Compass"));
    EXPECT_EQ(panel.frmShowCompass->text(), QStringLiteral("Show Compass"));
    // Heading 6 lights dot 5, because the dots are indexed by heading minus one.
    modGlobal.intFacing = 6;
    panel.frmShowCompass->click();
    EXPECT_TRUE(modGlobal.blnShowCompass);
    EXPECT_TRUE(vb::IsVisible(*frmMain->fCompass));
    for (int dot = 0; dot <= 7; ++dot)
        EXPECT_EQ(vb::IsVisible(*frmMain->sLocation(dot)), dot == 5) << "the south-east dot, " << dot;

    panel.cmdHideCompass->click();
    EXPECT_FALSE(modGlobal.blnShowCompass);
    EXPECT_FALSE(vb::IsVisible(*frmMain->fCompass));

    // Once the main menu is up, the compass flag is still set but the frame stays hidden.
    frmMain->ShowMainMenu();
    panel.frmShowCompass->click();
    EXPECT_TRUE(modGlobal.blnShowCompass);
    EXPECT_FALSE(vb::IsVisible(*frmMain->fCompass)) << "not on the menu";
}

TEST_F(DeveloperPanels, TheJumpsShowTheNewPlaceButLeaveItsHotSpotsToTheNextMove)
{
    struct JumpCase {
        QPushButton* FrmDebug::*button;
        const char* caption;
        Node target;
        const char* locationFile;
    };
    const JumpCase cases[] = {
        {&FrmDebug::cmdGoUp, "Go &Up", {3, 9, 1}, "location\\hall.txt"},
        {&FrmDebug::cmdDown, "Go &Down", {10, 1, 1}, "location\\heater.txt"},
    };
    for (const JumpCase& c : cases) {
        for (const bool hotSpot : {false, true}) {
            QPushButton* button = (*frmDebug).*c.button;
            const std::string what = c.caption + std::string(hotSpot ? ", hot spot shown" : "");
            EXPECT_EQ(button->text().toStdString(), c.caption);
            modGlobal.StartTheGame();
            // Both starting states are tried, so the unchanged value below shows the jump leaves
            // the hot spots as they were.
            vb::SetVisible(*frmMain->imgPanel, hotSpot);
            modTransition.strCurrentImage.clear();
            button->click();
            ExpectAt(c.target, what);
            EXPECT_FALSE(modTransition.strCurrentImage.isEmpty()) << what << ": the new place's picture";
            EXPECT_EQ(vb::IsVisible(*frmMain->imgPanel), hotSpot) << what;
            // The table left by the jump must equal the one that reloading the area's own location
            // file produces.
            const auto loaded = AheadTable();
            modGlobal.LoadLocationFile(modGlobal.strAppPath + QString::fromLatin1(c.locationFile));
            EXPECT_EQ(loaded, AheadTable()) << what << ": the area's own ahead table";
        }
    }
}

TEST_F(DeveloperPanels, ResettingTheOptionsChoosesAFreshGameButLeavesTheBootupGroups)
{
    // Both bootup flags are set, so afterwards Message Bootup still shows "Shown" and Panel Bootup
    // "Not Shown", while every other group returns to a new game's choice.
    Apply({true, true, true, false, true, true, true, true, true, 2});
    frmDebug->PresetFlagOptions();
    frmDebug->ResetFlagOptions();
    EXPECT_EQ(OptionsShown(), (Shown{"Shown", "Off", "Off", "Off", "Ice", "Solid", "Hidden", "Did it wrong",
                                     "Not Shown", "Closed"}));
}

TEST_F(DeveloperPanels, ThePanelNamesItselfAndItsSecretKeys)
{
    // These texts appear on the panel exactly as the player sees them.
    EXPECT_EQ(frmDebug->windowTitle(), QStringLiteral("Debug - Possible Settings"));
    EXPECT_EQ(frmDebug->lblHint->Caption(),
              QStringLiteral("Secret key combinations: F5 shows the current position, Ctrl brings up the master "
                             "zip-to menu"));
}

}  // namespace
