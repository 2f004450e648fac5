// Start-up: the main window brings the program up (its load handler, run by the start-up window), and the start-up
// movie leads to the main menu.
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModScreen.h"
#include "engine/ModSounds.h"
#include "platform/CheckedInt.h"
#include "platform/Clock.h"
#include "platform/DisplayModes.h"
#include "platform/ErrorModes.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmResolution.h"
#include "windows/mainwindow/FrmSequence.h"

#include <QDir>
#include <QEvent>
#include <QTimer>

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

QString FolderNotWritableMessage()
{
    return QStringLiteral(
               "Tessarine cannot write to its game folder:\n\n%1\n\nThe game keeps its settings and saved games "
               "there, so the game folder must be your own copy of the game in a place you can write to. Please copy "
               "the whole game folder to such a place (for example your home folder) and start the game from there. "
               "The game will now close.")
        .arg(QDir::toNativeSeparators(vb::GameFolder()));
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

// How long after the menu's first paint the sound effects' output comes up: its pixels are on the screen by then, so
// that the start waits for nothing of the effects, and a player's first hover comes later still.
constexpr int kEffectsAfterTheMenuMs = 500;

// Brings up the sound effects' output once, a moment after the first paint of the menu's first item.
class EffectsAfterTheMenu final : public QObject {
public:
    explicit EffectsAfterTheMenu(QWidget& firstItem) : QObject(&firstItem) { firstItem.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(kEffectsAfterTheMenuMs, this,
                               vb::Guarded(QStringLiteral("frmMain.PrepareSoundEffects"), [this](auto&&...) {
                                   deleteLater();
                                   modSounds.PrepareOutput();
                               }));
        }
        return false;
    }
};

}  // namespace

void FrmMain::StartUp()
{
    vb::Trap(QStringLiteral("frmMain.Form_Load"), [&] {
        // Before anything is written: a folder that takes no file would only fail at every write to come.
        if (!vb::GameFolderIsWritable()) {
            vb::MsgBox(FolderNotWritableMessage(), vb::MsgStyle::Critical);
            vb::End();
        }
        vb::Randomize();
        blnHoldKeyDown = false;
        blnCheatTriggerDown = false;
        tmrMusicLoop->SetInterval(10);
        // The music player is made with the window; the shared sound player now.
        modSounds.objSoundPlayer();

        if (!RequiredFontsInstalled(*this)) {
            vb::MsgBox(FontsMissingMessage(), vb::MsgStyle::Critical);
            vb::End();
        }

        // Before the first write of the run: what a run cut short left behind is cleared, never taken for a file.
        vb::RemoveLeftovers();

        // The settings start from their defaults, so a line the file lacks keeps its default. strAppPath is not
        // set yet: the program's own folder.
        modGlobal.SetDefaultSettings();
        if (vb::FileExists(vb::AppPath() + QStringLiteral("settings.ini")))
            modGlobal.LoadINIFIle();
        else
            modGlobal.WriteINIFile();

        // The start values of the run, sound effects on among them whatever the file says. Nothing before this
        // reads them: the program folder and the flags only matter from here on.
        modGlobal.ApplyStartValues();
        SettleScreenMode(*this);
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
    ShowMainMenuWithItsMusic();
    new EffectsAfterTheMenu(*lblMenu(0));
}
