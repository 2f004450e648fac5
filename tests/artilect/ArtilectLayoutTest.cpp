/*
 * Checks each control of the Artilect panel form against a table of its designed rectangle,
 * caption, colours, alignment, face and starting visibility. Builder functions fill the fields
 * that one kind of control shares, so each table entry states only its own name, widget, place and
 * caption. Rows that differ further are built first and then altered field by field. The finished
 * table is handed to tst::ExpectControlsAsTabled in a single call. The one speech too long to
 * table is checked separately, by a line it contains.
 */
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "windows/artilect/FrmLPCharlie.h"

#include <gtest/gtest.h>

namespace {

using tst::ControlRow;
using tst::Face;
using tst::kTransparent;
using tst::Rgb;

// kGreen colours the body lines of each page, and kWhite colours the title and build lines and the
// menu item text.
const QColor kWhite = Rgb(255, 255, 255);
const QColor kGreen = Rgb(0, 255, 0);
// Only the name is set here. Value builds its own Face from the same name so that it can add a
// point size and the bold flag.
const Face kConsole{QStringLiteral("Lucida Console")};

// A text of a page: transparent, in the console's face, hidden until its page opens.
ControlRow Text(const QString& name, const QWidget* label, const QRect& at, const QString& caption,
                const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft)
{
    // The caption is compared as given, and alignment defaults to left. The build-number lines and
    // the heading pass their own alignment.
    return {.name = name, .control = label, .at = at, .caption = caption, .fore = colour, .back = kTransparent,
            .alignment = alignment, .face = kConsole, .visible = false};
}

// The value style: bold red text, centred, on black.
ControlRow Value(const QString& name, const QWidget* label, const QRect& at, const QString& caption,
                 double points = 11.25)
{
    // The face takes 11.25 points unless told otherwise; the '<' and '>' arrows of the Power
    // Control page pass 12. Its third argument turns bold on.
    return {.name = name, .control = label, .at = at, .caption = caption, .fore = Rgb(255, 0, 0),
            .back = Rgb(0, 0, 0), .alignment = Qt::AlignHCenter,
            .face = Face{QStringLiteral("Lucida Console"), points, true}, .visible = false};
}

ControlRow MenuItem(const QString& name, const QWidget* label, int top, const QString& caption)
{
    // All menu items share the column at x 688, 245 wide and 17 tall, so only the top differs: 112
    // for YES and 140 for NO, 28 pixels apart.
    return {.name = name, .control = label, .at = QRect(688, top, 245, 17), .caption = caption, .fore = kWhite,
            .back = Rgb(128, 128, 255), .alignment = Qt::AlignHCenter, .face = kConsole, .visible = false};
}

// A text box: its place and width as tabled, its height whole lines of the console's face near the tabled one.
ControlRow Log(const QString& name, const QWidget* box, const QRect& at)
{
    // No caption, colours or face are tabled for a box. heightSlack 10 is the allowance on the
    // tabled height, the same 10 the panel test gives EXPECT_NEAR for these boxes.
    return {.name = name, .control = box, .at = at, .heightSlack = 10, .visible = false};
}

class ArtilectLayout : public GameFixture {};

TEST_F(ArtilectLayout, ThePanelsControlsHaveTheirDesignedPlacesCaptionsAndColours)
{
    FrmLPCharlie& f = *frmLPCharlie;
    // The form's own size is checked separately, since the table holds only its controls.
    EXPECT_EQ(f.size(), QSize(980, 439));
    // Text has no underline parameter, so the heading row is built first and its face altered
    // afterwards.
    ControlRow heading = Text("lblMenu(0)", f.lblMenu(0), {688, 68, 245, 17}, "Artilect Interface", kGreen,
                              Qt::AlignHCenter);
    heading.face->underline = true;
    ControlRow speech = Text("lblCharlie(2)", f.lblCharlie(2), {68, 100, 557, 245}, {}, kGreen);
    // The speech caption is long and holds several paragraphs, so its row compares no caption. The
    // last check of the test looks for one quoted line of it instead.
    speech.caption.reset();
    // Only the speech uses another face, which replaces the console face that Text set.
    speech.face = Face{QStringLiteral("Bauhaus"), 14.25};
    // Its four lines of the console's face may stand taller than the designed face's.
    ControlRow loadText = Text("lblLoad(2)", f.lblLoad(2), {72, 104, 549, 61},
                               "This interface is unlocked and is ready for processing. Please read the owner's "
                               "manual before changing any settings; incorrect settings could melt the hardware and "
                               "would void your warranty.",
                               kGreen);
    // Text takes no slack parameter, so the slack is set on the built row.
    loadText.heightSlack = 12;
    // Only the three image buttons are expected visible. Every page text, menu item, list and box
    // starts hidden.
    tst::ExpectControlsAsTabled({
        {.name = "imgGreen", .control = f.imgGreen, .at = QRect(688, 368, 57, 53), .visible = true},
        {.name = "imgBlue", .control = f.imgBlue, .at = QRect(744, 368, 57, 53), .visible = true},
        {.name = "imgRed", .control = f.imgRed, .at = QRect(800, 368, 57, 53), .visible = true},
        heading,
        MenuItem("lblMenu(1)", f.lblMenu(1), 112, "YES"),
        MenuItem("lblMenu(2)", f.lblMenu(2), 140, "NO"),
        Text("lblCharlie(0)", f.lblCharlie(0), {68, 72, 333, 17}, "Artilect Interface: Charlie Module", kWhite),
        Text("lblCharlie(1)", f.lblCharlie(1), {484, 72, 141, 17}, "Build 73.2319.7", kWhite, Qt::AlignRight),
        speech,
        Text("lblLoad(0)", f.lblLoad(0), {72, 72, 357, 17}, "Artilect Interface: Load Balancing", kWhite),
        Text("lblLoad(1)", f.lblLoad(1), {484, 72, 141, 17}, "Build 63.1170", kWhite, Qt::AlignRight),
        loadText,
        Text("lblDoor(0)", f.lblDoor(0), {72, 72, 357, 17}, "Artilect Interface: Door Control", kWhite),
        Text("lblDoor(1)", f.lblDoor(1), {480, 72, 141, 17}, "Build 63.1170", kWhite, Qt::AlignRight),
        Text("lblDoor(2)", f.lblDoor(2), {72, 104, 549, 33},
             "No connection could be made to the electronic security door. The current status could not be "
             "determined.",
             kGreen),
        Text("lblDoor(3)", f.lblDoor(3), {72, 152, 94, 15}, "Door Lock:", kGreen),
        Value("lblDoorCheck", f.lblDoorCheck, {168, 152, 94, 15}, "UNLOCKED"),
        Log("txtUnlockDoor", f.txtUnlockDoor, {72, 400, 545, 33}),
        // The Power Control page.
        Text("lblPower(0)", f.lblPower(0), {72, 72, 357, 17}, "Artilect Interface: Power Control", kWhite),
        Text("lblPower(1)", f.lblPower(1), {480, 72, 141, 17}, "Build 63.1170", kWhite, Qt::AlignRight),
        Text("lblPower(2)", f.lblPower(2), {72, 120, 297, 17}, "Select Power Area to Configure:", kGreen),
        {.name = "cbArea", .control = f.cbArea, .at = QRect(464, 120, 153, 23), .visible = false},
        Text("lblPower(3)", f.lblPower(3), {72, 176, 169, 17}, "Power Consumption:", kGreen),
        Value("lblPower(4)", f.lblPower(4), {240, 176, 57, 17}, "-100"),
        Value("lblPower(11)", f.lblPower(11), {304, 176, 17, 17}, "<", 12),
        Value("lblPower(12)", f.lblPower(12), {328, 176, 17, 17}, ">", 12),
        Text("lblPower(5)", f.lblPower(5), {400, 176, 161, 17}, "Current Temp.:", kGreen),
        Value("lblPower(6)", f.lblPower(6), {560, 176, 57, 17}, "-100"),
        Text("lblPower(9)", f.lblPower(9), {72, 200, 113, 17}, "Grid Status:", kGreen),
        Value("lblPower(10)", f.lblPower(10), {216, 200, 81, 17}, "OFF GRID"),
        Text("lblPower(7)", f.lblPower(7), {400, 200, 161, 17}, "Available Power:", kGreen),
        Value("lblPower(8)", f.lblPower(8), {584, 200, 33, 17}, "100"),
        Value("lblPower(13)", f.lblPower(13), {72, 248, 197, 17}, "INITIALIZE SETTINGS"),
        Log("txtIniMsgBox", f.txtIniMsgBox, {72, 288, 545, 49}),
    });
    EXPECT_TRUE(f.lblCharlie(2)->Caption().contains("Who is this bringer of light?"));
}

}  // namespace
