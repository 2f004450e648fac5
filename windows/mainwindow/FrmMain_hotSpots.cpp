// The panel hot spot and the camera buttons: what each node's hot spot opens, what the panel is told of the visit,
// and what follows when it closes (recap movies, elevator rides, leaving the base).
#include "engine/HotSpotDispatch.h"
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/ModalShow.h"
#include "platform/widgets/Controls.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/gallery/FrmDeadPanel.h"
#include "windows/mainwindow/FrmDecide.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/panels/FrmCodePanel.h"
#include "windows/panels/FrmElevatorPanel.h"
#include "windows/panels/FrmPanel.h"
#include "windows/plant/FrmHeater.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/wormhole/FrmWormhole.h"

namespace {

using mainwindow::PanelAction;

// A visit: the panel readies itself from the game's state and what it was told of the visit, then shows until it
// is closed.
template <class Panel>
void Visit(vb::DefaultInstance<Panel>& panel)
{
    panel->PrepareForVisit();
    vb::ShowModal(*panel);
}

}  // namespace

void FrmMain::HideUnpinnedZipMenu()
{
    if (vb::IsVisible(*frmZip) && !modGlobal.blnPinZipMenu)
        vb::SetVisible(*frmZip, false);
}

void FrmMain::ReplayExitKey()
{
    if (modCamera.intExitKey == 1)
        imgLeft_Click();
    else if (modCamera.intExitKey == 2)
        imgRight_Click();
    else
        Form_KeyDown(modCamera.intExitKey, 0);
}

void FrmMain::imgPanel_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgPanel_Click"), [this] {
        HideUnpinnedZipMenu();
        if (const mainwindow::DispatchRow* row = mainwindow::FindDispatchRow(modGlobal.CurrentNode()))
            OpenPanel(*row);
        ManageZipMenu(kZipMenuDocked);
    });
}

void FrmMain::OpenPanel(const mainwindow::DispatchRow& row)
{
    switch (row.action) {
    case PanelAction::Ship: LeaveTheBase(); break;
    case PanelAction::DataPanel:
        frmPanel->SetVisitedPanel(row.panel);
        Visit(frmPanel);
        break;
    case PanelAction::PlantConsole:
        Visit(frmLPPlant);
        PlayRecap(3);
        break;
    case PanelAction::Elevator: RideTheElevator(); break;
    case PanelAction::CodePanel:
    case PanelAction::CodePanelText:
        // Only the transporter room's keypad says where to go instead.
        frmCodePanel->SetSendsToTransporterPanel(row.action == PanelAction::CodePanelText);
        Visit(frmCodePanel);
        break;
    case PanelAction::ArtilectPanel:
        Visit(frmLPCharlie);
        if (!PlayRecap(2))
            PlayRecap(1);
        break;
    case PanelAction::DeadPanel: Visit(frmDeadPanel); break;
    case PanelAction::Heater:
        Visit(frmHeater);
        PlayRecap(4);
        break;
    case PanelAction::WormholePanel:
        Visit(frmWormhole);
        PlayRecap(5);
        break;
    }
}

bool FrmMain::PlayRecap(int16_t recap)
{
    const mainwindow::Recap& movie = mainwindow::RecapOf(recap);
    // A recap whose file is missing stays unseen, so the next visit tries again.
    if (modGlobal.blnAnimationSeen(recap) || !movie.storyHappened() || !modGlobal.blnShowRecaps ||
        !vb::FileExists(modGlobal.strAppPath + engine::MovieRelativePath(movie.movie)))
        return false;
    modGlobal.blnAnimationSeen(recap) = true;
    modMovies.ShowMovie(movie.movie);
    return true;
}

void FrmMain::LeaveTheBase()
{
    modGlobal.blnDecideYes = false;
    modText.intEnding = 0;
    const mainwindow::ShipEnding choice = mainwindow::ChooseShipEnding();
    modText.intEnding = choice.ending;
    frmDecide->SetQuestion(choice.question);
    vb::ShowModal(*frmDecide);
    if (!modGlobal.blnDecideYes)
        return;

    ShowDepartureView();
    modMovies.ShowMovie(engine::kLiftoffMovie);
    ContinueAfterMovie(Continuation::ShipDeparture);
}

void FrmMain::RideTheElevator()
{
    modGlobal.intElevatorTrip = 0;
    modGlobal.intElevatorPanel = 2;
    vb::ShowModal(*frmElevatorPanel);
    if (modGlobal.intElevatorTrip < 1)
        return;

    // The cage goes to the other end of the shaft, whichever button was pressed.
    const bool up = modGlobal.intWorld == 8;
    modGlobal.intElevatorTrip = up ? 1 : 2;
    SetPicture(QPixmap());
    for (vb::VbImage* hotSpot : {imgLeft, imgRight, imgPanel})
        vb::SetVisible(*hotSpot, false);

    struct Ride {
        int16_t movie;
        const char* stem;
    };
    // The cage's lights are out while the base runs on its emergency lights.
    const Ride ride = modGlobal.blnEmergencyLights
                          ? (up ? Ride{2, "movies\\elevOffUp"} : Ride{1, "movies\\elevOffDown"})
                          : (up ? Ride{4, "movies\\elevOnUp"} : Ride{3, "movies\\elevOnDown"});
    const QString stem = QString::fromLatin1(ride.stem);
    // A ride movie that lies undamaged as ".CRM" plays as it is; otherwise the damaged ".CRA" is repaired first.
    if (vb::FileExists(modGlobal.strAppPath + stem + QStringLiteral(".CRM")))
        modMovies.ShowUndamagedMovie(stem + QStringLiteral(".CRM"),
                                     modGlobal.blnFullScreen ? QSize(1024, 768) : QSize(640, 480));
    else
        modMovies.ShowMovie(ride.movie, stem + QStringLiteral(".CRA"));

    ArriveByElevator();
}

void FrmMain::ShowDepartureView()
{
    modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ"));
    for (vb::VbImage* hotSpot : {imgAhead, imgLeft, imgRight, imgPanel})
        vb::SetVisible(*hotSpot, false);
    // A pinned zip-to frame too: the way out of the base is the departure, not a place of it.
    vb::SetVisible(*frmZip, false);
}

void FrmMain::imgBlue_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgBlue_Click"), [this] { OpenCommunications(&FrmCommunications::imgBlue_Click); });
}

void FrmMain::imgGreen_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgGreen_Click"),
             [this] { OpenCommunications(&FrmCommunications::imgGreen_Click); });
}

void FrmMain::imgRed_Click()
{
    vb::Trap(QStringLiteral("frmMain.imgRed_Click"), [this] { OpenCommunications(&FrmCommunications::imgRed_Click); });
}

void FrmMain::OpenCommunications(void (FrmCommunications::*openMenu)())
{
    HideUnpinnedZipMenu();
    // The desk works only with the plant at reduced output and the Comm Lab on the grid with enough power.
    if (!modGlobal.PlantOutputOn() || !modCharlie.blnAreaOnGrid(0) || modCharlie.intAreaActivePower(0) < 8)
        return;
    // Cleared first: a view closed without a key must not replay the key of an earlier visit.
    modCamera.intExitKey = 0;
    frmCommunications->PrepareForVisit();
    (frmCommunications.Get().*openMenu)();
    vb::ShowModal(*frmCommunications);
    // A view closed by its window's close button is gone, and with it its timers.
    if (frmCommunications.IsLoaded())
        frmCommunications->EndVisit();
    ReplayExitKey();
}
