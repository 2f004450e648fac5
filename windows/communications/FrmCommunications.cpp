/*
 * Runs the communications console: the red, blue and green images open a menu, its items open the
 * Electrical Grid, System Map, Destination or Coordinate Logs screen, and the colour blocks enter
 * a code that is decoded either as a grid device or as a destination coordinate. Progress lives in
 * modCamera (power items, coordinate flags, grid device count, shift mode, secure blocks), with
 * modGlobal and modWormhole taking the side effects. tmrConfusion serves two screens: it animates
 * the grid cells when they show and steps the scan log when the boot panel shows. tmrCamera cycles
 * the three camera monitors. PrepareForVisit and EndVisit start and stop the timers, and a window
 * close or leaving key goes through Form_KeyDown and hides the form rather than unloading it.
 */
#include "windows/communications/FrmCommunications.h"
#include "windows/communications/FrmCommunications_layout.h"

#include "engine/communications/CameraStills.h"
#include "engine/communications/CommCodes.h"
#include "engine/communications/CommScan.h"
#include "engine/communications/ExitKey.h"
#include "engine/communications/SystemMap.h"
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/ProcessEnd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextCursor>

#include <array>

namespace {

using comm::view::Name;
using comm::view::Text;
using palette::kLightRed;
using palette::kRed;
using palette::kWhite;

// Defaults to showing, so Show(x) shows and Show(x, false) hides.
void Show(QWidget* control, bool visible = true)
{
    vb::SetVisible(*control, visible);
}

uint32_t BackColorOf(const QWidget& control)
{
    // Reads the Window role of the label's palette, which is where the label's back colour is read
    // from here, and turns it into the BGR number form.
    return vb::BgrFromColor(control.palette().color(QPalette::Window));
}

// Key on the number form of a colour, as the blocks keep it, so that a decoded block reads what it shows.
comm::Blocks ShownBlocks(const vb::VbArray<vb::VbLabel*>& blocks)
{
    // Copies the back colours of the nine shown blocks, indices 0 through 8, in order.
    comm::Blocks shown{};
    for (int index = 0; index <= 8; ++index)
        shown.at(static_cast<size_t>(index)) = BackColorOf(*blocks(index));
    return shown;
}

QString LogsText()
{
    static const char* const kDatedLines[] = {
        "January 1, 2750: 1030-4030-2010-4030", "January 1, 2760: 1030-4030-2020-1010",
        "January 1, 2770: 1030-4030-2020-1030", "January 1, 2780: 1030-4030-2020-2010",
        "January 1, 2790: 1030-4030-2020-2030", "January 1, 2800: 1030-4030-2020-3010",
        "January 1, 2810: 1030-4030-2020-3030", "January 1, 2815: 0466-8729-5749-4386",
    };
    const QString lineBreak = QStringLiteral("\r\n");
    // The text opens with a line break and its heading, puts a blank line before each dated line,
    // and ends with one break: "\r\nRecorded Planet Coordinates:\r\n\r\nJanuary 1, 2750: ...\r\n".
    QString text = lineBreak + QStringLiteral("Recorded Planet Coordinates:");
    for (const char* line : kDatedLines)
        text += lineBreak + lineBreak + QLatin1String(line);
    return text + lineBreak;
}

QString PlanetReport()
{
    // Paragraphs are split by a blank CR LF line, the line ends the destination label is given
    // elsewhere in this file too.
    const QString paragraphBreak = QStringLiteral("\r\n\r\n");
    return QStringLiteral("Didori's Planet (formerly KJQ-16874): new information downloaded on August 12, 3094 AD. "
                          "World information updated from the planetary information beacon.") +
           paragraphBreak +
           QStringLiteral("A small habitable world 1.279 light-years away, about half the size of Kessenmoor. "
                          "11,723 people live in a single settlement on its largest continent. Two moons circle "
                          "it; one of them has been terraformed and is habitable.") +
           paragraphBreak +
           // The broken sentence as the beacon's garbled download left it.
           QStringLiteral("The planet's mw\u2021\u201At\u0192\u2026w\u0152{x\u2030~~\u2030[downlink terminated] "
                          "Signal Lost.") +
           paragraphBreak + QStringLiteral("Posted by AI unit Charlie on August 12, 3094");
}

}  // namespace

FrmCommunications::FrmCommunications()
    : tmrConfusion(new vb::VbTimer(this, QStringLiteral("frmCommunications.tmrConfusion"), 80)),
      tmrCamera(new vb::VbTimer(this, QStringLiteral("frmCommunications.tmrCamera"), 1000))
{
    // Must run first: every connect below dereferences controls it creates.
    LayOutPages();

    // Only colour blocks 0 to 5 are wired; each lambda captures its own index, so a click reports
    // which block was hit.
    for (int index = 0; index <= 5; ++index) {
        connect(lblColorBlock(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblColorBlock_Click"),
                            [this, index] { lblColorBlock_Click(static_cast<int16_t>(index)); }));
        connect(lblColorBlock(index), &vb::VbLabel::DblClick, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblColorBlock_DblClick"),
                            [this, index] { lblColorBlock_DblClick(static_cast<int16_t>(index)); }));
    }
    // Menu labels 0, 1 and 3 are wired and 2 is not; label 3 gets the special hover handling in
    // lblMenu_MouseMove.
    for (int index : {0, 1, 3}) {
        connect(lblMenu(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblMenu_Click"),
                            [this, index] { lblMenu_Click(static_cast<int16_t>(index)); }));
        connect(lblMenu(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblMenu_MouseMove"),
                            [this, index](auto&&...) { lblMenu_MouseMove(static_cast<int16_t>(index)); }));
    }
    connect(lblTryCode, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmCommunications.lblTryCode_Click"), [this] { lblTryCode_Click(); }));
    connect(lblTryCode, &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmCommunications.lblTryCode_MouseMove"),
                        [this](auto&&...) { lblTryCode_MouseMove(); }));

    // Pairs each image with its handler name and member-function pointer, so one loop connects all
    // five.
    struct HotSpot {
        vb::VbImage* image;
        const char* handler;
        void (FrmCommunications::*click)();
    };
    const HotSpot hotSpots[] = {
        {imgRed, "frmCommunications.imgRed_Click", &FrmCommunications::imgRed_Click},
        {imgBlue, "frmCommunications.imgBlue", &FrmCommunications::imgBlue_Click},
        {imgGreen, "frmCommunications.imgGreen_Click", &FrmCommunications::imgGreen_Click},
        {imgLeft, "frmCommunications.imgLeft_Click", &FrmCommunications::imgLeft_Click},
        {imgRight, "frmCommunications.imgRight_Click", &FrmCommunications::imgRight_Click},
    };
    for (const HotSpot& spot : hotSpots) {
        // The openers trap their own errors; the turns have no trap of their own.
        connect(spot.image, &vb::VbImage::Click, this,
                vb::Guarded(QLatin1String(spot.handler), [this, click = spot.click] { (this->*click)(); }));
    }

    // Power items are built here rather than in the layout: 0 to 4 in a column at x 304, 5 to 9 at
    // x 592, rows 28 pixels apart from y 132. Index 7 gives x 592, y 132 + 28 × 2 = 188.
    for (int index = 0; index <= 9; ++index) {
        vb::LabelDescription powerItem = Text(Name("lblPowerItem", index),
                                       QRect(index < 5 ? 304 : 592, 132 + 28 * (index % 5), 253, 17), kWhite);
        powerItem.back = comm::kPowerItemColour;
        vb::VbLabel* item = vb::MakeLabel(this, powerItem);
        connect(item, &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblPowerItem_Click"),
                            [this, index] { lblPowerItem_Click(static_cast<int16_t>(index)); }));
        connect(item, &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblPowerItem_MouseMove"),
                            [this, index](auto&&...) { lblPowerItem_MouseMove(static_cast<int16_t>(index)); }));
        // Stored so that later lookups by index find the new label.
        lblPowerItem(index) = item;
    }
    // Two rows of 48 cells each, all routed to the scheme switch.
    for (int index = 0; index <= 47; ++index) {
        connect(lblShift1(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblShift1_Click"),
                            [this, index] { lblShift1_Click(static_cast<int16_t>(index)); }));
        connect(lblShift2(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmCommunications.lblShift2_Click"),
                            [this, index] { lblShift2_Click(static_cast<int16_t>(index)); }));
    }
    connect(lblMessages, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmCommunications.lblMessages_Click"), [this] { lblMessages_Click(); }));
    // The timer handlers are not wrapped in Guarded; tmrCamera_Timer traps its own errors.
    tmrConfusion->SetHandler([this] { tmrConfusion_Timer(); });
    tmrCamera->SetHandler([this] { tmrCamera_Timer(); });
}

void FrmCommunications::Form_Load()
{
    vb::Trap(QStringLiteral("frmCommunications.Load"), [this] {
        modTransition.ShowDecoration(*this, modGlobal.blnEmergencyLights ? QStringLiteral("bluecf\\blue1d.CRJ")
                                                                         : QStringLiteral("blueco\\blueo1d.CRJ"));
    });
    // Puts the remembered grid list back on screen from modCamera.
    DrawPowerItems();
}

void FrmCommunications::OpenMenu(Menu menu)
{
    // Hiding first also saves and hides the grid list, so each menu opens on a cleared screen.
    HideElements();
    modSounds.Play_Click4();
    Show(lblTryCode, false);
    ClearCodeEntry();
    static const char* const kItems[][2] = {{"Electrical", "System Map"}, {"Destination", "Logs"}, {"", ""}};
    // The menu's integer picks both the kItems row and the lblMenuName label, and lblMenu_Click
    // later reads back which name label shows; row 0 (Electrical, System Map) must stay the
    // Control menu and row 2, the empty one, ExtendedLog.
    const int chosen = static_cast<int>(menu);
    for (int index = 0; index <= 2; ++index)
        Show(lblMenuName(index), index == chosen);
    const bool hasItems = menu != Menu::ExtendedLog;
    Show(BorderLine(3), hasItems);
    for (int index : {0, 1}) {
        if (hasItems)
            lblMenu(index)->SetCaption(QLatin1String(kItems[chosen][index]));
        Show(lblMenu(index), hasItems);
    }
    if (hasItems)
        tmrConfusion->SetEnabled(false);
    lblComm(0)->SetCaption(QStringLiteral("Communications System:"));
    Show(lblComm(0));
    Show(lblComm(1));
    if (menu != Menu::ExtendedLog)
        return;
    // With a coordinate entered, the panel is cleared and the timer started; tmrConfusion_Timer
    // then steps the scan, because HideElements left lblShift1(0) hidden and this panel is shown.
    if (modCamera.blnCoordEntered) {
        // The scan log of the extended log runs in this panel.
        txtBootPanel->setGeometry(300, 120, 549, 333);
        txtBootPanel->setPlainText(QString());
        Show(txtBootPanel);
        tmrConfusion->SetEnabled(true);
    } else {
        lblDestination->SetCaption(QStringLiteral("SYSTEM ERROR 53\r\n\r\nNo information currently availible."));
        Show(lblDestination);
    }
}

void FrmCommunications::imgGreen_Click()
{
    vb::Trap(QStringLiteral("frmCommunications.imgGreen_Click"), [this] { OpenMenu(Menu::Control); });
}

void FrmCommunications::imgBlue_Click()
{
    vb::Trap(QStringLiteral("frmCommunications.imgBlue"), [this] { OpenMenu(Menu::Communications); });
}

void FrmCommunications::imgRed_Click()
{
    vb::Trap(QStringLiteral("frmCommunications.imgRed_Click"), [this] { OpenMenu(Menu::ExtendedLog); });
}

void FrmCommunications::ClearCodeEntry()
{
    // Only the shown blocks: the colours kept in lngCommSecureBlock stay as they were.
    for (vb::VbLabel* block : lblSecureBlock)
        block->SetBackColor(comm::kEmptyBlock);
    // Zero puts the next colour back at the start of the entry order that comm::EnterColour
    // follows.
    intBlockCursor = 0;
    lblTryCode->SetCaption(QStringLiteral("ENTER COORDINATES"));
}

void FrmCommunications::HideElements()
{
    vb::Trap(QStringLiteral("frmCommunications.HideElements"), [this] {
        for (QWidget* control : {static_cast<QWidget*>(lblGrid(0)), static_cast<QWidget*>(lblMessages),
                                 static_cast<QWidget*>(lblDestination), static_cast<QWidget*>(lblCorrectCoord),
                                 static_cast<QWidget*>(txtBootPanel)})
            Show(control, false);
        // The boot step goes back to 0 on every hide, whatever screen was up.
        modCamera.intCommBootStep = 0;
        // The grid list is remembered only while it is up: items fill from 0, so item 0 tells.
        if (modCamera.blnPowerItemVisible(0)) {
            for (int index = 0; index <= 9; ++index) {
                // The visible flags are copied to Shown before being cleared, which is what
                // ShowElectricalGrid copies back.
                modCamera.blnPowerItemShown(index) = modCamera.blnPowerItemVisible(index);
                modCamera.blnPowerItemVisible(index) = false;
            }
        }
        // With the visible flags just cleared, redrawing hides every power label.
        DrawPowerItems();
        for (int index = 0; index <= 47; ++index) {
            Show(lblShift2(index), false);
            Show(lblShift1(index), false);
        }
        tmrConfusion->SetEnabled(false);
    });
}

void FrmCommunications::lblMenu_Click(int16_t index)
{
    // The screen chosen depends on which menu name shows, that is on the menu OpenMenu last
    // opened; under the third menu, any wired item just clears the screen.
    vb::Trap(QStringLiteral("frmCommunications.lblMenu_Click"), [this, index] {
        modSounds.Play_Click5();
        // Hidden here for System Map and Logs; ShowScreen then shows or hides it again by its own
        // flag.
        if (index == 1)
            Show(lblTryCode, false);
        ClearCodeEntry();
        if (vb::IsVisible(*lblMenuName(0))) {
            if (index == 0)
                ShowElectricalGrid();
            else if (index == 1)
                ShowSystemMap();
        } else if (vb::IsVisible(*lblMenuName(1))) {
            if (index == 0)
                ShowDestination();
            else if (index == 1)
                ShowCoordinateLogs();
        } else if (vb::IsVisible(*lblMenuName(2))) {
            HideElements();
        }
    });
}

void FrmCommunications::ShowScreen(const QString& title, const QString& systemLine, bool tryButton)
{
    HideElements();
    Show(lblTryCode, tryButton);
    Show(BorderLine(3), tryButton);
    lblGrid(0)->SetCaption(title);
    Show(lblGrid(0));
    // Only the caption changes; lblComm(0) stays shown or hidden as OpenMenu left it.
    lblComm(0)->SetCaption(systemLine);
}

void FrmCommunications::ShowElectricalGrid()
{
    ShowScreen(QStringLiteral("Electrical Grid"), QStringLiteral("Communications System: Electrical Settings"), true);
    // Restores the items HideElements saved, so the list comes back exactly as it was.
    for (int index = 0; index <= 9; ++index) {
        if (modCamera.blnPowerItemShown(index))
            modCamera.blnPowerItemVisible(index) = true;
    }
    DrawPowerItems();
    // The cells only appear once item 0 exists. The timer starts either way; with no cells shown
    // and the boot panel hidden, a tick does nothing.
    if (modCamera.blnPowerItemVisible(0))
        ShowGridAnimation();
    tmrConfusion->SetEnabled(true);
}

void FrmCommunications::ShowSystemMap()
{
    ShowScreen(QStringLiteral("Map Coordinates"), QStringLiteral("Communications System: System Map"), false);
    // A listing that fails leaves an empty screen rather than what another screen left there.
    lblDestination->SetCaption(QString());
    updateHintLabel();
    Show(lblDestination);
}

void FrmCommunications::updateHintLabel()
{
    // The caption is set only if BuildSystemMap returns, and the trap catches a failure.
    vb::Trap(QStringLiteral("frmCommunications.updateHintLabel"),
             [this] { lblDestination->SetCaption(comm::BuildSystemMap()); });
}

void FrmCommunications::ShowDestination()
{
    ShowScreen(QStringLiteral("Destination"), QStringLiteral("Communications System: Destination"), true);
    // Text depends on two flags: no coordinate, an old one (planet gone), or the current one
    // (planet found).
    if (!modCamera.blnCoordEntered) {
        lblDestination->SetCaption(QStringLiteral("No valid coordinate entered: you must enter a coordinate."));
        Show(lblCorrectCoord, false);
    } else {
        lblDestination->SetCaption(
            modCamera.blnPlanetFound
                ? QStringLiteral("Coordinate found: system ready to lock onto planet.")
                : QStringLiteral(
                      "There is no longer a planet at that coordinate.  Please enter the updated coordinate."));
        // After a load the label has not been set in this run: it shows the coordinate the flags stand for.
        lblCorrectCoord->SetCaption(QLatin1String(modCamera.blnPlanetFound ? comm::kCurrentCoordinate
                                                                           : comm::kOldCoordinate));
        Show(lblCorrectCoord);
    }
    Show(lblDestination);
}

void FrmCommunications::ShowCoordinateLogs()
{
    ShowScreen(QStringLiteral("Extended Logs"), QStringLiteral("Communications System: Coordinate Logs"), false);
    // The report is shown for the current coordinate, the dated log list for the old one.
    if (!modCamera.blnCoordEntered)
        lblDestination->SetCaption(QStringLiteral("No logs are availible for current coordinate."));
    else
        lblDestination->SetCaption(modCamera.blnPlanetFound ? PlanetReport() : LogsText());
    Show(lblDestination);
}

void FrmCommunications::lblMenu_MouseMove(int16_t index)
{
    vb::VbLabel* item = lblMenu(index);
    // Returns early while the item is already highlighted, so the broom sound plays once per
    // entry, not on every move.
    if (BackColorOf(*item) == palette::kButtonHoverBack)
        return;
    modSounds.Play_Broom();
    // "Coordinate Map" shows no background, but takes the colour all the same; nothing gives it back.
    if (index == 3) {
        QPalette colours = item->palette();
        colours.setColor(QPalette::Window, vb::ColorFromBgr(palette::kButtonHoverBack));
        item->setPalette(colours);
    } else {
        item->SetBackColor(palette::kButtonHoverBack);
    }
}

void FrmCommunications::Form_MouseMove()
{
    // Moving over the form undoes hovers: menus 0 and 1, the TRY caption colour, and every shown
    // power item except the selected one. Menu 3 is not reset here.
    lblMenu(0)->SetBackColor(palette::kButtonRestBack);
    lblMenu(1)->SetBackColor(palette::kButtonRestBack);
    lblTryCode->SetForeColor(kRed);
    if (modCamera.blnPowerItemVisible(0)) {
        for (int index = 0; index <= 9; ++index) {
            if (index != modCamera.intSelectedPowerItem)
                lblPowerItem(index)->SetBackColor(comm::kPowerItemColour);
        }
    }
}

bool FrmCommunications::IsCodeScreen() const
{
    const QString title = lblGrid(0)->Caption();
    // True only while the title shows and names one of the two screens that take a code.
    return vb::IsVisible(*lblGrid(0)) &&
           (title == QStringLiteral("Destination") || title == QStringLiteral("Electrical Grid"));
}

void FrmCommunications::lblColorBlock_Click(int16_t index)
{
    // Colours count only while a menu with items is open and a code screen is up.
    if (!vb::IsVisible(*lblMenu(0)) || !IsCodeScreen())
        return;
    modSounds.Play_Beep2();
    const uint32_t colour = BackColorOf(*lblColorBlock(index));
    // EnterColour turns the cursor into the block to fill and the cursor that follows; the colour
    // goes both to the shown block and to modCamera's saved copy.
    const comm::Entry entry = comm::EnterColour(intBlockCursor);
    lblSecureBlock(entry.block)->SetBackColor(colour);
    modCamera.lngCommSecureBlock(entry.block) = static_cast<int32_t>(colour);
    intBlockCursor = entry.nextCursor;
    // Resets the caption, clearing any STATUS message from the last try.
    lblTryCode->SetCaption(QStringLiteral("ENTER COORDINATES"));
}

void FrmCommunications::lblColorBlock_DblClick(int16_t index)
{
    // A double click counts as one more click, so a fast repeat enters the colour twice.
    lblColorBlock_Click(index);
}

void FrmCommunications::lblTryCode_Click()
{
    vb::Trap(QStringLiteral("frmCommunications.lblTryCode_Click"), [this] {
        if (!vb::IsVisible(*lblMenu(0)))
            return;
        // The shown blocks are decoded by the screen title; on any other screen the click returns
        // before the blocks are cleared.
        const bool shown = vb::IsVisible(*lblGrid(0));
        if (shown && lblGrid(0)->Caption() == QStringLiteral("Electrical Grid"))
            GridDecoding();
        else if (shown && lblGrid(0)->Caption() == QStringLiteral("Destination"))
            DestinationDecoding();
        else
            return;
        // Only the shown blocks and the cursor are reset; lngCommSecureBlock keeps the colours
        // just tried.
        for (vb::VbLabel* block : lblSecureBlock)
            block->SetBackColor(comm::kEmptyBlock);
        intBlockCursor = 0;
    });
}

void FrmCommunications::lblTryCode_MouseMove()
{
    if (vb::IsVisible(*lblMenu(1)))
        lblTryCode->SetForeColor(kLightRed);
}

void FrmCommunications::GridDecoding()
{
    // Set before decoding so that subAddCoordinate takes the grid branch.
    modCamera.blnGridMode = true;
    const std::optional<int16_t> device = comm::DecodeGrid(ShownBlocks(lblSecureBlock));
    if (!device) {
        // On failure no device is recorded and the entered blocks stay shown for another try.
        modSounds.Play_Beeps();
        lblTryCode->SetCaption(QStringLiteral("STATUS: FAILED"));
        return;
    }
    modCamera.intGridDevice = *device;
    constexpr int16_t kHolographDoor = 0;
    constexpr int16_t kVendingMachines = 7;
    // Device 0 also reverses the holograph door and device 7 powers the vending machines; every
    // valid device then goes to the list.
    if (*device == kHolographDoor)
        PlayHoloDoorReverse();
    else if (*device == kVendingMachines)
        modGlobal.blnVendingPowered = true;
    subAddCoordinate();
}

void FrmCommunications::PlayHoloDoorReverse()
{
    // The reverse movie plays only while the door shows, and the flag is cleared whether or not it
    // played.
    if (modGlobal.blnHoloDoorVisible) {
        if (modGlobal.blnEmergencyLights)
            modMovies.ShowMovie(23, QStringLiteral("movies\\holo_lights_off_rever.CRM"));
        else
            modMovies.ShowMovie(21, QStringLiteral("movies\\holo_normal_rever.CRM"));
    }
    modGlobal.blnHoloDoorVisible = false;
}

void FrmCommunications::DestinationDecoding()
{
    modCamera.blnGridMode = false;
    // Three outcomes: the old coordinate marks the planet gone, the current one marks it found and
    // sets the wormhole lock, and an invalid entry clears blnCoordEntered so the Destination and
    // Logs screens fall back to their no-coordinate text.
    switch (comm::DecodeDestination(ShownBlocks(lblSecureBlock))) {
    case comm::Destination::OldCoordinate:
        strEnteredCoordinate = QLatin1String(comm::kOldCoordinate);
        modCamera.blnPlanetFound = false;
        modCamera.blnCoordEntered = true;
        break;
    case comm::Destination::CurrentCoordinate:
        strEnteredCoordinate = QLatin1String(comm::kCurrentCoordinate);
        modCamera.blnPlanetFound = true;
        modCamera.blnCoordEntered = true;
        // Only the current coordinate sets the lock; the old coordinate leaves blnWormholeLock as
        // it was.
        modWormhole.blnWormholeLock = true;
        break;
    case comm::Destination::Invalid:
        modSounds.Play_Beeps();
        lblDestination->SetCaption(QStringLiteral("Invalid coordinate entered: you must enter a valid coordinate."));
        Show(lblCorrectCoord, false);
        modCamera.blnCoordEntered = false;
        lblTryCode->SetCaption(QStringLiteral("STATUS: FAILED"));
        return;
    }
    subAddCoordinate();
}

void FrmCommunications::subAddCoordinate()
{
    // The destination branch only reports; the grid branch below adds a power item.
    if (!modCamera.blnGridMode) {
        lblCorrectCoord->SetCaption(strEnteredCoordinate);
        Show(lblCorrectCoord);
        lblTryCode->SetCaption(QStringLiteral("STATUS: SUCCESS"));
        if (modCamera.blnPlanetFound) {
            lblDestination->SetCaption(QStringLiteral("Coordinate found: system ready to lock onto planet."));
            modSounds.Play_Link();
        } else {
            lblDestination->SetCaption(QStringLiteral(
                "There is no longer a planet at that coordinate.  Please enter the updated coordinate."));
            modSounds.Play_Error();
        }
        return;
    }
    // Nine devices listed: the list is full. A count below 0 comes only from a damaged save and is no free
    // item: the grid entries raise Subscript out of range on it, reported by the try's handler.
    if (modCamera.intGridDeviceCount > 8)
        return;
    // A device already on the grid is refused, so each device appears once in the list.
    if (modCamera.blnDeviceOnGrid(modCamera.intGridDevice)) {
        lblTryCode->SetCaption(QStringLiteral("STATUS: FAILED"));
        return;
    }
    // The count is the next free item: with 2 devices listed, the new one fills item 2, item 2 is
    // shown, and the count becomes 3.
    const int16_t item = modCamera.intGridDeviceCount;
    modCamera.strPowerItemCaption(item) = modCamera.strGridDevice(modCamera.intGridDevice);
    modCamera.blnDeviceOnGrid(modCamera.intGridDevice) = true;
    modCamera.blnPowerItemVisible(item) = true;
    DrawPowerItems();
    lblTryCode->SetCaption(QStringLiteral("STATUS: SUCCESS"));
    ShowGridAnimation();
    // The count moves on only after the item is drawn and the animation shown.
    modCamera.intGridDeviceCount = static_cast<int16_t>(modCamera.intGridDeviceCount + 1);
    modSounds.Play_Worm();
}

void FrmCommunications::ShowGridAnimation()
{
    // Shows all 96 cells and the message label; tmrConfusion animates them while lblShift1(0) is
    // visible.
    for (int index = 0; index <= 47; ++index) {
        Show(lblShift2(index));
        Show(lblShift1(index));
    }
    Show(lblMessages);
}

void FrmCommunications::lblPowerItem_Click(int16_t index)
{
    modSounds.Play_Click5();
    // The shift mode starts over on every click, whether it selects or deselects.
    modCamera.intShiftMode = 0;
    // Clicking the selected item again deselects it (-1), stops the animation and clears every
    // highlight.
    if (index == modCamera.intSelectedPowerItem) {
        modCamera.intSelectedPowerItem = -1;
        tmrConfusion->SetEnabled(false);
        for (vb::VbLabel* item : lblPowerItem)
            item->SetBackColor(comm::kPowerItemColour);
        return;
    }
    // The clicked item keeps the highlight its hover gave it.
    for (int item = 0; item <= 9; ++item) {
        if (item != index)
            lblPowerItem(item)->SetBackColor(comm::kPowerItemColour);
    }
    // Every cell in both rows returns to the plain cell colour before the animation restarts for
    // the new selection.
    for (int cell = 0; cell <= 47; ++cell) {
        lblShift1(cell)->SetBackColor(comm::kShiftCellColour);
        lblShift2(cell)->SetBackColor(comm::kShiftCellColour);
    }
    modCamera.intSelectedPowerItem = index;
    tmrConfusion->SetEnabled(true);
}

void FrmCommunications::lblPowerItem_MouseMove(int16_t index)
{
    for (int item = 0; item <= 9; ++item) {
        // Resets every item except the hovered and the selected one, so the selection keeps its
        // highlight.
        if (item != index && item != modCamera.intSelectedPowerItem)
            lblPowerItem(item)->SetBackColor(comm::kPowerItemColour);
    }
    lblPowerItem(index)->SetBackColor(comm::kPowerItemHighlight);
}

void FrmCommunications::lblShift1_Click(int16_t /*index*/)
{
    // The cell index is unused; any upper cell counts the same.
    SwitchScheme(comm::SchemeSwitch::UpperCell);
}

void FrmCommunications::lblShift2_Click(int16_t /*index*/)
{
    SwitchScheme(comm::SchemeSwitch::LowerCell);
}

void FrmCommunications::lblMessages_Click()
{
    SwitchScheme(comm::SchemeSwitch::Message);
}

void FrmCommunications::SwitchScheme(comm::SchemeSwitch clicked)
{
    // comm::SwitchScheme works out the new mode from what was clicked and the current mode, and
    // says whether to beep.
    const comm::SchemeChange change = comm::SwitchScheme(clicked, modCamera.intShiftMode);
    modCamera.intShiftMode = change.mode;
    if (change.beep)
        modSounds.Play_Beep2();
}

void FrmCommunications::tmrConfusion_Timer()
{
    // The grid cells take priority; the scan runs only when the cells are hidden and the boot
    // panel shows.
    if (vb::IsVisible(*lblShift1(0)))
        AnimateGridCells();
    else if (vb::IsVisible(*txtBootPanel))
        RunScanStep();
}

void FrmCommunications::AnimateGridCells()
{
    // A tick may stop the timer, change the message text, or recolour one upper and one lower
    // cell; the counts let it pick cells within both rows.
    const comm::GridTick tick = comm::AnimateGrid(modCamera, lblShift1.Count(), lblShift2.Count());
    if (tick.stop) {
        tmrConfusion->SetEnabled(false);
        return;
    }
    if (tick.message)
        lblMessages->SetCaption(*tick.message);
    if (tick.cells) {
        lblShift1(tick.cells->upperCell)->SetBackColor(tick.cells->upperColour);
        lblShift2(tick.cells->lowerCell)->SetBackColor(tick.cells->lowerColour);
    }
}

void FrmCommunications::RunScanStep()
{
    const comm::ScanOutput step = comm::ScanStep(modCamera);
    // The box shows the scan's CR LF line ends as its own line breaks.
    QString text = step.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    switch (step.write) {
    case comm::ScanOutput::Write::Replace:
        txtBootPanel->setPlainText(text);
        break;
    case comm::ScanOutput::Write::Append:
        // Written at the end of the text, so that the box follows the newest line.
        txtBootPanel->moveCursor(QTextCursor::End);
        txtBootPanel->insertPlainText(text);
        txtBootPanel->ensureCursorVisible();
        break;
    case comm::ScanOutput::Write::None:
        break;
    }
    // Applied after any write, so a step can write and then bring the view back to the first line.
    if (step.toTop) {
        txtBootPanel->moveCursor(QTextCursor::Start);
        txtBootPanel->ensureCursorVisible();
    }
    if (step.stop)
        tmrConfusion->SetEnabled(false);
}

void FrmCommunications::tmrCamera_Timer()
{
    vb::Trap(QStringLiteral("frmCommunications.tmrCamera"), [this] {
        std::array<int16_t, 3> shown{};
        for (int monitor = 0; monitor <= 2; ++monitor)
            shown.at(static_cast<size_t>(monitor)) = imgCamera(monitor)->property("Tag").toString().toShort();
        // CameraTick decides which monitors change and calls back once for each change.
        comm::CameraTick(modCamera, shown, [this](const comm::CameraChange& change) {
            // No test that the still is there first: a missing one fails the load, which ends the tick before the
            // monitor's number or the order moves on.
            vb::VbImage& monitor = *imgCamera(change.monitor);
            monitor.SetPicture(modTransition.LoadRepairedPicture(modGlobal.strAppPath + change.path));
            // The new number is kept in the Tag so the next tick reads it.
            monitor.setProperty("Tag", QString::number(change.still));
        });
    });
}

void FrmCommunications::imgLeft_Click()
{
    // The exit key records the side left by, 1 for left and 2 for right, before hiding.
    modCamera.intExitKey = 1;
    Hide();
}

void FrmCommunications::imgRight_Click()
{
    modCamera.intExitKey = 2;
    Hide();
}

void FrmCommunications::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Only keys that LeaveByKey accepts hide the view; all others are ignored.
    if (artilect::LeaveByKey(keyCode))
        Hide();
}

void FrmCommunications::ExitGame()
{
    vb::End();
}

void FrmCommunications::keyPressEvent(QKeyEvent* event)
{
    // Accepted so the key does not propagate to the parent widget; the shift state is passed but
    // Form_KeyDown ignores it.
    event->accept();
    const int16_t keyCode = vb::VirtualKeyCode(*event);
    const int16_t shift = vb::ShiftState(*event);
    vb::RunHandler(QStringLiteral("frmCommunications.Form_KeyDown"), [&] { Form_KeyDown(keyCode, shift); });
}

void FrmCommunications::closeEvent(QCloseEvent* event)
{
    // A close from the window manager leaves the view as Esc does; unloading it would lose the grid list.
    event->ignore();
    // Escape goes through the same LeaveByKey test as a key press, reported under the key
    // handler's name.
    vb::RunHandler(QStringLiteral("frmCommunications.Form_KeyDown"), [this] { Form_KeyDown(vb::kKeyEscape, 0); });
}

void FrmCommunications::showEvent(QShowEvent* event)
{
    vb::VbForm::showEvent(event);
    // Centres on the form's own screen, or the primary one when it has none, then raises and
    // focuses so key presses reach this form.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void FrmCommunications::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Accepted and routed to Form_MouseMove, which clears the hover highlights.
    vb::RunHandler(QStringLiteral("frmCommunications.Form_MouseMove"), [this] { Form_MouseMove(); });
}

// ---- Life cycle ----

void FrmCommunications::PrepareForVisit()
{
    modTransition.ShowDecoration(*this, modGlobal.blnEmergencyLights ? QStringLiteral("bluecf\\blue1d.CRJ")
                                                                     : QStringLiteral("blueco\\blueo1d.CRJ"));
    for (int32_t camera = 0; camera <= 2; ++camera)
        modTransition.ShowDecoration(*imgCamera(camera), QStringLiteral("camera\\camerac%1.CRJ").arg(camera + 1));
    // Only the camera timer starts here; tmrConfusion starts when a screen needs it.
    tmrCamera->SetEnabled(true);
    DrawPowerItems();
}

void FrmCommunications::EndVisit()
{
    tmrConfusion->SetEnabled(false);
    // Both timers stop, so neither animation nor camera runs while the view is away.
    tmrCamera->SetEnabled(false);
}

void FrmCommunications::ResetPanelForNewGame()
{
    DrawPowerItems();
}

void FrmCommunications::DrawPowerItems()
{
    // Captions and visibility come straight from modCamera for each power item; every change to
    // the visible flags reaches the screen through here.
    for (int32_t index = 0; index < ModCamera::kPowerItemCount; ++index) {
        lblPowerItem(index)->SetCaption(modCamera.strPowerItemCaption(index));
        Show(lblPowerItem(index), modCamera.blnPowerItemVisible(index));
    }
}
