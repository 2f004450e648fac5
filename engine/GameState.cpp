#include "engine/GameState.h"

#include "engine/FrmBlack.h"
#include "engine/FrmResolution.h"
#include "engine/FrmSequence.h"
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
#include "frontend/FrmAbout.h"
#include "frontend/FrmAboutStory.h"
#include "frontend/FrmBonus.h"
#include "frontend/FrmContact.h"
#include "frontend/FrmInstructions.h"
#include "frontend/FrmLoadGame.h"
#include "frontend/FrmNewGame.h"
#include "frontend/FrmOtherGames.h"
#include "frontend/FrmOrrindel.h"
#include "frontend/FrmPuzzles.h"
#include "frontend/FrmSaveGame.h"
#include "frontend/FrmSettings.h"
#include "frontend/FrmSolution.h"
#include "frontend/FrmViewAnimations.h"
#include "mainwindow/FrmDebug.h"
#include "mainwindow/FrmDecide.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmOldZipMenu.h"
#include "panels/FrmCodePanel.h"
#include "panels/FrmElevatorPanel.h"
#include "panels/FrmPanel.h"
#include "puzzles/artilect/FrmCommunications.h"
#include "puzzles/artilect/FrmDeadPanel.h"
#include "puzzles/artilect/FrmLPCharlie.h"
#include "puzzles/artilect/FrmVending.h"
#include "puzzles/artilect/Gallery.h"
#include "puzzles/power/FrmHeater.h"
#include "puzzles/power/FrmLPPlant.h"
#include "puzzles/power/FrmWormhole.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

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

// The timers on which a game's sequences unfold, of the forms that are loaded: the movie window and what follows a
// movie, a pending turn, a slide, the data panel's boot and filing, the artilect's door logs, the wormhole's boot
// and creation, the communications centre's scan (and its grid animation), the reactor's run.
std::vector<vb::VbTimer*> SequenceTimers()
{
    std::vector<vb::VbTimer*> timers;
    if (frmMain.IsLoaded())
        timers.insert(timers.end(), {frmMain->tmrVideo, frmMain->tmrTurn, frmMain->tmrSlide});
    if (frmSequence.IsLoaded())
        timers.insert(timers.end(), {frmSequence->tmrPlay, frmSequence->tmrStop});
    if (frmPanel.IsLoaded())
        timers.push_back(frmPanel->tmrNewRecord);
    if (frmLPCharlie.IsLoaded())
        timers.push_back(frmLPCharlie->tmDoorUnlockTimer);
    if (frmWormhole.IsLoaded())
        timers.push_back(frmWormhole->tmrBootPanel);
    if (frmCommunications.IsLoaded())
        timers.push_back(frmCommunications->tmrConfusion);
    if (frmLPPlant.IsLoaded())
        timers.push_back(frmLPPlant->ReactorTimer);
    return timers;
}

// What SuspendRunningSequences stopped; a form unloaded meanwhile takes its timer along.
std::vector<QPointer<vb::VbTimer>> suspendedTimers;

}  // namespace

void StopRunningSequences()
{
    // Stopped for good: nothing suspended comes back either.
    suspendedTimers.clear();
    for (vb::VbTimer* timer : SequenceTimers())
        timer->SetEnabled(false);
    // The arrows are not left waiting for a slide's end.
    modTransition.intTransition = 0;
    // The panel shows nothing of a boot or filing that will not go on.
    if (frmPanel.IsLoaded())
        frmPanel->ReturnToDark();
}

void SuspendRunningSequences()
{
    for (vb::VbTimer* timer : SequenceTimers()) {
        if (timer->Enabled()) {
            suspendedTimers.emplace_back(timer);
            timer->SetEnabled(false);
        }
    }
}

void ResumeRunningSequences()
{
    for (const QPointer<vb::VbTimer>& timer : suspendedTimers) {
        if (timer)
            timer->SetEnabled(true);
    }
    suspendedTimers.clear();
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

void ResetProcessState()
{
    suspendedTimers.clear();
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

    frmMain.Unload();
    frmLoadGame.Unload();
    frmNewGame.Unload();
    frmSaveGame.Unload();
    frmSettings.Unload();
    frmPuzzles.Unload();
    frmSolution.Unload();
    frmInstructions.Unload();
    frmAbout.Unload();
    frmContact.Unload();
    frmOtherGames.Unload();
    frmAboutStory.Unload();
    frmOrrindel.Unload();
    frmBonus.Unload();
    frmHeater.Unload();
    frmCommunications.Unload();
    frmPanel.Unload();
    frmLPPlant.Unload();
    frmWormhole.Unload();
    frmLPCharlie.Unload();
    frmDeadPanel.Unload();
    frmVending.Unload();
    frmDecide.Unload();
    frmOldZipMenu.Unload();
    frmDebug.Unload();
    frmViewAnimations.Unload();
    frmElevatorPanel.Unload();
    frmCodePanel.Unload();
    frmResolution.Unload();
    frmSequence.Unload();
    frmBlack.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
