// Turning and stepping: the three arrows, the half-step through diagonal headings, the vending detour, the
// fixed hops and the departure through the transporter.
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/ModalShow.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/vending/FrmVending.h"

namespace {

using engine::Node;

constexpr int16_t kMostTurnsForAPicture = 9;
constexpr int16_t kTurnLeft = 1;
constexpr int16_t kTurnRight = 2;

}  // namespace

bool FrmMain::ArrowClickIgnored()
{
    HideUnpinnedZipMenu();
    // A click while a slide draws is ignored.
    return modTransition.intTransition == 1 || modTransition.intTransition == 2;
}

void FrmMain::imgLeft_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgLeft_Click"), [this] { Turn(kTurnLeft); });
}

void FrmMain::imgRight_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgRight_Click"), [this] { Turn(kTurnRight); });
}

void FrmMain::Turn(int16_t direction)
{
    if (ArrowClickIgnored())
        return;
    const bool left = direction == kTurnLeft;

    // The vending machines stand to the west of the heater's last node: turning there with them lit opens
    // their view, which hands back the turn or key that closed it.
    if (modGlobal.CurrentNode() == Node{10, 8, static_cast<int16_t>(left ? 1 : 3)} && modGlobal.blnVendingPowered &&
        !modGlobal.blnEmergencyLights) {
        modGlobal.intFacing = 4;
        // Cleared first: a view closed without a key must not replay the key of an earlier visit.
        modCamera.intExitKey = 0;
        vb::ShowModal(*frmVending);
        ReplayExitKey();
        return;
    }

    const bool slides = modGlobal.blnDisplayMoves && modGlobal.blnUseTransitions;
    if (slides)
        modTransition.intTransition = left ? 2 : 1;
    const int16_t shownHeading = modGlobal.intFacing;
    bool failed = false;
    for (int16_t turns = 0; turns < kMostTurnsForAPicture; ++turns) {
        modGlobal.intFacing = left ? ModGlobal::TurnLeft(modGlobal.intFacing) : ModGlobal::TurnRight(modGlobal.intFacing);
        const ModTransition::NodePicture picture = modTransition.ShowNodePicture();
        if (picture == ModTransition::NodePicture::Shown)
            break;
        if (picture == ModTransition::NodePicture::Failed) {
            // A picture that fails (it has been reported) ends the turn where it began, on the picture the window
            // still shows, so that its heading, arrows and hot spots go with it and the player can turn back.
            // Turning on would meet the next failure, and the half-step would repeat it all.
            modGlobal.intFacing = shownHeading;
            failed = true;
            break;
        }
    }
    // Only the end of a slide clears the turn's mark: where no slide started, every later arrow click would
    // otherwise be ignored for the rest of the game.
    if (slides && !tmrSlide->Enabled())
        modTransition.intTransition = 0;
    modGlobal.SpecialRequests();

    // A turn passes through a diagonal heading: it shows for a moment, then the turn goes on by itself.
    // The lab's diagonals are headings of their own.
    if (!failed && modGlobal.intFacing > 4 && modGlobal.intWorld != 7 && modGlobal.blnAutoTurn &&
        modGlobal.blnDisplayMoves) {
        vb::SetVisible(*imgLeft, false);
        vb::SetVisible(*imgRight, false);
        vb::SetVisible(*imgAhead, false);
        modGlobal.intTurnPending = direction;
        tmrTurn->SetEnabled(true);
    }
}

void FrmMain::tmrTurn_Timer()
{
    if (modGlobal.intTurnPending == kTurnLeft)
        imgLeft_Click();
    else if (modGlobal.intTurnPending == kTurnRight)
        imgRight_Click();
    CancelPendingHalfStep();
}

void FrmMain::CancelPendingHalfStep()
{
    modGlobal.intTurnPending = 0;
    tmrTurn->SetEnabled(false);
    vb::SetVisible(*imgLeft, true);
    vb::SetVisible(*imgRight, true);
    vb::SetVisible(*imgAhead, true);
}

void FrmMain::imgAhead_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgAhead_Click"), [this] { StepAhead(); });
}

void FrmMain::StepAhead()
{
    if (ArrowClickIgnored())
        return;
    modTransition.intTransition = 3;
    const Node here = modGlobal.CurrentNode();

    if (here == Node{12, 3, 1} && modGlobal.blnTransporterOn) {
        LeaveThroughTheTransporter();
        return;
    }

    // Hops that do not read the ahead table: between the hall and the books under the emergency lights, and
    // down the tunnel's slope.
    struct Hop {
        Node from;
        bool needsEmergencyLights;
        Node to;
    };
    static constexpr Hop kHops[] = {
        {{3, 4, 4}, true, {6, 1, 4}},
        {{6, 1, 2}, true, {3, 4, 2}},
        {{8, 3, 2}, false, {8, 4, 3}},
    };
    for (const Hop& hop : kHops) {
        if (here == hop.from && (!hop.needsEmergencyLights || modGlobal.blnEmergencyLights)) {
            modGlobal.MoveTo(hop.to);
            if (hop.to.world != here.world)
                modGlobal.LoadLocationFile(modGlobal.LocationFilePath(hop.to.world));
            modTransition.LoadImage();
            modGlobal.SpecialRequests();
            return;
        }
    }

    const int16_t ahead = modGlobal.intAhead(modGlobal.intPosition, modGlobal.intFacing);
    if (ahead == 0) {
        modGlobal.CheckNewLocation();
    } else if (here == Node{8, 8, 3} || here == Node{8, 7, 3}) {
        // Through the tunnel's door the player turns round to face it.
        modGlobal.MoveTo(here.position == 8 ? Node{8, 7, 1} : Node{8, 8, 1});
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
        return;
    } else {
        modGlobal.MoveTo(ModGlobal::AheadTarget(here, ahead));
        modTransition.LoadImage();
    }
    modGlobal.SpecialRequests();
}

void FrmMain::LeaveThroughTheTransporter()
{
    ShowDepartureView();
    modGlobal.blnAnimationSeen(6) = true;
    StopMenuMusic();
    modMovies.ShowMovie(engine::kEndingMovie);
    ContinueAfterMovie(Continuation::TransportEnding);
}

void FrmMain::Form_Unload()
{
    modTransition.ReleaseMemory();
}
