/*
 * Checks the design-time layout of the data panel and the code panel against tables of expected
 * place, caption, colours, face and visibility, using tst::ExpectControlsAsTabled. The data
 * panel's rows are pushed in a fixed order: five headers, eleven list rows, the record title,
 * seven related labels, the two record-status labels, the text box and the two buttons. Later
 * edits index into that vector by position, so reordering the pushes moves those edits onto other
 * controls.
 */
#include "engine/ModText.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "windows/frontend/FrontEndDialog.h"
#include "windows/panels/FrmCodePanel.h"
#include "windows/panels/FrmPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tst::ControlRow;
using tst::Face;
using tst::Indexed;
using tst::kTransparent;

const QColor kWhite(255, 255, 255);
const QColor kLightYellow(255, 255, 128);

// Every label of the data panel is transparent, in the panel's fixed-pitch face, and hidden when it is made.
ControlRow PanelText(const QString& name, const QWidget* label, const QColor& colour, double points)
{
    // Fields not named here keep their ControlRow defaults, so callers add only the place,
    // caption, alignment or wrapping a row needs.
    return {.name = name, .control = label, .fore = colour, .back = kTransparent,
            .face = Face{QStringLiteral("Lucida Console"), points}, .visible = false};
}

class PanelsLayout : public GameFixture {};

// The controls' design as the panel is made; where the lists and the record lie is set each time the panel is
// switched on.
TEST_F(PanelsLayout, TheDataPanelsControlsHaveTheirDesignedPlacesCaptionsAndColours)
{
    // The panel number is set before the first access to frmPanel, so the form is made with panel
    // 1 current.
    modText.intPanel = 1;
    FrmPanel& f = *frmPanel;
    EXPECT_EQ(f.size(), QSize(529, 729));
    std::vector<ControlRow> rows;
    // Headers 0 to 4 are centred, and only header 0 is bold.
    for (int index = 0; index <= 4; ++index) {
        rows.push_back(PanelText(Indexed("lblHeader", index), f.lblHeader(index), kWhite, 11.25));
        rows.back().alignment = Qt::AlignHCenter;
        rows.back().face->bold = index == 0;
    }
    for (int index = 0; index <= 10; ++index)
        rows.push_back(PanelText(Indexed("lblLinks", index), f.lblLinks(index), kWhite, 11.25));
    // Index 5 is the first row after the five headers, which is lblLinks(0), the list's heading.
    rows[5].caption = QStringLiteral("Available Data Items");
    rows[5].face->underline = true;
    rows.push_back(PanelText("lblBody(0)", f.lblBody(0), kWhite, 11.25));
    rows.back().alignment = Qt::AlignRight;
    for (int index = 0; index <= 6; ++index)
        rows.push_back(PanelText(Indexed("lblRelated", index), f.lblRelated(index), kLightYellow, 9));
    // Seven related labels were just pushed, so size minus 7 is lblRelated(0), the heading of the
    // related links.
    rows[rows.size() - 7].caption = QStringLiteral("Related Items:");
    rows[rows.size() - 7].face->underline = true;
    ControlRow status = PanelText("lblNewRecord(0)", f.lblNewRecord(0), kWhite, 11.25);
    // Of all the labels, only the two record-status labels have a fixed place in the table; the
    // others get theirs when the panel is switched on.
    status.at = QRect(44, 292, 441, 321);
    status.wordWrap = true;
    rows.push_back(status);
    ControlRow next = PanelText("lblNewRecord(1)", f.lblNewRecord(1), kLightYellow, 11.25);
    next.at = QRect(240, 624, 245, 13);
    next.caption = QStringLiteral("PRESS HERE TO CONTINUE >>>>");
    rows.push_back(next);
    // The text box row checks only that it is hidden when made; its colours and size follow below.
    rows.push_back({.name = "txtBox", .control = f.txtBox, .visible = false});
    rows.push_back({.name = "imgRed", .control = f.imgRed, .at = QRect(176, 664, 73, 65), .visible = true});
    rows.push_back({.name = "imgGreen", .control = f.imgGreen, .at = QRect(280, 664, 73, 65), .visible = true});
    tst::ExpectControlsAsTabled(rows);

    // The record's body: white on black, 12 points.
    EXPECT_EQ(f.txtBox->palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(f.txtBox->palette().color(QPalette::Text), kWhite);
    // A font set in pixels has a point size of -1, so its pixel size times 0.75 (72/96, assuming
    // 96 dpi) is compared instead: 16 px gives 12 points. The 0.4 allows for rounding.
    EXPECT_NEAR(f.txtBox->font().pixelSize() > 0 ? f.txtBox->font().pixelSize() * 0.75 : f.txtBox->font().pointSizeF(),
                12, 0.4);
}

TEST_F(PanelsLayout, TheCodePanelsMessageHasItsDesignedPlaceFontAndColours)
{
    FrmCodePanel& f = *frmCodePanel;
    // A single row covers the message's place, caption, red text, transparent back, 12-point face
    // and word wrap.
    tst::ExpectControlsAsTabled({
        {.name = "lblSecureDoor", .control = f.lblSecureDoor, .at = QRect(192, 36, 353, 149),
         .caption = QStringLiteral("This panel is no longer functional. To open this door please use the wormhole "
                                   "transporter panel. This door cannot be opened by this panel as it has "
                                   "experienced a cascading error sequence."),
         .fore = QColor(0xFF, 0x00, 0x00), .back = kTransparent, .face = Face{QStringLiteral("Lucida Console"), 12},
         .wordWrap = true},
    });
}

}  // namespace
