#include "engine/GameState.h"

#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModMovies.h"
#include "engine/ModScreen.h"
#include "engine/ModSounds.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "engine/PanelLifeCycle.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/communications/FrmCommunications.h"
#include "engine/gallery/Gallery.h"
#include "windows/plant/FrmHeater.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// A second game in the same run must not inherit the first one's progress: plant output, revealed
// doors, found records, pipe strings, devices on the grid, a pending elevator ride or turn, a chosen
// ending. The steps after this give the new game its own values where it has any.
void ForgetThePreviousGame()
{
    modGlobal.blnVendingPowered = false;
    modGlobal.intElevatorPanel = 0;
    modGlobal.intElevatorTrip = 0;
    modGlobal.blnHoloDoorVisible = false;
    modGlobal.intConfineFrequency.Fill(0);
    modGlobal.intReactorStep = 0;
    modGlobal.intPowerState = 0;
    modGlobal.intPlantMenuMode = 0;
    modGlobal.intPlantMenu = 0;
    modGlobal.intTurnPending = 0;

    // These modules hold nothing but a game's progress.
    modText = ModText{};
    modCharlie = ModCharlie{};
    modHeater = ModHeater{};
    modWormhole = ModWormhole{};

    // The exit key is the hand-over from a sub-view to the main window, not part of a game.
    const int16_t exitKey = modCamera.intExitKey;
    modCamera = ModCamera{};
    modCamera.intExitKey = exitKey;
}

}  // namespace

void StopRunningSequences()
{
    for (PanelLifeCycle* panel : RegisteredPanels())
        panel->StopSequences();
}

void SuspendRunningSequences()
{
    for (PanelLifeCycle* panel : RegisteredPanels())
        panel->SuspendSequences();
}

void ResumeRunningSequences()
{
    for (PanelLifeCycle* panel : RegisteredPanels())
        panel->ResumeSequences();
}

void ResetForNewGame()
{
    StopRunningSequences();
    ForgetThePreviousGame();

    modGlobal.blnGameFinished = false;
    modGlobal.blnGameInProgress = true;
    modGlobal.blnGameSaved = false;
    modGlobal.intDifficulty = 1;

    // The plant's reaction settings.
    modGlobal.blnGridUpload = true;
    modGlobal.blnGridDynamic = false;
    modGlobal.blnStabilize = false;
    modGlobal.intScalarLevel = 7;
    modGlobal.blnScalarProduction = true;
    modGlobal.blnConfinementOn = false;
    modGlobal.blnSpatialRupture = true;
    modGlobal.intReactionSchema = 1;

    // The introduction and the logo count as seen.
    for (int32_t index = 0; index <= frmViewAnimations->lblAnimation.Count() - 1; ++index)
        modGlobal.blnAnimationSeen(index) = false;
    modGlobal.blnAnimationSeen(0) = true;
    modGlobal.blnAnimationSeen(13) = true;

    modGlobal.intEmergencySettings(3) = 2;
    modGlobal.intEmergencySettings(2) = 1;
    modGlobal.intEmergencySettings(1) = 2;
    modGlobal.intEmergencySettings(0) = 2;
    modGlobal.blnStartupChecks.Fill(true);

    modGlobal.strReactorStatus = QStringLiteral(
        "There has been an error (#313) loading the status message: no status message could be found. "
        "The status message will not be displayed.");

    modGlobal.blnEmergencyLights = false;
    modGlobal.blnPowerPlantOn = false;
    modGlobal.intWaterState = 0;
    modGlobal.blnTransporterOn = false;
    modText.blnPanelBooted = false;
    modGlobal.blnBadMeltdown = true;
    modGlobal.blnTransportDoorOpen = false;
    modGlobal.blnMessageBootup = true;
    modGlobal.blnPlantMeltdown = false;
    modHeater.intHeaterPowerLevel = 2;
    modGlobal.blnSafetyOverrideDisabled = false;

    // The heater's settings follow its level even when its panel has never been opened.
    frmHeater->IncrementPowerLevel();
    frmHeater->UpdatePowerSettings();

    modCamera.intSelectedPowerItem = -1;
    modCamera.intShiftMode = 0;
    modCamera.intCameraTicks = 0;
    modCamera.intCameraIndex = 0;
    modCamera.intQuadrant = 0;
    modCamera.intCommBootStep = 0;
    modCamera.intGridDeviceCount = 0;
    modCamera.blnCoordEntered = false;
    modCamera.blnPlanetFound = false;

    static const std::array<QString, 9> kGridDevices = {
        QStringLiteral("Holograph Door"),   QStringLiteral("Backup EMSA Unit"),  QStringLiteral("Energy Storage"),
        QStringLiteral("Tachyon Receiver"), QStringLiteral("Atmos Control"),     QStringLiteral("Nano Repair Lab"),
        QStringLiteral("Lower Dormitories"), QStringLiteral("Vending Machines"), QStringLiteral("Cafeteria Door"),
    };
    for (int32_t index = 0; index <= 8; ++index)
        modCamera.strGridDevice(index) = kGridDevices.at(static_cast<size_t>(index));

    modCamera.blnPowerItemShown.Fill(false);

    for (vb::VbLabel* item : frmCommunications->lblPowerItem) {
        item->SetCaption(QString());
        vb::SetVisible(*item, false);
    }

    for (int32_t index = 0; index <= 5; ++index)
        modCamera.blnDeviceOnGrid(index) = false;

    modCamera.lngCommSecureBlock.Fill(0x808080);

    modWormhole.blnBootPanelLoaded = false;
    modWormhole.blnWormholeFlag = false;
    modWormhole.blnWormholeLock = false;
    modWormhole.blnSecurityLocked = true;

    modWormhole.lngSecureBlock.Fill(0x404040);

    modCharlie.blnDoorLocked = true;
    modCharlie.blnCharlieAdminLocked = true;
    modGlobal.blnDoorMelted = false;
    modCharlie.blnDoorOverride = false;
    modCharlie.blnOverpower = false;

    // Every area on the grid but the door.
    modCharlie.blnAreaOnGrid.Fill(true);
    modCharlie.blnAreaOnGrid(4) = false;

    struct Area {
        int16_t temp;
        int16_t power;
        QString name;
    };
    static const std::array<Area, 6> kAreas = {{
        {250, 8, QStringLiteral("Comm Lab")},
        {900, 25, QStringLiteral("Heat Lab")},
        {-100, 10750, QStringLiteral("Worm Lab")},
        {100, 20, QStringLiteral("Repli Lab")},
        {80, 1, QStringLiteral("Door")},
        {150, 15, QStringLiteral("Nano Lab")},
    }};
    for (int32_t index = 0; index <= 5; ++index) {
        const Area& area = kAreas.at(static_cast<size_t>(index));
        modCharlie.intAreaTemp(index) = area.temp;
        modCharlie.intAreaPower(index) = area.power;
        modCharlie.intAreaActivePower(index) = area.power;
        modCharlie.strAreaName(index) = area.name;
    }
    modCharlie.intAvailablePower = 20;
    modCharlie.blnAreaFlag.Fill(true);
}

void ResetModules()
{
    modGlobal = ModGlobal{};
    modText = ModText{};
    modCharlie = ModCharlie{};
    modHeater = ModHeater{};
    modWormhole = ModWormhole{};
    modCamera = ModCamera{};
    modMovies = ModMovies{};
    modTransition = ModTransition{};
    modScreen = ModScreen{};
    modSounds = ModSounds{};
    deadPanelCounters = DeadPanelCounters{};
}
