/*
 * Checks the wormhole panel's controls against its design table: the caption, colours and console
 * face of each control, the two columns of power settings lined up name to value, and that no two
 * controls of one page overlap. Colours are given as BGR integers and converted with
 * vb::ColorFromBgr, so 255 is pure red and 0xFF0000 pure blue. The fixture's helpers build table
 * rows that fill only the fields they name, which tst::ExpectControlsAsTabled then compares.
 */
#include "platform/BgrColor.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tst::ControlRow;
using tst::Face;
using tst::Indexed;

// The console face shared by every text row, built once so each row compares against the same
// face.
const Face kConsole{QStringLiteral("Lucida Console"), 0};

// The panel's table fixes each control's caption and colours and leaves its place over the desk picture open: what
// it fixes is checked row by row, and the places must keep each page's controls apart.
class WormholeLayout : public GameFixture {
protected:
    // A plain text row: name, control, caption and the console face, with the colours left at the
    // row's defaults.
    static ControlRow Text(const QString& name, const QWidget* label, const QString& caption)
    {
        return {.name = name, .control = label, .caption = caption, .face = kConsole};
    }
    // A label that reacts to the pointer, red (255) at rest.
    static ControlRow RedText(const QString& name, const QWidget* label, const QString& caption)
    {
        ControlRow row = Text(name, label, caption);
        row.fore = vb::ColorFromBgr(255);
        return row;
    }
    // A coloured block row, carrying only its background colour given as BGR.
    static ControlRow Block(const QString& name, const QWidget* label, uint32_t bbggrr)
    {
        return {.name = name, .control = label, .back = vb::ColorFromBgr(bbggrr)};
    }
};

TEST_F(WormholeLayout, EveryControlHasItsCaptionAndColoursInTheConsolesFace)
{
    FrmWormhole& f = *frmWormhole;
    std::vector<ControlRow> rows = {
        RedText("lblBootPanel", f.lblBootPanel, "BOOT PANEL INTERFACE"),
        Text("lblBootStatus", f.lblBootStatus,
             "No connection could be made to the electronic security door. The current status could not be "
             "determined."),
        Text("lblMenu(0)", f.lblMenu(0), "Error 3131: Panel Interface Not Available"),
        Text("lblMenu(1)", f.lblMenu(1), "OPEN SECURITY DOOR"),
        Text("lblMenu(2)", f.lblMenu(2), "ENGAGE WORMHOLE"),
        Text("lblAttemptResult", f.lblAttemptResult, "Error 428: Invalid Wormhole Status. The door cannot be opened."),
        Text("lblWormhole(0)", f.lblWormhole(0), "Wormhole Transporter: Power Settings"),
        Text("lblWormhole(1)", f.lblWormhole(1), "Build 63.1170"),
        Text("lblWormhole(2)", f.lblWormhole(2), "The current settings for the wormhole transporter are:"),
        Text("lblSecurity(0)", f.lblSecurity(0), "Wormhole Transporter: Security Center"),
        Text("lblSecurity(1)", f.lblSecurity(1), "Build 63.1172"),
        Text("lblSecurity(2)", f.lblSecurity(2), "Please enter the security code to unlock the door:"),
        RedText("lblTryCode", f.lblTryCode, "ATTEMPT CODE"),
    };
    // Rows 3 and 4 are the menu's two items, lblMenu(1) and lblMenu(2), which also carry a
    // background.
    rows[3].back = rows[4].back = vb::ColorFromBgr(0xFF8080);
    for (int index = 3; index <= 4; ++index) {
        // Indices 3 and 4 are the security page's two panels: dark grey 0x404040, then black, each
        // captioned Label2 in black.
        ControlRow panel = Block(Indexed("lblSecurity", index), f.lblSecurity(index), index == 3 ? 0x404040 : 0x000000);
        panel.caption = QStringLiteral("Label2");
        panel.fore = vb::ColorFromBgr(0x000000);
        rows.push_back(panel);
    }
    // Indices 5 to 9 take the swatches in order, as swatches[index - 5].
    const uint32_t swatches[] = {0x000080, 0x008080, 0x800000, 0x008000, 0x404040};
    for (int index = 5; index <= 9; ++index)
        rows.push_back(Block(Indexed("lblSecurity", index), f.lblSecurity(index), swatches[index - 5]));
    // The palette blocks in BGR, left to right: red, yellow, blue, green, grey.
    const uint32_t colours[] = {0x0000FF, 0x00FFFF, 0xFF0000, 0x00FF00, 0x808080};
    for (int index = 0; index <= 4; ++index)
        rows.push_back(Block(Indexed("lblColorBlock", index), f.lblColorBlock(index), colours[index]));
    // All nine code blocks start dark grey.
    for (int index = 0; index <= 8; ++index)
        rows.push_back(Block(Indexed("lblSecureBlock", index), f.lblSecureBlock(index), 0x404040));
    tst::ExpectControlsAsTabled(rows);

    const QString notice = f.lblAttempt->Caption();
    // The notice's length and the position of its evacuation line pin its exact content.
    EXPECT_EQ(notice.size(), 761);
    EXPECT_EQ(notice.indexOf("This station has been evacuated."), 23);
    EXPECT_TRUE(notice.contains("Posted by AI unit Charlie on March 26, 2815"));
}

// Two columns of a name and its value, each value on its name's row to its right, the left column's values the
// heater's settings.
TEST_F(WormholeLayout, ThePowerSettingsStandInTwoColumnsOfNameAndValue)
{
    FrmWormhole& f = *frmWormhole;
    struct Setting {
        const char* name;
        const char* value;
    };
    const Setting columns[2][5] = {
        {{"Frequency:", "2000"}, {"Port:", "1749"}, {"Power Drain:", "1000"}, {"Surge Peak:", "1160"},
         {"Variance:", "200"}},
        {{"Burst Rate:", "49.72"}, {"Max Diameter:", "1541.7"}, {"Target Length:", "170"}, {"SMUV:", "1910"},
         {"Quality %:", "78.91"}},
    };
    // Returns the first label from index from up to UBound whose caption equals the text, or
    // nullptr when none does.
    const auto find = [](const vb::VbArray<vb::VbLabel*>& labels, int from, const char* caption) -> vb::VbLabel* {
        for (int index = from; index <= labels.UBound(); ++index)
            if (labels(index)->Caption() == QLatin1String(caption))
                return labels(index);
        return nullptr;
    };
    for (int column = 0; column <= 1; ++column) {
        for (int row = 0; row < 5; ++row) {
            const Setting& setting = columns[column][row];
            SCOPED_TRACE(setting.name);
            // Names are searched from index 3, past the heading, build and intro labels at 0 to 2;
            // values are searched from index 0.
            const vb::VbLabel* name = find(f.lblWormhole, 3, setting.name);
            const vb::VbLabel* value = find(f.lblWormholeCheck, 0, setting.value);
            ASSERT_NE(name, nullptr);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->y(), name->y()) << "on its name's row";
            EXPECT_GT(value->x(), name->geometry().right()) << "right of its name";
            EXPECT_EQ(value->palette().color(QPalette::WindowText), vb::ColorFromBgr(255));
            // Left-column values must be lblWormholeCheck(0) to (4) in row order, the labels that
            // hold the heater's settings. Right-column names must sit past those values.
            if (column == 0)
                EXPECT_EQ(value, f.lblWormholeCheck(row)) << "the heater's setting";
            else
                EXPECT_GT(name->x(), f.lblWormholeCheck(row)->geometry().right()) << "the right column";
            if (row > 0)
                EXPECT_GT(name->y(), find(f.lblWormhole, 3, columns[column][row - 1].name)->y()) << "below the last";
        }
    }
}

// A control over another of its page hides the other's text or takes its clicks. The two panels of the security
// page lie under the blocks and are left out.
TEST_F(WormholeLayout, NoControlOfAPageLiesOverAnotherOfTheSamePage)
{
    FrmWormhole& f = *frmWormhole;
    // The pages are boot, menu, power and security. lblMenu(0) is the heading on both the boot and
    // menu pages, and lblAttemptResult shows on the menu, power and security pages.
    std::vector<std::vector<const QWidget*>> pages = {
        {f.lblMenu(0), f.lblBootPanel, f.lblBootStatus},
        {f.lblMenu(0), f.lblMenu(1), f.lblMenu(2), f.lblAttempt, f.lblAttemptResult},
        {f.lblAttemptResult},
        {f.lblTryCode, f.lblSecurity(0), f.lblSecurity(1), f.lblSecurity(2), f.lblAttemptResult},
    };
    for (const vb::VbLabel* label : f.lblWormhole)
        pages[2].push_back(label);
    for (const vb::VbLabel* label : f.lblWormholeCheck)
        pages[2].push_back(label);
    // Security panels 3 and 4 are left out; only 0 to 2 and the swatches 5 to 9 join the page.
    for (int index = 5; index <= 9; ++index)
        pages[3].push_back(f.lblSecurity(index));
    for (const vb::VbLabel* label : f.lblColorBlock)
        pages[3].push_back(label);
    for (const vb::VbLabel* label : f.lblSecureBlock)
        pages[3].push_back(label);
    for (const auto& page : pages)
        tst::ExpectNoneOverlap(page);
}

}  // namespace
