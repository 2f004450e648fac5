/*
 * Checks how FrmMain is laid out when it is built: each control's rectangle and caption, the label
 * colours and fonts, the timers' settings, which controls show at load, and that the form's
 * picture shows through its hot spots and labels. Every test builds its own FrmMain and reads it
 * without showing it; only the last test grabs a rendering. Rectangles are written in twips and
 * converted with vb::TwipsToPixels before they are compared with Qt geometry. Qt geometry is
 * relative to the parent widget, so a control inside a frame is measured from the frame's corner.
 * Expectations are kept in tables, and SCOPED_TRACE names the row that fails.
 */
#include "tests/support/FormTable.h"
#include "windows/mainwindow/FrmMain.h"

#include <QImage>
#include <QPixmap>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Converts each of the four twip values separately, so the width and height are converted on their
// own rather than computed from converted corners.
QRect PixelsOf(int left, int top, int width, int height)
{
    return {vb::TwipsToPixels(left), vb::TwipsToPixels(top), vb::TwipsToPixels(width), vb::TwipsToPixels(height)};
}

// Maps the control's own centre into the ancestor's coordinates, so positions from different
// parents can be compared on one grid.
QPoint CentreIn(const QWidget& control, const QWidget& ancestor)
{
    return control.mapTo(&ancestor, control.rect().center());
}

// One row of the layout table: a name for the trace, a getter that reaches the control on a given
// form, the expected twips, and an optional caption.
struct Placement {
    const char* name;
    // A getter rather than a pointer, because the table is built before the FrmMain it reads from.
    std::function<QWidget*(FrmMain&)> control;
    QRect twips;                 // left, top, width, height; inside a frame, from the frame's corner
    // Left null for image and frame rows, whose controls are not labels, so the caption check is
    // skipped for them.
    const char* caption = nullptr;
};

TEST(FrmMainControls, ControlsStandAtTheirRectanglesWithTheirCaptions)
{
    const std::vector<Placement> placements = {
        {"imgLeft", [](FrmMain& f) { return f.imgLeft; }, {0, 1643, 3735, 8235}},
        {"imgAhead", [](FrmMain& f) { return f.imgAhead; }, {5798, 1643, 3735, 8235}},
        {"imgRight", [](FrmMain& f) { return f.imgRight; }, {11640, 1643, 3735, 8235}},
        {"imgRed", [](FrmMain& f) { return f.imgRed; }, {780, 7260, 1035, 1035}},
        {"imgGreen", [](FrmMain& f) { return f.imgGreen; }, {3060, 7260, 1035, 1035}},
        {"lblText(1)", [](FrmMain& f) { return f.lblText[1]; }, {3915, 1620, 7515, 720}, "The  Secret  of  Kessenmoor"},
        {"lblMenu(1)", [](FrmMain& f) { return f.lblMenu[1]; }, {2340, 4500, 6645, 570}, "Return to Game"},
        {"lblMenu(8)", [](FrmMain& f) { return f.lblMenu[8]; }, {2340, 3900, 6645, 570}, "Save Game"},
        {"lblMenu(10)", [](FrmMain& f) { return f.lblMenu[10]; }, {2280, 6840, 6645, 570}, "View Animations"},
        {"imgIntro", [](FrmMain& f) { return f.imgIntro; }, {2835, 2130, 9660, 7260}},
        {"lblStart", [](FrmMain& f) { return f.lblStart; }, {9720, 8940, 2700, 375}, "Start the Game >>"},
        {"lblTheEnd(1)", [](FrmMain& f) { return f.lblTheEnd[1]; }, {5685, 11100, 3975, 330},
         "(click here to return to the menu)"},
        {"frmZip", [](FrmMain& f) { return f.frmZip; }, {11820, 9780, 3495, 1695}},
        {"lblZip(2)", [](FrmMain& f) { return f.lblZip[2]; }, {60, 2820, 3165, 255}, "BASEMENT: &Wormhole Laboratory"},
        {"lblZip(12)", [](FrmMain& f) { return f.lblZip[12]; }, {60, 660, 1845, 255}, "FIRST FLOOR: C&rater"},
    };
    // One form serves every row, so all rows read the same freshly built layout.
    FrmMain form;
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        QWidget* control = placement.control(form);
        const QRect& t = placement.twips;
        // Compares whole rectangles in pixels, so a wrong position and a wrong size both show up
        // as one failure naming the row.
        EXPECT_EQ(control->geometry(), PixelsOf(t.x(), t.y(), t.width(), t.height()));
        if (placement.caption) {
            // Only rows with a caption reach this cast, and each of those names a label; a row
            // that gave a caption for a non-label would dereference the null result of
            // qobject_cast.
            EXPECT_EQ(qobject_cast<vb::VbLabel*>(control)->Caption(), QString::fromUtf8(placement.caption));
        }
    }
    // Confirms that the frame-relative twips used for lblZip(2) really are measured from frmZip.
    EXPECT_EQ(form.lblZip[2]->parentWidget(), form.frmZip);
}

TEST(FrmMainControls, MenuItemsAndZipToPlacesStandInTheirSlotsWithTheirCaptions)
{
    struct Item {
        int index;
        const char* caption;
        int left, top;
    };
    // Every menu item shares width 6645 and height 570 twips; only the left (2280 or 2340) and the
    // top differ, and the index order is not the order on screen.
    const Item items[] = {
        {0, "Start a New Game", 2340, 2700},  {1, "Return to Game", 2340, 4500},
        {2, "Load a Saved Game", 2340, 3300}, {3, "Settings", 2280, 5580},
        {4, "Walkthrough", 2340, 8760},       {5, "Exit", 2340, 10440},
        {6, "Instructions and Controls", 2280, 6180}, {7, "About the Game", 2340, 8040},
        {8, "Save Game", 2340, 3900},         {9, "Bonus Material", 2340, 9360},
        {10, "View Animations", 2280, 6840},
    };
    struct Place {
        int index;
        const char* caption;
        int top, width;
        uint32_t colour;
    };
    constexpr uint32_t kFirstFloor = 0x80C0FF;
    constexpr uint32_t kBasement = 0xFFC0C0;
    // Listed by top, not by index: tops step by 240 twips from 180 to 3060, while the array
    // positions run in another order, e.g. index 12 is third from the top.
    const Place places[] = {
        {0, "FIRST FLOOR: Ca&feteria", 180, 2145, kFirstFloor},
        {1, "FIRST FLOOR: Can&yon", 420, 1995, kFirstFloor},
        {12, "FIRST FLOOR: C&rater", 660, 1845, kFirstFloor},
        {11, "FIRST FLOOR: First Floor &Hallway", 900, 2925, kFirstFloor},
        {9, "FIRST FLOOR: Upper &Artilect Lab", 1140, 2955, kFirstFloor},
        {8, "FIRST FLOOR: Power Plant", 1380, 2400, kFirstFloor},
        {10, "FIRST FLOOR: &Secured Laboratory", 1620, 3105, kFirstFloor},
        {4, "BASEMENT: Lower Artilect &Lab", 1860, 2790, kBasement},
        {5, "BASEMENT: &Ice Tunnels", 2100, 2070, kBasement},
        {7, "BASEMENT: &Comm. Room", 2340, 2445, kBasement},
        {6, "BASEMENT: &Energy Storage Room", 2580, 3135, kBasement},
        {2, "BASEMENT: &Wormhole Laboratory", 2820, 3165, kBasement},
        {3, "BASEMENT: &Transporter Room", 3060, 2745, kBasement},
    };
    FrmMain form;
    for (const Item& item : items) {
        SCOPED_TRACE(testing::Message() << "lblMenu(" << item.index << ")");
        EXPECT_EQ(form.lblMenu[item.index]->Caption(), QString::fromLatin1(item.caption));
        EXPECT_EQ(form.lblMenu[item.index]->geometry(), PixelsOf(item.left, item.top, 6645, 570));
    }
    for (const Place& place : places) {
        SCOPED_TRACE(testing::Message() << "lblZip(" << place.index << ")");
        const vb::VbLabel& label = *form.lblZip[place.index];
        EXPECT_EQ(label.Caption(), QString::fromLatin1(place.caption));
        // Every zip-to label stands 60 twips from the frame's left edge and is 255 twips high;
        // only its top and width vary.
        EXPECT_EQ(label.geometry(), PixelsOf(60, place.top, place.width, 255));
        // The colour is compared as a BGR integer, matching how the table writes it, so the test
        // does not depend on QColor's channel order.
        EXPECT_EQ(vb::BgrFromColor(label.palette().color(QPalette::WindowText)), place.colour);
    }
    // The frame's caption is checked here because the table above covers only the labels inside
    // it.
    EXPECT_EQ(form.frmZip->Caption(), QStringLiteral("Zip-To Menu"));
}

TEST(FrmMainControls, CompassDotsStandAtTheirHeadingsInHeadingOrder)
{
    FrmMain form;
    EXPECT_EQ(form.fCompass->Caption(), QStringLiteral("Compass"));
    const QStringList letters = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W")};
    // The four letter labels are checked in array order, so index 0 must be N, 1 E, 2 S and 3 W.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(form.lblCompass[i]->Caption(), letters[i]);

    // The centre of the cross comes from the two lines: x from the north-south line and y from the
    // east-west line.
    const int centreX = CentreIn(*form.LineNorthSouth, *form.fCompass).x();
    const int centreY = CentreIn(*form.LineEastWest, *form.fCompass).y();
    // Index = heading - 1: N, E, S, W, NE, SE, SW, NW, as -1 left/up, 0 on the cross, +1 right/down.
    const int expected[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    // Allows 2 pixels of slack around the cross: an offset of -5 gives -1, an offset of 2 gives 0,
    // and an offset of 3 gives +1.
    auto side = [](int offset) { return offset < -2 ? -1 : (offset > 2 ? 1 : 0); };
    // Rows of expected are read by the array index, so these checks assume the dot array starts at
    // index 0 for heading 1.
    for (int i = form.sLocation.LBound(); i <= form.sLocation.UBound(); ++i) {
        SCOPED_TRACE(i);
        vb::VbShape* dot = form.sLocation[i];
        // ASSERT rather than EXPECT, because the centre below is only meaningful in fCompass
        // coordinates.
        ASSERT_EQ(dot->parentWidget(), form.fCompass);
        // Each whole dot must lie inside the frame, not just its centre.
        EXPECT_TRUE(form.fCompass->rect().contains(dot->geometry()));
        const QPoint at = CentreIn(*dot, *form.fCompass);
        EXPECT_EQ(side(at.x() - centreX), expected[i][0]);
        EXPECT_EQ(side(at.y() - centreY), expected[i][1]);
        EXPECT_EQ(dot->Shape(), vb::ShapeKind::Circle);
        EXPECT_TRUE(dot->Filled());
    }
}

TEST(FrmMainControls, TimersHaveTheirIntervalsAndNoneRunsAtLoad)
{
    FrmMain form;
    const struct {
        vb::VbTimer* timer;
        const char* name;
        int interval;
    } timers[] = {
        {form.tmrSlide, "frmMain.tmrSlide_Timer", 40},
        {form.tmrTurn, "frmMain.tmrTurn_Timer", 300},
        {form.tmrMusicLoop, "frmMain.tmrMusicLoop_Timer", 5000},
        {form.tmrVideo, "frmMain.tmrVideo_Timer", 400},
    };
    for (const auto& expected : timers) {
        SCOPED_TRACE(expected.name);
        // Timer names carry the form prefix, e.g. "frmMain.tmrSlide_Timer", so the expected names
        // include it.
        EXPECT_EQ(expected.timer->Name(), QString::fromLatin1(expected.name));
        EXPECT_EQ(expected.timer->Interval(), expected.interval);
        EXPECT_FALSE(expected.timer->Enabled());
        // The form must own each timer, so the timers live and die with the form.
        EXPECT_EQ(expected.timer->parent(), &form);
    }
}

TEST(FrmMainControls, AtLoadOnlyTheMenuIsShown)
{
    FrmMain form;
    EXPECT_TRUE(vb::IsVisible(*form.lblText[0]));
    EXPECT_TRUE(vb::IsVisible(*form.lblText[1]));
    // lblText(2) serves as a font probe rather than display text, so it must stay hidden even
    // though its two siblings show.
    EXPECT_FALSE(vb::IsVisible(*form.lblText[2])) << "the font probe is never shown";
    for (vb::VbLabel* item : form.lblMenu)
        EXPECT_TRUE(vb::IsVisible(*item)) << item->objectName().toStdString();

    // Everything the game shows later: the hot spots, the intro and ending labels, the compass,
    // the zip-to frame and the picture boxes.
    std::vector<QWidget*> hidden = {form.imgLeft,    form.imgRight,    form.imgAhead,    form.imgPanel,
                                    form.imgRed,     form.imgBlue,     form.imgGreen,    form.imgIntro,
                                    form.lblNext,    form.lblStart,    form.lblEnding,   form.fCompass,
                                    form.frmZip,     form.picOldImage, form.picNewImage, form.picHolder,
                                    form.picTarget,  form.Picture1};
    // Whole control arrays are added element by element, so every member of each array is checked,
    // whatever its size.
    for (auto* label : form.lblIntro)
        hidden.push_back(label);
    for (auto* label : form.lblTheEnd)
        hidden.push_back(label);
    for (auto* dot : form.sLocation)
        hidden.push_back(dot);
    for (QWidget* control : hidden)
        EXPECT_FALSE(vb::IsVisible(*control)) << control->objectName().toStdString();
}

TEST(FrmMainControls, FontProbesCarryTheThreeFontsTheStartChecks)
{
    FrmMain form;
    // QFont::family() returns the family that was asked for, not the one the system resolved it
    // to, so this passes whether or not the font is installed.
    EXPECT_EQ(form.lblIntro[3]->font().family(), QStringLiteral("Tempus Sans ITC"));
    EXPECT_EQ(form.lblMenu[0]->font().family(), QStringLiteral("Bard"));
    EXPECT_EQ(form.lblText[2]->font().family(), QStringLiteral("Bauhaus"));
}

// The menu's and the story's labels as their tables give them: the menu items white in "Bard", the titles and page
// buttons in "Bauhaus", the story's paragraphs in "Tempus Sans ITC", the page buttons and the return label pale
// green (0xC0FFC0).
TEST(FrmMainControls, TheMenuAndStoryLabelsHaveTheirTablesLook)
{
    FrmMain form;
    // Every face here is built with 0 as its second field; only the family differs between rows.
    const auto face = [](const char* family) { return tst::Face{QString::fromLatin1(family), 0}; };
    const QColor white(255, 255, 255);
    const QColor paleGreen = vb::ColorFromBgr(0xC0FFC0);
    const auto label = [](const QString& name, const QWidget* control, const tst::Face& font,
                          std::optional<QString> caption = std::nullopt) {
        return tst::ControlRow{.name = name, .control = control, .caption = std::move(caption), .face = font};
    };
    std::vector<tst::ControlRow> rows;
    // The eleven menu items, indices 0 to 10, share one look: white text with a transparent
    // background.
    for (int index = 0; index <= 10; ++index) {
        rows.push_back(label(tst::Indexed("lblMenu", index), form.lblMenu[index], face("Bard")));
        rows.back().fore = white;
        rows.back().back = tst::kTransparent;
    }
    rows.push_back(label("lblText(0)", form.lblText[0], face("Bauhaus"), QStringLiteral("TESSARINE")));
    // Only lblText(0) carries a rectangle in this table, and units marks that rectangle as twips.
    rows.back().at = QRect(3690, 540, 7965, 1155);
    rows.back().units = tst::Units::Twips;
    rows.push_back(
        label("lblText(1)", form.lblText[1], face("Bauhaus"), QStringLiteral("The  Secret  of  Kessenmoor")));
    // lblIntro(0) is the one intro label given in "Bard" with a caption; lblIntro(1) to (6) below
    // are checked for their face only.
    rows.push_back(label("lblIntro(0)", form.lblIntro[0], face("Bard"),
                         QStringLiteral("On January 16, 3118 you set out for a planet known as Kessenmoor...and "
                                        "discovered rubble where a planet once had been. It was the ultimate "
                                        "disaster.")));
    for (int index = 1; index <= 6; ++index)
        rows.push_back(label(tst::Indexed("lblIntro", index), form.lblIntro[index], face("Tempus Sans ITC")));
    rows.push_back(label("lblNext", form.lblNext, face("Bauhaus"), QStringLiteral("Next >>")));
    rows.back().fore = paleGreen;
    rows.push_back(label("lblStart", form.lblStart, face("Bauhaus"), QStringLiteral("Start the Game >>")));
    rows.back().fore = paleGreen;
    const char* const endings[] = {"And So You Returned Home...", "(click here to return to the menu)",
                                   "And So You Stepped Through the Transporter...", "The End"};
    for (int index = 0; index <= 3; ++index)
        rows.push_back(label(tst::Indexed("lblTheEnd", index), form.lblTheEnd[index], face("Bauhaus"),
                             QString::fromLatin1(endings[index])));
    // Once the four endings are pushed, the last four rows are lblTheEnd(0) to (3), so size - 3 is
    // lblTheEnd(1), the "(click here to return to the menu)" label.
    rows[rows.size() - 3].fore = paleGreen;
    // lblTheEnd(4) to (13) carry no caption in the table; only their face is checked.
    for (int index = 4; index <= 13; ++index)
        rows.push_back(label(tst::Indexed("lblTheEnd", index), form.lblTheEnd[index], face("Tempus Sans ITC")));
    rows.push_back(label("lblEnding", form.lblEnding, face("Tempus Sans ITC")));
    // Every row collected above is checked in this one call.
    tst::ExpectControlsAsTabled(rows);
}

TEST(FrmMainControls, TheWindowsPictureLiesUnderItsControls)
{
    FrmMain form;
    // The form is 1024 by 768 pixels, the same size as the picture filled below, so the picture
    // covers the whole client area.
    EXPECT_EQ(form.size(), QSize(1024, 768));
    EXPECT_EQ(form.objectName(), QStringLiteral("frmMain"));

    QPixmap node(1024, 768);
    // A solid fill makes any pixel that is not dark cyan evidence of something painted over the
    // picture.
    node.fill(Qt::darkCyan);
    form.SetPicture(node);
    // imgAhead is hidden at load, so it is shown first to prove that a visible hot spot still lets
    // the picture through.
    vb::SetVisible(*form.imgAhead, true);
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.pixelColor(CentreIn(*form.imgAhead, form)), QColor(Qt::darkCyan))
        << "a hot spot must not hide the node picture";
    // Samples one pixel inside the label's bottom-right corner, since geometry().bottomRight()
    // lies on the label's last row and column.
    EXPECT_EQ(shown.pixelColor(form.lblMenu[5]->geometry().bottomRight() - QPoint(1, 1)), QColor(Qt::darkCyan))
        << "menu labels stand on the picture without a background of their own";

    // With a null picture, the same spot must paint black, so the dark cyan seen above came from
    // the picture and not from the form's background.
    form.SetPicture(QPixmap());
    EXPECT_EQ(form.grab().toImage().pixelColor(CentreIn(*form.imgAhead, form)), QColor(Qt::black));
}

}  // namespace
