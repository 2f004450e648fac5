/*
 * Checks the heater form's controls as they stand once the form is made, before anything is
 * clicked. The first test builds one ControlRow per control, through the fixture's Text, Button
 * and Hidden helpers or written out in full, and hands the whole list to
 * tst::ExpectControlsAsTabled; captions too long to table are then checked by length and their
 * ends, and six desk shapes by fill colour and visibility. The second test sorts the controls into
 * the power page, the warning page and the pipe page and requires that none overlaps another of
 * its own page.
 */
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "windows/plant/FrmHeater.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tst::ControlRow;
using tst::Face;

// The heater's table names each page's controls and their fixed captions and leaves their places over the desk
// picture open: what it fixes is checked row by row, and the places must keep each page's controls apart.
class HeaterLayout : public GameFixture {
protected:
    static FrmHeater& Heater() { return *frmHeater; }

    // A text of a page, hidden when the form is made.
    static ControlRow Text(const QString& name, const QWidget* label, const QString& caption)
    {
        // Only name, control, caption and visibility are set; the designated initializer leaves
        // every other ControlRow field at its default.
        return {.name = name, .control = label, .caption = caption, .visible = false};
    }
    // A label button: red text in the console's face at rest.
    static ControlRow Button(const QString& name, const QWidget* label, std::optional<QString> caption)
    {
        // The caption is optional so a button can be tabled without one, as lblPowerCheck is
        // below; colour and face are the same for every button made here.
        return {.name = name, .control = label, .caption = std::move(caption), .fore = QColor(0xFF, 0x00, 0x00),
                .face = Face{QStringLiteral("Lucida Console"), 0}, .visible = false};
    }
    static ControlRow Hidden(const QString& name, const QWidget* control)
    {
        // Gives no caption and no colours, only that the control starts hidden.
        return {.name = name, .control = control, .visible = false};
    }
};

TEST_F(HeaterLayout, EachPagesControlsHaveTheirCaptionsAndRestColoursAndAreHiddenAtFirst)
{
    FrmHeater& f = Heater();
    // Ten captions for lblPower indices 0 to 9 in the loop below; the third is one literal split
    // over two lines.
    const char* const power[] = {"Energy Storage Room: Power Settings",
                                 "Build 63.1170",
                                 "These settings specify the type of power delivered by the zero-point energy plant. "
                                 "Use with caution: incorrect settings may damage the plant.",
                                 "Programmed Default:",
                                 "Frequency:",
                                 "Port:",
                                 "Power Drain Level:",
                                 "Surge Peak:",
                                 "Acceptable Variance:",
                                 "Safety Override:"};
    std::vector<ControlRow> rows;
    for (int index = 0; index <= 9; ++index)
        rows.push_back(Text(tst::Indexed("lblPower", index), f.lblPower(index), QString::fromLatin1(power[index])));
    rows.push_back(Button("lblPowerCheck", f.lblPowerCheck, std::nullopt));
    // The value labels, the status and warning lines and the pipe page's result line lblPipes(4)
    // are only required to start hidden; the warning's length is checked after the table.
    for (const auto& [name, value] : {std::pair{"lblFrequency", f.lblFrequency}, std::pair{"lblPort", f.lblPort},
                                      std::pair{"lblPowerDrainLevel", f.lblPowerDrainLevel},
                                      std::pair{"lblSurgePeak", f.lblSurgePeak},
                                      std::pair{"lblVariance", f.lblVariance},
                                      std::pair{"lblOverride", f.lblOverride}, std::pair{"lblStatus", f.lblStatus},
                                      std::pair{"lblWarning", f.lblWarning}, std::pair{"lblPipes(4)", f.lblPipes(4)}})
        rows.push_back(Hidden(QString::fromLatin1(name), value));
    rows.push_back(Button("lblEngage", f.lblEngage, QStringLiteral("ENGAGE")));
    rows.push_back(Text("lblMenu(0)", f.lblMenu(0),
                        "There has been an error and the menu system could not be loaded. Please contact maintenance "
                        "personnel for assistance."));
    // Unlike every other row, lblMenu(1) fixes a back colour rather than a fore colour.
    rows.push_back({.name = "lblMenu(1)", .control = f.lblMenu(1), .caption = QStringLiteral("Error #2158"),
                    .back = QColor(0x80, 0x80, 0xFF), .face = Face{QStringLiteral("Lucida Console"), 0},
                    .visible = false});
    // Indices 2 and 4 are left out: lblPipes(2) is tabled as hidden below with its text checked by
    // length and ends, and lblPipes(4) is among the hidden labels above.
    const std::pair<int, const char*> pipes[] = {{0, "Energy Storage Room: Pipe Settings"},
                                                 {1, "Build 63.1170"},
                                                 {3, "Pipe Route:"},
                                                 {5, "Cooling System (piping heat out of the base)"},
                                                 {6, "Atmosphere System (air circulation control)"},
                                                 {7, "Pipe Route:"},
                                                 {8, "<"},
                                                 {9, "<"}};
    for (const auto& [index, caption] : pipes)
        rows.push_back(Text(tst::Indexed("lblPipes", index), f.lblPipes(index), QString::fromLatin1(caption)));
    rows.push_back(Hidden("lblPipes(2)", f.lblPipes(2)));
    rows.push_back(Button("lblEngagePipes", f.lblEngagePipes, QStringLiteral("ENGAGE")));
    // Slots 0 to 4 each hold one cooling list and one air list.
    for (int slot = 0; slot <= 4; ++slot) {
        rows.push_back(Hidden(tst::Indexed("cboCoolPipe", slot), f.cboCoolPipe(slot)));
        rows.push_back(Hidden(tst::Indexed("cboAirPipe", slot), f.cboAirPipe(slot)));
    }
    rows.push_back(Hidden("PowerLine", f.PowerLine));
    for (int index = 0; index <= 3; ++index)
        rows.push_back(Hidden(tst::Indexed("ConnectLine", index), f.ConnectLine(index)));
    for (int index = 0; index <= 2; ++index)
        rows.push_back(Hidden(tst::Indexed("PipeLine", index), f.PipeLine(index)));
    // The three round buttons are the only rows tabled as visible.
    for (const auto& [name, button] : {std::pair{"imgBlue", f.imgBlue}, std::pair{"imgGreen", f.imgGreen},
                                       std::pair{"imgRed", f.imgRed}})
        rows.push_back({.name = QString::fromLatin1(name), .control = button, .visible = true});
    tst::ExpectControlsAsTabled(rows);

    // The description is 156 characters; only its first 32 and its closing sentence are compared.
    const QString description = f.lblPipes(2)->Caption();
    EXPECT_EQ(description.size(), 156);
    EXPECT_TRUE(description.startsWith("These settings are used to manag"));
    EXPECT_TRUE(description.endsWith(
        "energy storage. The piping system has been damaged and may not work as expected."));
    // Only the warning's length is fixed here; HeaterPanelTest checks its pieces once the page is
    // shown.
    EXPECT_EQ(f.lblWarning->Caption().size(), 987);

    // The selectors and multipliers at their rest colour &HFF8080.
    for (const power::DeskShape* shape : {f.shpPowerDrain, f.shpSurge, f.shpVariance, f.shp2x, f.shp5x, f.shpHalfx}) {
        // None of these six shapes is in the table, so colour and visibility are read from each
        // directly.
        EXPECT_EQ(shape->FillColor(), 0xFF8080u);
        EXPECT_FALSE(vb::IsVisible(*shape));
    }
}

// A control over another of its page hides the other's text or takes its clicks.
TEST_F(HeaterLayout, NoControlOfAPageLiesOverAnotherOfTheSamePage)
{
    FrmHeater& f = Heater();
    // Page 0 is the power page, 1 the warning and menu page, 2 the pipe page; the round buttons
    // belong to none, so their overlap with page controls is not checked.
    std::vector<std::vector<const QWidget*>> pages = {
        {f.lblPowerCheck, f.lblFrequency, f.lblPort, f.lblPowerDrainLevel, f.lblSurgePeak, f.lblVariance,
         f.lblOverride, f.shpPowerDrain, f.shpSurge, f.shpVariance, f.shp2x, f.shp5x, f.shpHalfx, f.lblEngage,
         f.lblStatus},
        {f.lblWarning, f.lblMenu(0), f.lblMenu(1)},
        {f.lblEngagePipes},
    };
    // Every element of the lblPower array joins page 0, and every lblPipes element, the
    // description (2) and result line (4) included, joins page 2.
    for (const vb::VbLabel* label : f.lblPower)
        pages[0].push_back(label);
    for (const vb::VbLabel* label : f.lblPipes)
        pages[2].push_back(label);
    // Both lists of each of the five slots join the pipe page.
    for (int slot = 0; slot <= 4; ++slot) {
        pages[2].push_back(f.cboCoolPipe(slot));
        pages[2].push_back(f.cboAirPipe(slot));
    }
    // Overlap is checked within a page only; controls of different pages may share a place over
    // the desk.
    for (const auto& page : pages)
        tst::ExpectNoneOverlap(page);
}

}  // namespace
