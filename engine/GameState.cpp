#include "engine/GameState.h"

#include "windows/mainwindow/FrmBlack.h"
#include "windows/mainwindow/FrmResolution.h"
#include "windows/mainwindow/FrmSequence.h"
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
#include "engine/plant/HeaterRules.h"
#include "windows/frontend/FrmAbout.h"
#include "windows/frontend/FrmAboutStory.h"
#include "windows/frontend/FrmBonus.h"
#include "windows/frontend/FrmContact.h"
#include "windows/frontend/FrmInstructions.h"
#include "windows/frontend/FrmLoadGame.h"
#include "windows/frontend/FrmNewGame.h"
#include "windows/frontend/FrmOtherGames.h"
#include "windows/frontend/FrmOrrindel.h"
#include "windows/frontend/FrmPuzzles.h"
#include "windows/frontend/FrmSaveGame.h"
#include "windows/frontend/FrmSettings.h"
#include "windows/frontend/FrmSolution.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/mainwindow/FrmDebug.h"
#include "windows/mainwindow/FrmDecide.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmOldZipMenu.h"
#include "windows/panels/FrmCodePanel.h"
#include "windows/panels/FrmElevatorPanel.h"
#include "windows/panels/FrmPanel.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/gallery/FrmDeadPanel.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/vending/FrmVending.h"
#include "engine/gallery/Gallery.h"
#include "windows/plant/FrmHeater.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QCoreApplication>
#include <QEvent>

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

    // Each module forgets the previous game and takes its new-game values.
    modGlobal.ApplyNewGameValues();
    modText.ApplyNewGameValues();
    modHeater.ApplyNewGameValues();
    // The heater's settings follow its level even when its panel has never been opened.
    power::RecomputePowerSettings();
    modCamera.ApplyNewGameValues();
    modWormhole.ApplyNewGameValues();
    modCharlie.ApplyNewGameValues();

    // Then each loaded panel shows the new game; a panel loaded later shows it from its own load.
    for (PanelLifeCycle* panel : RegisteredPanels())
        panel->ResetPanelForNewGame();
}

void ResetProcessState()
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
