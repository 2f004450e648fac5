/*
 * Compares the communications view's controls with a table of expected rows, and checks its four
 * green border lines separately. The Text and Spot helpers build ControlRow values with designated
 * initializers, so a row sets only the fields it names and the rest keep their defaults. All rows
 * go into one vector, and tst::ExpectControlsAsTabled checks them in a single call. Line ends are
 * stored in twips, so each is compared after its pixel points are multiplied by 15.
 */
#include "platform/BgrColor.h"
#include "platform/widgets/VbLine.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "windows/communications/FrmCommunications.h"

#include <QLine>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using tst::ControlRow;
using tst::Face;
using tst::Indexed;
using tst::kTransparent;

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kCyan(0x00, 0xFF, 0xFF);

// Rows that need another size, weight or underline either pass it here or change the returned face
// afterwards, as the menu titles do with underline.
Face Console(double points = 11.25, bool bold = false)
{
    return {QStringLiteral("Lucida Console"), points, bold};
}

// A transparent text of the view, hidden until its screen shows it.
ControlRow Text(const QString& name, const QWidget* label, const QRect& at, const QColor& colour,
                Qt::Alignment alignment = Qt::AlignLeft, double points = 11.25)
{
    // Text always sets the back colour to kTransparent and starts the row hidden, so callers that
    // need a caption or a shown state set those fields on the returned row.
    return {.name = name, .control = label, .at = at, .fore = colour, .back = kTransparent, .alignment = alignment,
            .face = Console(points), .visible = false};
}

// A hot spot row has no colours, caption or face, so those fields keep their defaults and only
// name, place and visibility are compared.
ControlRow Spot(const QString& name, const QWidget* image, const QRect& at)
{
    return {.name = name, .control = image, .at = at, .visible = true};
}

// Adds nothing to GameFixture; it only gives these layout tests their own suite name.
class CommLayout : public GameFixture {};

// The view's controls outside the code entry: the menu column, the hot spots, the content area with its screens,
// the power items and the colour-shift grid, and the camera column.
TEST_F(CommLayout, TheViewsScreensAreBuiltAsTheirTablesLayThemOut)
{
    FrmCommunications& f = *frmCommunications;
    std::vector<ControlRow> rows;
    const char* const menus[] = {"Control System Menu", "Communications Menu", "Extended Log Menu"};
    // All three titles share the rectangle {56, 56, 221, 17}, and the index picks the matching
    // caption from menus.
    for (int index = 0; index <= 2; ++index) {
        ControlRow title = Text(Indexed("lblMenuName", index), f.lblMenuName(index), {56, 56, 221, 17},
                                QColor(0x00, 0xFF, 0x00), Qt::AlignHCenter);
        title.caption = QString::fromLatin1(menus[index]);
        // Only the titles are underlined; the face that Text filled in from Console is changed in
        // place.
        title.face->underline = true;
        rows.push_back(title);
    }
    // Items 0 and 1 are built directly, because Text would force a transparent back and these have
    // a blue one. Item 1 sits 32 pixels lower, at y = 96 + 32 = 128.
    for (int index = 0; index <= 1; ++index)
        rows.push_back({.name = Indexed("lblMenu", index), .control = f.lblMenu(index),
                        .at = QRect(60, 96 + 32 * index, 221, 17), .fore = kWhite, .back = QColor(0x80, 0x80, 0xFF),
                        .alignment = Qt::AlignHCenter, .face = Console(), .visible = false});
    // Item 3 shares the lblMenu array but starts visible with red text; index 2 has no row in this
    // table.
    ControlRow map = Text("lblMenu(3)", f.lblMenu(3), {60, 176, 221, 17}, QColor(0xFF, 0x00, 0x00), Qt::AlignHCenter);
    map.caption = QStringLiteral("Coordinate Map");
    map.visible = true;
    rows.push_back(map);
    for (const ControlRow& spot : {Spot("imgRed", f.imgRed, {52, 484, 69, 69}),
                                   Spot("imgBlue", f.imgBlue, {128, 484, 69, 69}),
                                   Spot("imgGreen", f.imgGreen, {204, 484, 69, 69}),
                                   Spot("imgLeft", f.imgLeft, {0, 108, 53, 549}),
                                   Spot("imgRight", f.imgRight, {868, 450, 157, 209})})
        rows.push_back(spot);

    rows.push_back(Text("lblComm(0)", f.lblComm(0), {296, 60, 401, 17}, kWhite));
    ControlRow build = Text("lblComm(1)", f.lblComm(1), {708, 60, 141, 17}, kWhite, Qt::AlignRight);
    build.caption = QStringLiteral("Build 16.19.230");
    rows.push_back(build);
    // The screen title is the only text at 15.75 points.
    rows.push_back(Text("lblGrid(0)", f.lblGrid(0), {436, 92, 281, 25}, kWhite, Qt::AlignHCenter, 15.75));
    // The content area is the one text that wraps, so its row sets wordWrap.
    ControlRow body = Text("lblDestination", f.lblDestination, {304, 132, 541, 313}, kWhite);
    body.wordWrap = true;
    rows.push_back(body);
    // This row has an opaque black back and a bold face, which Text cannot express, so it is
    // written out in full.
    rows.push_back({.name = "lblCorrectCoord", .control = f.lblCorrectCoord, .at = QRect(444, 328, 253, 17),
                    .caption = QStringLiteral("{1030} Energy Storage Room"), .fore = QColor(0xFF, 0x00, 0x00),
                    .back = QColor(0x00, 0x00, 0x00), .alignment = Qt::AlignHCenter, .face = Console(11.25, true),
                    .visible = false});
    ControlRow target = Text("lblMessages", f.lblMessages, {320, 440, 509, 17}, kCyan, Qt::AlignHCenter, 9.75);
    target.caption = QStringLiteral("0% of target");
    rows.push_back(target);

    // Two columns of five power items.
    for (int index = 0; index <= 9; ++index)
        rows.push_back({.name = Indexed("lblPowerItem", index), .control = f.lblPowerItem(index),
                        .at = QRect(index < 5 ? 304 : 592, 132 + 28 * (index % 5), 253, 17), .fore = kWhite,
                        .back = QColor(0x00, 0x00, 0xC0), .face = Console(), .visible = false});
    // Six rows of sixteen yellow cells, the two arrays' rows taking turns from the top.
    for (int index = 0; index <= 47; ++index) {
        // For cell 17, left = 320 + 32 × 1 = 352 and row = 52 × (17 / 16) = 52, so lblShift1(17)
        // sits at y = 348 and lblShift2(17) 20 pixels lower, at y = 368.
        const int left = 320 + 32 * (index % 16);
        const int row = 52 * (index / 16);
        for (const auto& [array, cell, top] : {std::tuple{"lblShift1", f.lblShift1(index), 296 + row},
                                                std::tuple{"lblShift2", f.lblShift2(index), 316 + row}})
            rows.push_back({.name = Indexed(array, index), .control = cell, .at = QRect(left, top, 29, 9),
                            .back = QColor(0xFF, 0xFF, 0x00), .visible = false});
    }

    // The camera column: the monitors and their captions, always shown.
    for (int index = 0; index <= 2; ++index) {
        // Each monitor is 136 pixels below the last, and its caption starts 100 pixels below the
        // monitor's top: monitor 2 is at y = 332 and its caption at y = 432.
        rows.push_back({.name = Indexed("imgCamera", index), .control = f.imgCamera(index),
                        .at = QRect(876, 60 + 136 * index, 130, 97), .visible = true});
        ControlRow caption = Text(Indexed("lblCamera", index), f.lblCamera(index), {880, 160 + 136 * index, 125, 17},
                                  kCyan, Qt::AlignHCenter, 9.75);
        // The caption number is index + 1, so the captions run from "Camera 1" to "Camera 3".
        caption.caption = QStringLiteral("Camera %1").arg(index + 1);
        caption.visible = true;
        rows.push_back(caption);
    }
    // Only visibility is stated for the boot panel; its rectangle is checked where the panel is
    // shown.
    rows.push_back({.name = "txtBootPanel", .control = f.txtBootPanel, .visible = false});
    tst::ExpectControlsAsTabled(rows);

    // The green rules, placed in twips as lines are.
    const std::pair<int, QLine> rules[] = {
        {0, {56, 168, 288, 168}}, {1, {288, 52, 288, 456}}, {2, {860, 48, 860, 460}}, {3, {288, 276, 860, 276}}};
    // Each pixel point is multiplied by 15 to get the stored twips: rule 1 starting at (288, 52)
    // expects X1 = 4320 and Y1 = 780.
    for (const auto& [index, from] : rules) {
        SCOPED_TRACE(Indexed("BorderLine", index).toStdString());
        const vb::VbLine& line = *f.BorderLine(index);
        EXPECT_EQ(QLine(line.X1(), line.Y1(), line.X2(), line.Y2()), QLine(from.p1() * 15, from.p2() * 15));
        // BorderColor holds a BGR value, so it is turned back into a QColor before it is compared.
        EXPECT_EQ(vb::ColorFromBgr(line.BorderColor()), QColor(0x00, 0xFF, 0x00));
    }
}

}  // namespace
