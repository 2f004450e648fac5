// The main menu: a state of the main window with the backdrop, the title and eleven items; what each item does,
// the way back into the running game, and the start of a new game.
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModScreen.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/widgets/Controls.h"
#include "windows/frontend/FrmAbout.h"
#include "windows/frontend/FrmInstructions.h"
#include "windows/frontend/FrmLoadGame.h"
#include "windows/frontend/FrmNewGame.h"
#include "windows/frontend/FrmOrrindel.h"
#include "windows/frontend/FrmPuzzles.h"
#include "windows/frontend/FrmSaveGame.h"
#include "windows/frontend/FrmSettings.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace {

// Menu items rest in white; lblMenu_MouseMove compares an item's read-back color with this value
// to tell an item just entered from one already lit.
constexpr uint32_t kItem = palette::kWhite;
constexpr uint32_t kItemUnderTheMouse = palette::kMenuItemUnderTheMouse;
using palette::kPageButton;

using mainwindow::MenuItem;

// Reads the label's text color back in the packed form the palette constants use, so it can be
// compared with kItem directly.
uint32_t ForeColor(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// Unlights every menu item at once, with no click sound, unlike lblMenu_MouseMove.
void AllItemsAtRest(FrmMain& form)
{
    for (vb::VbLabel* item : form.lblMenu)
        item->SetForeColor(kItem);
}

}  // namespace

// Switches the window into its menu state by hiding every game control, painting the backdrop and
// showing the title and all items. It then hides the items that make no sense now, and clears any
// ending or story page still on screen.
void FrmMain::ShowMainMenu()
{
    vb::Trap(QStringLiteral("modGlobal.ShowMainMenu"), [&] {
        FrmMain& form = *this;
        // A slide still under way would paint the rest of its turn over the menu.
        form.tmrSlide->SetEnabled(false);
        modTransition.intTransition = 0;

        modGlobal.intMusicState = 0;
        vb::SetVisible(*form.frmZip, false);
        vb::SetVisible(*form.fCompass, false);
        for (vb::VbImage* hotSpot : {form.imgLeft, form.imgRight, form.imgAhead, form.imgPanel, form.imgRed,
                                     form.imgGreen, form.imgBlue})
            vb::SetVisible(*hotSpot, false);
        modTransition.ShowDecoration(form, QStringLiteral("backdrop.CRJ"));
        // InGame() and Form_MouseMove take a visible lblText(0) to mean the menu is up, so this
        // label marks the menu state for the keyboard and mouse code.
        vb::SetVisible(*form.lblText(0), true);
        vb::SetVisible(*form.lblText(1), true);
        for (vb::VbLabel* item : form.lblMenu)
            vb::SetVisible(*item, true);

        // Without a running game there is nothing to return to or save, and the animations item
        // shows only once a game has been finished.
        if (!modGlobal.blnGameInProgress) {
            vb::SetVisible(*form.lblMenu(MenuItem::kReturnToGame), false);
            vb::SetVisible(*form.lblMenu(MenuItem::kSaveGame), false);
            if (!modGlobal.blnGameFinished)
                vb::SetVisible(*form.lblMenu(MenuItem::kViewAnimations), false);
        }
        // In front of the transporter there is no going back: the way on is the departure.
        if (modGlobal.intWorld == 12 && modGlobal.intPosition == 3 && modGlobal.intFacing == 1)
            vb::SetVisible(*form.lblMenu(MenuItem::kReturnToGame), false);
        // Nor from under an ending's text.
        if (vb::IsVisible(*form.lblEnding))
            vb::SetVisible(*form.lblMenu(MenuItem::kReturnToGame), false);
        // Must come after the lblEnding test above; hidden first, the ending would never keep
        // Return to Game off the menu.
        vb::SetVisible(*form.lblEnding, false);
        for (vb::VbLabel* label : form.lblTheEnd)
            vb::SetVisible(*label, false);
        // No page of the story stays under the menu either: its "Next >>" would go on turning pages over it.
        for (vb::VbLabel* label : form.lblIntro)
            vb::SetVisible(*label, false);
        vb::SetVisible(*form.imgIntro, false);
        vb::SetVisible(*form.lblNext, false);
        vb::SetVisible(*form.lblStart, false);
    });
}

// Used by Escape from the game or the end of an ending, where the menu needs its music started as
// well.
void FrmMain::ShowMainMenuWithItsMusic()
{
    ShowMainMenu();
    StartMenuMusic();
}

// Hides only the title and the items; the caller shows whatever comes next.
void FrmMain::HideMainMenu()
{
    for (vb::VbLabel* label : lblText)
        vb::SetVisible(*label, false);
    for (vb::VbLabel* item : lblMenu)
        vb::SetVisible(*item, false);
}

// Leaves the menu for the running game by stopping the menu music and showing the arrows. It then
// redraws the current node, restores the compass and the docked zip-to frame, and starts the hall
// music.
void FrmMain::ReturnToGame()
{
    vb::Trap(QStringLiteral("frmMain.ReturnToGame"), [&] {
        // Cleared and stopped before StartHallMusic, so the menu track does not keep playing under
        // the hall music.
        modGlobal.intMusicState = 0;
        objMusicPlayer.DS_Stop();
        HideMainMenu();
        vb::SetVisible(*imgRight, true);
        vb::SetVisible(*imgLeft, true);
        vb::SetVisible(*imgAhead, true);
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
        if (modGlobal.blnShowCompass)
            vb::SetVisible(*fCompass, true);
        ManageZipMenu(kZipMenuDocked);
        StartHallMusic();
    });
}

// Lights the item under the mouse and puts every other item back at rest. For example, moving from
// item 2 onto item 3 resets item 2, finds item 3 still white, lights it and clicks once; later
// moves inside item 3 find it lit and stay silent.
void FrmMain::lblMenu_MouseMove(int16_t index)
{
    for (int32_t item = lblMenu.LBound(); item <= lblMenu.UBound(); ++item) {
        vb::VbLabel& label = *lblMenu(item);
        if (item != index) {
            label.SetForeColor(kItem);
        } else if (ForeColor(label) == kItem) {
            // Only on entering the item: moves within it find it lit already.
            label.SetForeColor(kItemUnderTheMouse);
            if (modGlobal.blnPlaySounds)
                modSounds.Play_Click1();
        }
    }
}

// Over the title text no item is under the mouse, so all go back to rest.
void FrmMain::lblText_MouseMove(int16_t /*index*/)
{
    AllItemsAtRest(*this);
}

// The bare window gets moves without a pressed button because ConnectHandlers turns on mouse
// tracking. Every menu item and page button goes back to its resting color here.
void FrmMain::Form_MouseMove()
{
    AllItemsAtRest(*this);
    lblNext->SetForeColor(kPageButton);
    lblStart->SetForeColor(kPageButton);
    lblTheEnd(1)->SetForeColor(kPageButton);
    // An ahead arrow left standing over the menu would take clicks meant for the bare window.
    if (vb::IsVisible(*lblText(0)) && vb::IsVisible(*imgAhead))
        vb::SetVisible(*imgAhead, false);
}

void FrmMain::mouseMoveEvent(QMouseEvent* event)
{
    // Accepted so the move stays with the main window.
    event->accept();
    vb::RunHandler(QStringLiteral("frmMain.Form_MouseMove"), [this] { Form_MouseMove(); });
}

void FrmMain::lblMenu_Click(int16_t index)
{
    vb::Trap(QStringLiteral("frmMain.lblMenu_Click"), [&] {
        // Reset before the action so the clicked item is not left lit while a dialog covers the
        // menu or after the menu is gone.
        AllItemsAtRest(*this);
        switch (index) {
        case MenuItem::kNewGame:
            NewGame();
            break;
        case MenuItem::kReturnToGame:
            modGlobal.blnGameSaved = false;
            ReturnToGame();
            break;
        case MenuItem::kLoadGame:
            // A load that succeeds goes back to the game from inside the dialog.
            frmLoadGame->InitializeScreen();
            vb::ShowModal(*frmLoadGame);
            break;
        case MenuItem::kSettings:
            // Records the setting before the dialog. Off to on starts the menu music, on to on
            // leaves it running, and any change to off stops it.
            modGlobal.blnMusicBefore = modGlobal.blnPlayMusic;
            frmSettings->InitializeFormSettings();
            vb::ShowModal(*frmSettings);
            if (modGlobal.blnPlayMusic && !modGlobal.blnMusicBefore)
                StartMenuMusic();
            if (!modGlobal.blnPlayMusic)
                StopMenuMusic();
            break;
        case MenuItem::kWalkthrough:
            if (vb::AskYesNo(QStringLiteral("Warning! The walkthrough contains major spoilers that could impair "
                                            "your enjoyment of this game. Are you sure you want to view the "
                                            "walkthrough?"))) {
                frmPuzzles->SetupWalkthrough();
                vb::ShowModal(*frmPuzzles);
            }
            break;
        case MenuItem::kExit:
            ExitGame();
            break;
        case MenuItem::kInstructions:
            vb::ShowModal(*frmInstructions);
            break;
        case MenuItem::kAbout:
            vb::ShowModal(*frmAbout);
            break;
        case MenuItem::kSaveGame:
            frmSaveGame->InitializeScreen();
            vb::ShowModal(*frmSaveGame);
            break;
        case MenuItem::kBonusMaterial:
            frmOrrindel->ShowIntroductionPage();
            vb::ShowModal(*frmOrrindel);
            break;
        case MenuItem::kViewAnimations:
            frmViewAnimations->ShowSeenAnimations();
            // The menu music is stopped while the animations play and is started again once their
            // window closes.
            StopMenuMusic();
            vb::ShowModal(*frmViewAnimations);
            StartMenuMusic();
            break;
        default:
            break;
        }
    });
}

// Asks first only when blnConfirmExit is set, warning of an unsaved game when one is running; a No
// returns with nothing changed. Otherwise the screen resolution is restored and the process ends.
void FrmMain::ExitGame()
{
    if (modGlobal.blnConfirmExit) {
        const QString question = modGlobal.blnGameInProgress && !modGlobal.blnGameSaved
                                     ? QStringLiteral("You are currently playing a game! Are you sure you want to "
                                                      "leave without saving it?")
                                     : QStringLiteral("Are you sure you want to leave Kessenmoor?");
        if (!vb::AskYesNo(question))
            return;
    }
    StopMenuMusic();
    modScreen.RestoreResolution();
    vb::End();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // The window stays unless the player leaves the game, which ends the process here and now.
    event->ignore();
    // Named as error reports name the close request; a declined exit leaves the window open
    // because the event was ignored.
    vb::RunHandler(QStringLiteral("frmMain.Form_QueryUnload"), [this] { ExitGame(); });
}

// Starts a new game, asking first when one is running. It resets the game, runs the intro dialog
// if one is wanted, then either starts play at once or opens the first page of the text
// introduction.
void FrmMain::NewGame()
{
    if (modGlobal.blnGameInProgress &&
        !vb::AskYesNo(QStringLiteral("Are you sure you want to abandon your current game and start a new one?")))
        return;
    StopMenuMusic();
    ResetForNewGame();

    // Hidden until the first node shows them.
    vb::SetTwipsGeometry(*imgLeft, kLeftArrow);
    vb::SetTwipsGeometry(*imgAhead, kAheadArrow);
    vb::SetTwipsGeometry(*imgRight, kRightArrow);
    for (vb::VbImage* arrow : {imgLeft, imgRight, imgAhead})
        vb::SetVisible(*arrow, false);

    // Cleared here; with blnPlayIntro off no dialog shows, so it stays false and the revised intro
    // movie is skipped.
    modGlobal.blnStartWithIntro = false;
    if (modGlobal.blnPlayIntro)
        vb::ShowModal(*frmNewGame);

    HideMainMenu();
    modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ"));

    // blnOldIntro is what Commander hotkey 9 turns on; without it play starts directly after the
    // optional movie.
    if (!modGlobal.blnOldIntro) {
        if (modGlobal.blnStartWithIntro) {
            modMovies.ShowMovie(engine::kRevisedIntroMovie);
        }
        modGlobal.StartTheGame();
        return;
    }

    // The text introduction: its first page; the game starts from its last.
    vb::SetTwipsGeometry(*imgIntro, 2835, 2130, 9660, 7260);
    modTransition.ShowDecoration(*imgIntro, QStringLiteral("launch.CRJ"));
    vb::SetVisible(*imgIntro, true);
    vb::SetTwipsGeometry(*lblIntro(0), 3180, 7560, 8985, 1650);
    vb::SetVisible(*lblIntro(0), true);
    ShowPageButton(*lblNext, kIntroNextButton);
    // Page 0 is the page just shown; lblNext_Click moves on from here.
    modGlobal.intIntroPage = 0;
}
