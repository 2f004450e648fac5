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
