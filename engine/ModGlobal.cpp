#include "engine/ModGlobal.h"

#include "platform/GamePaths.h"

void ModGlobal::ApplyStartValues()
{
    // The keyboard's chord flags start False with the main window itself.
    blnGameFinished = false;
    blnBadEndings = false;
    blnVendingPowered = false;
    blnOldGoodEnding = false;
    blnOldIntro = false;
    blnCommanderMode = false;
    blnDeepCheatMode = false;
    blnDirectShowFailed = false;
    intMusicState = 0;
    blnAutoTurn = true;
    blnLoadPreview = false;
    blnGameInProgress = false;
    // Every start of the program has sound effects on, whatever settings.ini says; the settings dialog
    // still shows and stores the flag.
    blnPlaySounds = true;
    blnResolutionChanged = false;
    strAppPath = vb::AppPath();
    blnCheatMode = false;
    blnDisplayMoves = true;
}

void ModGlobal::ApplyNewGameValues()
{
    // A second game in the same run must not inherit the first one's progress: plant output, revealed doors, a
    // pending elevator ride or turn.
    blnVendingPowered = false;
    intElevatorPanel = 0;
    intElevatorTrip = 0;
    blnHoloDoorVisible = false;
    intConfineFrequency.Fill(0);
    intReactorStep = 0;
    intPowerState = 0;
    intPlantMenuMode = 0;
    intPlantMenu = 0;
    intTurnPending = 0;

    blnGameFinished = false;
    blnGameInProgress = true;
    blnGameSaved = false;
    intDifficulty = 1;

    // The plant's reaction settings.
    blnGridUpload = true;
    blnGridDynamic = false;
    blnStabilize = false;
    intScalarLevel = 7;
    blnScalarProduction = true;
    blnConfinementOn = false;
    blnSpatialRupture = true;
    intReactionSchema = 1;

    // The introduction and the logo count as seen.
    blnAnimationSeen.Fill(false);
    blnAnimationSeen(0) = true;
    blnAnimationSeen(13) = true;

    intEmergencySettings(3) = 2;
    intEmergencySettings(2) = 1;
    intEmergencySettings(1) = 2;
    intEmergencySettings(0) = 2;
    blnStartupChecks.Fill(true);

    strReactorStatus = QStringLiteral(
        "There has been an error (#313) loading the status message: no status message could be found. "
        "The status message will not be displayed.");

    blnEmergencyLights = false;
    blnPowerPlantOn = false;
    intWaterState = 0;
    blnTransporterOn = false;
    blnBadMeltdown = true;
    blnTransportDoorOpen = false;
    blnMessageBootup = true;
    blnPlantMeltdown = false;
    blnSafetyOverrideDisabled = false;
    blnDoorMelted = false;
}
