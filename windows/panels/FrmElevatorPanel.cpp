/*
 * Runs the elevator call panel with three full-size pictures, of which at most one is visible, and
 * two button areas above them. modGlobal.intElevatorPanel, set elsewhere, says which single light
 * is lit when the panel loads. Moving over the other button brings up the both-lit picture, and
 * moving onto the picture outside the buttons takes it away again. A click acts only while the
 * both-lit picture shows: it plays a sound, records the ride in modGlobal.intElevatorTrip and
 * hides the panel. The visibility of imgBothPanel is the state that the hover and click handlers
 * share.
 */
#include "windows/panels/FrmElevatorPanel.h"

#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/Controls.h"
#include "windows/panels/PanelWindow.h"


namespace {

// intElevatorPanel: which light is on as the panel opens.
constexpr int16_t kGreenLit = 1;
constexpr int16_t kRedLit = 2;
constexpr int16_t kBothLit = 3;

// intElevatorTrip: the ride a button calls.
constexpr int16_t kRideByGreen = 1;
constexpr int16_t kRideByRed = 2;

// Every picture covers the whole panel and starts hidden; Form_Load decides which one shows.
vb::VbImage* NewPanelPicture(QWidget* parent, const char* name)
{
    auto* picture = new vb::VbImage(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(QRect(QPoint(0, 0), panels::kPanelSize));
    vb::SetVisible(*picture, false);
    return picture;
}

// A button is given only a place, a name and a hand cursor; it serves for the pointer and for
// clicks.
vb::VbImage* NewButton(QWidget* parent, const char* name, const QRect& pixels)
{
    auto* button = new vb::VbImage(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(pixels);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

FrmElevatorPanel::FrmElevatorPanel()
    : PanelWindow("frmElevatorPanel"),
      // The pictures first: the buttons stand over them.
      imgGreenPanel(NewPanelPicture(this, "imgGreenPanel")),
      imgRedPanel(NewPanelPicture(this, "imgRedPanel")),
      imgBothPanel(NewPanelPicture(this, "imgBothPanel")),
      imgGreen(NewButton(this, "imgGreen", panels::kGreenButton)),
      imgRed(NewButton(this, "imgRed", panels::kRedButton))
{
    // The variadic lambda drops the signal's arguments; only the fact that the pointer moved
    // matters.
    connect(imgGreen, &vb::VbImage::MouseMove, this,
            vb::Guarded(QStringLiteral("frmElevatorPanel.imgGreen_MouseMove"), [this](auto&&...) { imgGreen_MouseMove(); }));
    connect(imgRed, &vb::VbImage::MouseMove, this,
            vb::Guarded(QStringLiteral("frmElevatorPanel.imgRed_MouseMove"), [this](auto&&...) { imgRed_MouseMove(); }));
    connect(imgBothPanel, &vb::VbImage::MouseMove, this,
            vb::Guarded(QStringLiteral("frmElevatorPanel.imgBothPanel_MouseMove"),
                        [this](auto&&...) { imgBothPanel_MouseMove(); }));
    connect(imgGreen, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmElevatorPanel.imgGreen_Click"), [this] { imgGreen_Click(); }));
    connect(imgRed, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmElevatorPanel.imgRed_Click"), [this] { imgRed_Click(); }));
}

void FrmElevatorPanel::Form_Load()
{
    // A missing picture leaves its place black.
    imgGreenPanel->SetPicture(modTransition.LoadDecoration(QStringLiteral("panels\\liftg.CRJ")));
    imgRedPanel->SetPicture(modTransition.LoadDecoration(QStringLiteral("panels\\liftr.CRJ")));
    imgBothPanel->SetPicture(modTransition.LoadDecoration(QStringLiteral("panels\\lifton.CRJ")));
    // Only the picture that matches intElevatorPanel shows. Any value other than 1, 2 or 3 shows
    // none of them.
    vb::SetVisible(*imgGreenPanel, modGlobal.intElevatorPanel == kGreenLit);
    vb::SetVisible(*imgRedPanel, modGlobal.intElevatorPanel == kRedLit);
    vb::SetVisible(*imgBothPanel, modGlobal.intElevatorPanel == kBothLit);
}

void FrmElevatorPanel::imgGreen_MouseMove()
{
    // The green light comes on only with the plant running; once on, moving over it again plays nothing.
    if (modGlobal.blnPowerPlantOn && modGlobal.intElevatorPanel == kRedLit && !vb::IsVisible(*imgBothPanel)) {
        modSounds.Play_Bloop1();
        vb::SetVisible(*imgBothPanel, true);
        vb::SetVisible(*imgRedPanel, false);
    }
}

void FrmElevatorPanel::imgRed_MouseMove()
{
    // From the green-lit state the red light comes on without any power check. The visibility test
    // keeps the sound from repeating on every move.
    if (modGlobal.intElevatorPanel == kGreenLit && !vb::IsVisible(*imgBothPanel)) {
        modSounds.Play_Bloop1();
        vb::SetVisible(*imgBothPanel, true);
        vb::SetVisible(*imgGreenPanel, false);
    }
}

void FrmElevatorPanel::imgBothPanel_MouseMove()
{
    // With the both-lit picture hidden there is nothing to undo, so the move does nothing.
    if (!vb::IsVisible(*imgBothPanel))
        return;
    // The single-light picture that comes back follows intElevatorPanel: red in state 2, green in
    // state 1. In state 3 both lights stay on.
    if (modGlobal.intElevatorPanel == kRedLit) {
        modSounds.Play_Bloop2();
        vb::SetVisible(*imgRedPanel, true);
        vb::SetVisible(*imgBothPanel, false);
    } else if (modGlobal.intElevatorPanel == kGreenLit) {
        modSounds.Play_Bloop2();
        vb::SetVisible(*imgGreenPanel, true);
        vb::SetVisible(*imgBothPanel, false);
    }
}

void FrmElevatorPanel::imgGreen_Click()
{
    // This repeats the hover's conditions and adds that both lights show. With the plant off, for
    // example, the green button never lights, so a click on it does nothing.
    if (modGlobal.blnPowerPlantOn && modGlobal.intElevatorPanel == kRedLit && vb::IsVisible(*imgBothPanel)) {
        modSounds.Play_Elec1();
        // The ride is recorded before the panel hides.
        modGlobal.intElevatorTrip = kRideByGreen;
        Hide();
    }
}

void FrmElevatorPanel::imgRed_Click()
{
    // The red ride, like the red hover, does not need the plant.
    if (modGlobal.intElevatorPanel == kGreenLit && vb::IsVisible(*imgBothPanel)) {
        modSounds.Play_Elec1();
        modGlobal.intElevatorTrip = kRideByRed;
        Hide();
    }
}
