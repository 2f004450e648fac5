#pragma once

#include "platform/VbArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"

#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

// The developers' settings panel: puts the game into any stage for a tester. Its buttons act at once (state
// flags, puzzles on other panels readied so that one more action there solves them, two jumps, the game brought
// close to its end); its option groups show the main progress flags, are preset from the game state by the
// opener and written back by Save, which closes the panel. Esc closes it without writing; the window's close box
// unloads it, writing nothing either.
class FrmDebug : public vb::VbForm {
    Q_OBJECT
public:
    FrmDebug();

    // The opener's part: every option group shows its flag (the water group the option of intWaterState, or no
    // option at all when that is no water state, so that Save leaves such a state as it is).
    void PresetFlagOptions();
    // Chooses the state of a fresh game in eight groups (not Message Bootup nor Panel Bootup). Nothing in the
    // game calls it.
    void ResetFlagOptions();

    // Get Things Ready
    void cmdVending_Click();
    void cmdTransporter_Click();
    void cmdIgnitePlant_Click();
    void cmdMeltPlant_Click();
    void cmdReadyMelting_Click();
    void cmdDrain_Click();
    void cmdMelt_Click();
    // Obsolete Features
    void cmdUseOldIntro_Click();
    void cmdOldEnding_Click();
    void cmdAllowBadEnding_Click();
    // Slide Effect, Compass, AutoTurn
    void cmdTransOff_Click();
    void cmdTransOn_Click();
    void cmdHideCompass_Click();
    void frmShowCompass_Click();
    void cmdAutoOff_Click();
    void cmdAutoOn_Click();
    // Misc Utilities
    void cmdCharlie_Click();
    void cmdTimers_Click();
    void cmdEnterCode_Click();
    void cmdSync_Click();
    void cmdCommGrid_Click();
    void cmdBootWormhole_Click();
    void cmdSetMovies_Click();
    // The jumps, the difficulty and the end
    void cmdGoUp_Click();
    void cmdDown_Click();
    void cmdHard_Click();
    void cmdMedium_Click();
    void cmdEasy_Click();
    void cmdWin_Click();
    void cmdSave_Click();

    QPushButton* cmdVending = nullptr;
    QPushButton* cmdTransporter = nullptr;
    QPushButton* cmdIgnitePlant = nullptr;
    QPushButton* cmdMeltPlant = nullptr;
    QPushButton* cmdReadyMelting = nullptr;
    QPushButton* cmdDrain = nullptr;
    QPushButton* cmdMelt = nullptr;
    QPushButton* cmdUseOldIntro = nullptr;
    QPushButton* cmdOldEnding = nullptr;
    QPushButton* cmdAllowBadEnding = nullptr;
    QPushButton* cmdTransOff = nullptr;
    QPushButton* cmdTransOn = nullptr;
    QPushButton* cmdHideCompass = nullptr;
    QPushButton* frmShowCompass = nullptr;
    QPushButton* cmdAutoOff = nullptr;
    QPushButton* cmdAutoOn = nullptr;
    QPushButton* cmdCharlie = nullptr;
    QPushButton* cmdTimers = nullptr;
    QPushButton* cmdEnterCode = nullptr;
    QPushButton* cmdSync = nullptr;
    QPushButton* cmdCommGrid = nullptr;
    QPushButton* cmdBootWormhole = nullptr;
    QPushButton* cmdSetMovies = nullptr;
    QPushButton* cmdGoUp = nullptr;
    QPushButton* cmdHard = nullptr;
    QPushButton* cmdMedium = nullptr;
    QPushButton* cmdEasy = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdWin = nullptr;
    QPushButton* cmdSave = nullptr;

    // The option groups; option 0 stands for the flag being True.
    vb::VbArray<QRadioButton*> optMBoot{0, 1};        // Shown, Not Shown: blnMessageBootup
    vb::VbArray<QRadioButton*> optLights{0, 1};       // On, Off: blnEmergencyLights
    vb::VbArray<QRadioButton*> optPower{0, 1};        // On, Off: blnPowerPlantOn
    vb::VbArray<QRadioButton*> optTransporter{0, 1};  // On, Off: blnTransporterOn
    vb::VbArray<QRadioButton*> optWater{0, 2};        // Ice, Water, Drained: intWaterState
    vb::VbArray<QRadioButton*> optMelted{0, 1};       // Melted, Solid: blnDoorMelted
    vb::VbArray<QRadioButton*> optSecret{0, 1};       // Revealed, Hidden: blnHoloDoorVisible
    vb::VbArray<QRadioButton*> optMeltdown{0, 1};     // Did it wrong, Did it right: blnBadMeltdown
    vb::VbArray<QRadioButton*> optBootup{0, 1};       // Not Shown, Shown: blnPanelBooted
    vb::VbArray<QRadioButton*> optTDoor{0, 1};        // Open, Closed: blnTransportDoorOpen

    vb::VbLabel* lblHint = nullptr;

private:
    void CreateControls();
};

inline vb::DefaultInstance<FrmDebug> frmDebug;
