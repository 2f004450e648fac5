/*
 * Builds a fixed-size window of thirteen labels, one per zip-to entry, each captioned and placed
 * from kOldZipSlots and coloured from the zip-to entry of the same index. A click moves the player
 * to that entry's target, asks for the node's special requests and hides the window. Hovering a
 * label lights it while every other label returns to its rest colour, and the pointer over the
 * bare window returns them all to rest. Both tables are read by the label's index, so their orders
 * must match.
 */
#include "windows/mainwindow/FrmOldZipMenu.h"

#include "engine/ModGlobal.h"
#include "engine/Palette.h"
#include "engine/ZipEntries.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/LabelDescription.h"

#include <QFont>
#include <QMouseEvent>

#include <array>

namespace {

// The menu's own captions and slots; each entry's place and floor colour are the zip-to menu's entry of the same
// index.
struct OldZipSlot {
    const char* caption;
    int32_t top;    // twips
    int32_t width;  // twips
};

// The array index is both the label index and the zip-to entry index. Thirteen slots match
// lblZip's bounds of 0 to 12, and at() throws if the two ever disagree.
constexpr std::array<OldZipSlot, 13> kOldZipSlots = {{
    {"FIRST FLOOR: Cafeteria", 120, 2775},
    {"FIRST FLOOR: Canyon", 480, 2580},
    {"SECOND FLOOR: Wormhole Laboratory", 4080, 4725},
    {"SECOND FLOOR: Transporter Room", 4440, 4230},
    {"SECOND FLOOR: Lower Computer Lab", 2640, 4560},
    {"SECOND FLOOR: Ice Tunnels", 3000, 3405},
    {"SECOND FLOOR: Energy Storage Room", 3720, 4770},
    {"SECOND FLOOR: Communications Room", 3360, 4845},
    {"FIRST FLOOR: Zero-Point Energy Plant", 1920, 4530},
    {"FIRST FLOOR: Upper Computer Lab", 1560, 4140},
    {"FIRST FLOOR: Secured Laboratory", 2280, 4020},
    {"FIRST FLOOR: First Floor Hallway", 1200, 3825},
    {"FIRST FLOOR: Crater", 840, 2370},
}};

// Every entry shares this left edge and height; only the top and the width differ from slot to
// slot.
constexpr int32_t kEntryLeft = 180;
constexpr int32_t kEntryHeight = 330;
// Room for the widest entry and the lowest, with the same margin on the right and below as above and left.
constexpr int32_t kFormWidth = 5220;
constexpr int32_t kFormHeight = 4920;

// Gives the zip-to entry whose target and colour label `index` shares. at() throws for an index
// past the end of kZipEntries.
const mainwindow::ZipEntry& Place(int32_t index)
{
    return mainwindow::kZipEntries.at(static_cast<size_t>(index));
}

}  // namespace

FrmOldZipMenu::FrmOldZipMenu()
{
    setObjectName(QStringLiteral("frmOldZipMenu"));
    setWindowTitle(QStringLiteral("Zip-To Locations"));
    SetFrame(vb::Frame::TitleBarWithCloseBox);
    setFixedSize(vb::TwipsToPixels(kFormWidth), vb::TwipsToPixels(kFormHeight));
    vb::SetBackColor(*this, palette::kBlack);
    setMouseTracking(true);

    QFont font(QStringLiteral("Century Gothic"));
    font.setPixelSize(14);
    for (int32_t i = lblZip.LBound(); i <= lblZip.UBound(); ++i) {
        const OldZipSlot& slot = kOldZipSlots.at(static_cast<size_t>(i));
        vb::VbLabel* label = vb::MakeLabel(this, {.name = QStringLiteral("lblZip(%1)").arg(i),
                                                  .at = {kEntryLeft, slot.top, slot.width, kEntryHeight},
                                                  .units = vb::Units::Twips,
                                                  .caption = QString::fromLatin1(slot.caption),
                                                  .fore = mainwindow::RestColour(Place(i)),
                                                  .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                                  .font = font,
                                                  .cursor = Qt::PointingHandCursor});
        lblZip(i) = label;

        // The index is captured by value, so each connection calls its handler with its own
        // label's index rather than the loop's last value.
        const auto index = static_cast<int16_t>(i);
        connect(label, &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmOldZipMenu.lblZip_Click"), [this, index] { lblZip_Click(index); }));
        connect(label, &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmOldZipMenu.lblZip_MouseMove"),
                            [this, index](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
                                lblZip_MouseMove(index);
                            }));
    }
}

void FrmOldZipMenu::lblZip_Click(int16_t index)
{
    vb::Trap(QStringLiteral("frmOldZipMenu.lblZip_Click"), [&] {
        // Every place is on offer, and the wormhole laboratory is always reached at its usual spot, whatever
        // stands in the room.
        if (index >= lblZip.LBound() && index <= lblZip.UBound())
            mainwindow::JumpTo(Place(index).target);
        modGlobal.SpecialRequests();
        Hide();
    });
}

void FrmOldZipMenu::lblZip_MouseMove(int16_t index)
{
    // Every label is recoloured on each move, so a label lit by an earlier move loses its
    // highlight as soon as the pointer reaches another label.
    for (int32_t i = lblZip.LBound(); i <= lblZip.UBound(); ++i)
        lblZip(i)->SetForeColor(i == index ? palette::kPlaceUnderTheMouse : mainwindow::RestColour(Place(i)));
}

void FrmOldZipMenu::Form_MouseMove()
{
    for (int32_t i = lblZip.LBound(); i <= lblZip.UBound(); ++i)
        lblZip(i)->SetForeColor(mainwindow::RestColour(Place(i)));
}

void FrmOldZipMenu::mouseMoveEvent(QMouseEvent* event)
{
    // Accepting the event stops Qt from passing the move on to a parent widget.
    event->accept();
    vb::RunHandler(QStringLiteral("frmOldZipMenu.Form_MouseMove"), [this] { Form_MouseMove(); });
}
