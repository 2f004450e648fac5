// Quick travel: the zip-to menu of the main window. Which places the game's progress has opened and where the
// frame stands; the places' hover colours, the pop-up at the mouse and the click on the bare window that closes it.
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "engine/ZipEntries.h"
#include "platform/Cursor.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"

#include <QMouseEvent>

#include <array>

namespace {

using engine::Node;
using mainwindow::kZipEntries;

constexpr int16_t kWater = 1;

}  // namespace

uint32_t mainwindow::RestColour(const ZipEntry& entry)
{
    return entry.floor == Floor::Basement ? palette::kBasement : palette::kFirstFloor;
}

void mainwindow::JumpTo(const Node& target)
{
    modGlobal.MoveTo(target);
    modGlobal.LoadLocationFile(modGlobal.LocationFilePath(target.world));
    modTransition.LoadImage();
}

void FrmMain::lblZip_Click(int16_t index)
{
    vb::Trap(QStringLiteral("frmMain.lblZip_Click"), [&] {
        if (index >= 0 && index < static_cast<int16_t>(kZipEntries.size())) {
            // While the wormhole room stands under water its usual spot is out of reach.
            const Node target = index == mainwindow::kWormholeLaboratoryEntry && modGlobal.intWaterState == kWater
                                    ? mainwindow::kWormholeLaboratoryFlooded
                                    : kZipEntries[static_cast<size_t>(index)].target;
            mainwindow::JumpTo(target);
        }
        modGlobal.SpecialRequests();
        if (!modGlobal.blnPinZipMenu)
            vb::SetVisible(*frmZip, false);
    });
}

void FrmMain::lblZip_MouseMove(int16_t index)
{
    for (int32_t entry = lblZip.LBound(); entry <= lblZip.UBound(); ++entry) {
        const uint32_t rest = mainwindow::RestColour(kZipEntries.at(static_cast<size_t>(entry)));
        lblZip(entry)->SetForeColor(entry == index ? palette::kPlaceUnderTheMouse : rest);
    }
}

void FrmMain::PopUpZipMenu(const QPoint& cursor)
{
    const QPoint client = mapFromGlobal(cursor);
    int32_t left = vb::PixelsToTwips(client.x());
    int32_t top = vb::PixelsToTwips(client.y());
    const int32_t frameWidth = vb::PixelsToTwips(frmZip->width());
    const int32_t frameHeight = vb::PixelsToTwips(frmZip->height());
    const int32_t formWidth = vb::PixelsToTwips(width());
    const int32_t formHeight = vb::PixelsToTwips(height());
    if (left + frameWidth > formWidth)
        left = formWidth - frameWidth;
    if (top + frameHeight > formHeight)
        top = formHeight - frameHeight;
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    vb::SetTwipsGeometry(*frmZip, left, top, frameWidth, frameHeight);
    vb::SetVisible(*frmZip, true);
}

void FrmMain::Form_Click()
{
    if (vb::IsVisible(*frmZip) && !modGlobal.blnPinZipMenu)
        vb::SetVisible(*frmZip, false);
}

// Controls keep their own mouse events, so a click that reaches the form is a click on the bare window.
void FrmMain::mousePressEvent(QMouseEvent* event)
{
    formPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void FrmMain::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        formPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    formPressed_ = false;
    event->accept();
    if (click)
        vb::RunHandler(QStringLiteral("frmMain.Form_Click"), [this] { Form_Click(); });
}

namespace {

// Each stage needs the one before it and offers the entries of its number (mainwindow::kZipEntries); the frame
// grows to just below the lowest place it adds.
struct Stage {
    bool (*reached)();
    int32_t height;
};

const std::array<Stage, 6> kStages = {{
    {[] { return true; }, 1695},
    {[] { return modGlobal.blnPowerPlantOn && modGlobal.PlantOutputOn(); }, 2115},
    {[] { return modGlobal.blnDoorMelted; }, 2595},
    {[] { return modGlobal.blnHoloDoorVisible; }, 2835},
    {[] { return modGlobal.blnEmergencyLights; }, 3075},
    {[] { return modGlobal.blnTransportDoorOpen; }, 3315},
}};

// Docked, the frame hangs from the window's lower right corner: its bottom edge never moves.
constexpr int32_t kDockedLeft = 11820;
constexpr int32_t kDockedBottom = 11475;
constexpr int32_t kFrameWidth = 3495;

}  // namespace

void FrmMain::ManageZipMenu(int16_t mode)
{
    // The original's module procedure: its reports keep its name.
    vb::Trap(QStringLiteral("modGlobal.ManageZipMenu"), [&] {
        for (vb::VbLabel* entry : lblZip)
            vb::SetVisible(*entry, false);

        int32_t height = 0;
        for (int16_t stage = 0; stage < static_cast<int16_t>(kStages.size()); ++stage) {
            if (!kStages[static_cast<size_t>(stage)].reached())
                break;
            for (int16_t entry = 0; entry < static_cast<int16_t>(mainwindow::kZipEntries.size()); ++entry)
                if (mainwindow::kZipEntries[static_cast<size_t>(entry)].stage == stage)
                    vb::SetVisible(*lblZip(entry), true);
            height = kStages[static_cast<size_t>(stage)].height;
        }

        vb::VbFrame& frame = *frmZip;
        if (mode == kZipMenuPopUp) {
            vb::SetTwipsGeometry(frame, vb::PixelsToTwips(frame.x()), vb::PixelsToTwips(frame.y()), kFrameWidth,
                                 height);
            PopUpZipMenu(vb::CursorPosition());
        } else {
            vb::SetTwipsGeometry(frame, kDockedLeft, kDockedBottom - height, kFrameWidth, height);
        }

        // Pinned, the frame stands wherever the player walks; never over a departure, its ending's text or the
        // menu, where a place taken would go on playing under the text.
        if (modGlobal.blnPinZipMenu && vb::IsVisible(*imgLeft))
            vb::SetVisible(frame, true);
    });
}
