#include "engine/GameState.h"

#include "engine/gallery/Gallery.h"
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
