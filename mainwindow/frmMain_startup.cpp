// Start-up: the main window's load handler brings the program up, and the start-up movie leads to the main menu.
#include "engine/FrmResolution.h"
#include "engine/FrmSequence.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModScreen.h"
#include "engine/ModSounds.h"
#include "mainwindow/FrmMain.h"
#include "platform/CheckedInt.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/DisplayModes.h"
#include "platform/ErrorModes.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "platform/VbError.h"

namespace {

constexpr int16_t kGameWidth = 1024;
constexpr int16_t kGameHeight = 768;

// CheckRez's answers.
constexpr int16_t kSameSize = 0;
constexpr int16_t kLarger = 1;


// The screens are drawn in these three; each probe label was designed in one of them, and reads back another
// family where the font is missing.
bool RequiredFontsInstalled(FrmMain& form)
{
    return vb::FontName(*form.lblIntro(3)) == QStringLiteral("Tempus Sans ITC") &&
           vb::FontName(*form.lblMenu(0)) == QStringLiteral("Bard") &&
           vb::FontName(*form.lblText(2)) == QStringLiteral("Bauhaus");
}

QString FontsMissingMessage()
{
    return QStringLiteral(
               "The fonts required by Tessarine were not found, and this game cannot run without them. If you have "
               "just installed the game and have not yet restarted your computer, please restart it now - it should "
               "fix the problem. If this does not fix the problem your installation of the game may be corrupted; "
               "please reinstall the game. If this problem persists please visit our website at ") +
           QLatin1String(vb::kSupportAddress) + QStringLiteral(" and contact technical support.");
}

// Keeps the screen's size for the way out, then switches it to the game's.
void ChangeToGameMode()
{
    modGlobal.intOldScreenWidth = vb::CInt(double(vb::ScreenWidth()) / vb::ScreenTwipsPerPixelX());
    modGlobal.intOldScreenHeight = vb::CInt(double(vb::ScreenHeight()) / vb::ScreenTwipsPerPixelY());
    modGlobal.blnResolutionChanged = true;
    modScreen.ChangeResolution(kGameWidth, kGameHeight);
}

void SettleScreenMode(FrmMain& form)
{
    if (modScreen.CheckRez(kGameWidth, kGameHeight) == kSameSize) {
        form.setFixedSize(vb::TwipsToPixels(vb::ScreenWidth()), vb::TwipsToPixels(vb::ScreenHeight()));
    } else if (modScreen.CheckRez(kGameWidth, kGameHeight) == kLarger) {
        if (modGlobal.blnChangeResolution) {
            ChangeToGameMode();
        } else if (!modGlobal.blnNeverAsk &&
                   vb::AskYesNo(QStringLiteral("Your resolution is greater than the recommended resolution for "
                                               "playing this game. Would you like the game to temporarily alter your "
                                               "screen resolution?"))) {
            ChangeToGameMode();
        }
    } else if (modGlobal.blnChangeResolution) {
        ChangeToGameMode();
    } else {
        // It switches the screen itself, or ends the program.
        vb::ShowModal(*frmResolution);
    }
}

}  // namespace

void FrmMain::Form_Load()
{
    if (!startUpOnLoad)
        return;
    vb::Trap(QStringLiteral("frmMain.Form_Load"), [&] {
        vb::Randomize();
        modGlobal.blnGameFinished = false;
        blnHoldKeyDown = false;
        blnCheatTriggerDown = false;
        modGlobal.blnBadEndings = false;
        modGlobal.blnVendingPowered = false;
        modGlobal.blnOldGoodEnding = false;
        modGlobal.blnOldIntro = false;
        modGlobal.blnCommanderMode = false;
        modGlobal.blnDeepCheatMode = false;
        tmrMusicLoop->SetInterval(10);
        modGlobal.blnDirectShowFailed = false;
        // The music player is made with the window; the shared sound player now.
        modSounds.objSoundPlayer();
        modGlobal.intMusicState = 0;

        if (!RequiredFontsInstalled(*this)) {
            vb::MsgBox(FontsMissingMessage(), vb::MsgStyle::Critical);
            vb::End();
        }

        // strAppPath is not set yet: the program's own folder.
        if (vb::FileExists(vb::AppPath() + QStringLiteral("settings.ini"))) {
            modGlobal.LoadINIFIle();
        } else {
            modGlobal.SetDefaultSettings();
            modGlobal.WriteINIFile();
        }

        modGlobal.blnAutoTurn = true;
        modGlobal.blnLoadPreview = false;
        modGlobal.blnGameInProgress = false;
        // Every start has sound effects on, whatever the file says; the settings dialog still shows and stores
        // the flag for the rest of the run.
        modGlobal.blnPlaySounds = true;
        modGlobal.blnResolutionChanged = false;
        SettleScreenMode(*this);

        modGlobal.blnCheatMode = false;
        modGlobal.strAppPath = vb::AppPath();
        modGlobal.blnDisplayMoves = true;
        ShowStartupAnimation();
    });
}

void FrmMain::ShowStartupAnimation()
{
    HideMainMenu();
    if (modGlobal.blnPlayTeaser) {
        const bool seventhDay = vb::Today().day() == 7;
        const int16_t movie = seventhDay ? engine::kSeventhDayMovie : engine::kLogoMovie;
        // A missing movie is skipped without a word.
        if (vb::FileExists(modGlobal.strAppPath + engine::MovieRelativePath(movie)))
            modMovies.ShowMovie(movie);
    }
    modGlobal.ShowMainMenu();
    StartMenuMusic();
}
