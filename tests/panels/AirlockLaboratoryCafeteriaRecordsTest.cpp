// The records of the Entrance Airlock, Secured Laboratory and Base Cafeteria panels, as the panels show them.
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/panels/FrmPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every helper reads the single global panel form; the fixture shows it before any record is
// opened.
FrmPanel& Panel()
{
    return *frmPanel;
}

// A record's title is the caption of the first body label, which the record load sets.
QString Title()
{
    return Panel().lblBody(0)->Caption();
}

// The record's text is read back from the text box, with paragraphs separated by a blank line (CR
// LF CR LF).
QString Body()
{
    return Panel().txtBox->Text();
}

// One related link a record should show: its caption, the item it opens when clicked, and the
// title that item then shows.
struct LinkCase {
    const char* caption;
    int16_t target;
    const char* targetTitle;
};

// One record, chosen by panel id and item number. paragraphs counts the parts between blank lines;
// exact compares whole paragraphs by 1-based number; mentions are substrings the body must contain
// anywhere.
struct RecordCase {
    int16_t panel;
    int16_t item;
    const char* title;
    const char* lastLine;  // the signature or update line; null for a record without one
    std::vector<LinkCase> links;
    int paragraphs;
    std::vector<std::pair<int, const char*>> exact = {};  // paragraph number and its whole text
    std::vector<const char*> mentions = {};              // facts the body states in its own words
};

// Links shared by several records. Each target is an item number on the panel the link is clicked
// from, so kRodidiv's 7 is item 7 of panel 4 and the other four targets are items of panel 1.
const LinkCase kCharlie{"Charlie", 12, "Charlie"};
const LinkCase kArtilect{"Artilect", 11, "File: Artilect"};
const LinkCase kKessenmoor{"Kessenmoor", 10, "File: Kessenmoor"};
const LinkCase kZedo{"Ziredo Zedo", 9, "File: Dr. Ziredo Zedo"};
const LinkCase kRodidiv{"Dezadi Rodidiv", 7, "File: Dezadi Rodidiv"};

// Built once on the first call, as a function-local static, and returned by reference; the cases
// run panel by panel, with items in order.
const std::vector<RecordCase>& Records()
{
    static const std::vector<RecordCase> cases = {
        {1, 1, "Planetary Status Update", "Posted by AI unit Charlie on March 28, 2815",
         {kCharlie, kArtilect, kKessenmoor}, 3, {}, {"7:14am", "March 28, 2815 A.D.", "500 miles"}},
        {1, 2, "Base Suspension Notice", "Posted by AI unit Charlie on March 19, 2815", {kZedo, kCharlie, kArtilect},
         4, {}, {"March 19, 2815", "Ziredo Zedo", "reactor's current setting", "lift"}},
        {1, 3, "New Research Directive", "Posted by Dr. Ziredo Zedo on March 16, 2814", {kZedo}, 7, {},
         {"Anna Braxton", "one light-year", "between 7am and 8am on March 28", "civil war"}},
        {1, 4, "Response to Critics", "Posted by Dr. Anna Braxton on July 3, 2814", {kZedo}, 5, {},
         {"wormhole drive", "two light-years"}},
        {1, 5, "High Speed Data Link Created", "Posted by AI unit Charlie on December 28, 2814",
         {kCharlie, kArtilect}, 3, {}, {"FTL Research Station", "Alpha-Double-Prime", "4.6 terabytes per second"}},
        {1, 6, "High Speed Data Link Lost", "Posted by AI unit Charlie on March 28, 2815", {kCharlie, kArtilect}, 2,
         {}, {"FTL Research Station"}},
        {1, 7, "Secret Research Base - Information", nullptr, {}, 5, {},
         {"December 1, 2814", "Anna Braxton", "50 people", "Dezadi Rodidiv", "March 15, 2815", "March 19, 2815",
          "March 18, 2815"}},
        {1, 8, "Fate of the Secret Research Base", nullptr, {}, 4,
         {{1, "Faster-than-light research station"}, {2, "Created by Dr. Anna Braxton on December 1, 2814 AD."}},
         {"wormhole drive", "March 28, 2815 AD"}},
        {1, 9, "File: Dr. Ziredo Zedo", "Last updated: January 1, 2815", {}, 6,
         {{1, "Dr. Ziredo Zedo"}, {2, "Born: October 9, 2761\r\nDied: -----"}, {5, "Security clearance: Alpha Prime"}},
         {"relativity theory"}},
        {1, 10, "File: Kessenmoor", "Last updated: January 1, 2815", {}, 3, {},
         {"Planetary Engineering Core (PEC)", "July 16, 2574 A.D.", "21st century"}},
        {1, 11, "File: Artilect", "Last updated: January 1, 2815", {}, 2, {},
         {"'Artificial Intellect'", "'artificial idiots'"}},
        {1, 12, "Charlie", "Last updated: January 1, 2815", {}, 2, {}, {"computer center"}},

        {2, 1, "Laboratory Closed", "Posted by Dr. Ziredo Zedo on April 22, 2814", {}, 3, {}, {"Dr. Braxton"}},
        {2, 2, "Accident Report", "Posted by Zavaz Virozi on April 22, 2814",
         {{"Zavaz Virozi", 5, "File: Zavaz Virozi"}, {"Daviv Arorud", 4, "File: Dr. Daviv Arorud"}}, 5, {},
         {"April 21, 2814", "Daviv Arorud", "yellow light", "Charlie"}},
        {2, 3, "Zavaz - Personal Note", "Posted by Zavaz Virozi on July 2, 2814", {}, 16, {{15, "I am excited."}}},
        {2, 4, "File: Dr. Daviv Arorud", "Last updated: January 1, 2815", {}, 6,
         {{1, "Dr. Daviv Arorud"}, {2, "Born: December 28, 2759\r\nDied: -----"}, {5, "Security clearance: Beta Prime"}},
         {"high energy theory", "wormhole transporters"}},
        {2, 5, "File: Zavaz Virozi", "Last updated: January 1, 2815", {}, 6,
         {{1, "Zavaz Virozi"},
          {2, "Born: January 19, 2762\r\nDied: December 29, 2814\r\nCause of death: Food poisoning"},
          {5, "Security clearance: Beta Prime"}},
         {"chaos theory", "matrix stability", "system administrator of Charlie"}},

        {4, 1, "Cafeteria Closed", "Posted by AI unit Charlie on March 19, 2815", {kRodidiv}, 3, {},
         {"'Ulcer Alley'", "March 19, 2815", "Dezadi Rodidiv", "chief cook"}},
        {4, 2, "Rodidiv - Personal Note", "Posted by Dezadi Rodidiv on March 25, 2814",
         {kRodidiv, {"Creation Science", 8, "Creation Science"}}, 8, {}, {"March 19, 2815", "Zavaz"}},
        {4, 3, "Rodidiv - Tampering by Zavaz", "Posted by Dezadi Rodidiv on December 27, 2814", {kRodidiv}, 2, {},
         {"our calculations", "Charlie"}},
        {4, 4, "Rodidiv - Course of Action", "Posted by Dezadi Rodidiv on December 28, 2814", {kRodidiv}, 3, {},
         {"course of action", "FTL research station"}},
        {4, 5, "Rodidiv - Time to Leave", "Posted by Dezadi Rodidiv on March 15, 2815", {kRodidiv}, 5, {},
         {"fifty", "matrix collapsed", "wormhole drive"}},
        {4, 6, "Rodidiv - The Nightmare", "Posted by Dezadi Rodidiv on March 17, 2815", {kRodidiv}, 5, {},
         {"great white throne"}},
        {4, 7, "File: Dezadi Rodidiv", "Last updated: March 19, 2815", {}, 6,
         {{1, "Dezadi Rodidiv"}, {2, "Born: September 27, 2774\r\nDied: -----"}, {5, "Security clearance: None."}},
         {"culinary arts", "vitamin theory", "chief cook"}},
        {4, 8, "Creation Science", nullptr, {}, 4, {}, {"Genesis"}},
    };
    return cases;
}

// Fixture for the record tests; records are opened through Open rather than by clicking list rows.
class AirlockLaboratoryCafeteriaRecords : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Both found-file flags are set before the form shows, so every case below runs with those
        // two records already found.
        modText.blnFoundZavazFile = true;
        modText.blnFoundDezadiFile = true;
        Panel().show();
    }

    // Opens a record as a list row or a link does: the related labels hidden first.
    static void Open(int16_t panel, int16_t item)
    {
        // All seven related labels, the heading at 0 and links 1 to 6, are hidden first, so a
        // label left on by the previous record cannot pass the visibility checks of the next.
        for (int32_t link = 0; link <= 6; ++link)
            vb::SetVisible(*Panel().lblRelated(link), false);
        modText.intPanel = panel;
        // The panel id is set before the load, because the load picks the record from the panel id
        // together with the item number.
        frmPanel->LoadText_SmallPanelItems(item);
    }
};

TEST_F(AirlockLaboratoryCafeteriaRecords, EachRecordShowsItsTitleLinksParagraphsAndSignature)
{
    for (const RecordCase& c : Records()) {
        // A label for failures, such as "1,3 New Research Directive".
        const std::string where = std::to_string(c.panel) + "," + std::to_string(c.item) + " " + c.title;
        Open(c.panel, c.item);
        EXPECT_EQ(Title(), c.title) << where;
        EXPECT_EQ(modText.intPanelItem, c.item) << where;
        // The body at the current settings is the baseline that every other setting must
        // reproduce.
        const QString body = Body();

        // The same record at every difficulty and in every state of the plant.
        for (int16_t difficulty : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}})
            for (auto [lights, plant] : {std::pair{false, false}, {true, false}, {false, true}}) {
                // Twelve reopenings: four difficulties times three states of lights and plant,
                // with both on never tried. The settings stay at the last combination, so the next
                // record's baseline is taken at difficulty 3 with the plant on.
                modGlobal.intDifficulty = difficulty;
                modGlobal.blnEmergencyLights = lights;
                modGlobal.blnPowerPlantOn = plant;
                Open(c.panel, c.item);
                EXPECT_EQ(Body(), body) << where << " at difficulty " << difficulty;
            }

        // The heading label 0 shows exactly when the record has at least one link.
        EXPECT_EQ(vb::IsVisible(*Panel().lblRelated(0)), !c.links.empty()) << where;
        for (int32_t link = 1; link <= 6; ++link) {
            // Link n shows only when n is within the case's list: with three links, 1 to 3 show
            // and 4 to 6 stay hidden.
            const bool shown = static_cast<size_t>(link) <= c.links.size();
            EXPECT_EQ(vb::IsVisible(*Panel().lblRelated(link)), shown) << where << " link " << link;
            if (shown) {
                EXPECT_EQ(Panel().lblRelated(link)->Caption(), c.links[link - 1].caption) << where;
            }
        }

        // Splitting on the blank line gives the paragraphs; a body of A, a blank line, then B
        // yields two.
        const QStringList paragraphs = body.split(QStringLiteral("\r\n\r\n"));
        EXPECT_EQ(paragraphs.size(), c.paragraphs) << where;
        // No paragraph may be empty or carry leading or trailing whitespace, which rules out a
        // tripled line break or a stray space at a paragraph's edge.
        for (const QString& paragraph : paragraphs)
            EXPECT_TRUE(!paragraph.isEmpty() && paragraph.trimmed() == paragraph) << where << ": [" << paragraph.toStdString() << "]";
        // With no signature given, the last paragraph must not look like one, so a record cannot
        // gain a stray Posted by or Last updated line.
        if (c.lastLine)
            EXPECT_EQ(paragraphs.back(), c.lastLine) << where;
        else
            EXPECT_FALSE(paragraphs.back().startsWith("Posted by") || paragraphs.back().startsWith("Last updated"))
                << where;
        // Paragraph numbers are 1-based; a number past the end is skipped, since the count check
        // above already reports the short body.
        for (const auto& [number, text] : c.exact)
            if (number <= paragraphs.size()) {
                EXPECT_EQ(paragraphs[number - 1], text) << where << " paragraph " << number;
            }
        for (const char* fact : c.mentions)
            EXPECT_TRUE(body.contains(QString::fromUtf8(fact))) << where << " mentions " << fact;
        // Only the Born and Died lines of a personnel file share a paragraph.
        for (qsizetype p = 0; p < paragraphs.size(); ++p)
            if (!paragraphs[p].startsWith("Born: ")) {
                // Single line breaks are allowed only in paragraphs starting with Born:, where the
                // birth, death and cause-of-death lines sit one under another.
                EXPECT_FALSE(paragraphs[p].contains('\r') || paragraphs[p].contains('\n')) << where << " " << p + 1;
            }
    }
}

// Each link is clicked from a freshly opened source record, since a click replaces the record on
// the panel.
TEST_F(AirlockLaboratoryCafeteriaRecords, EachLinkOpensItsRecord)
{
    for (const RecordCase& c : Records()) {
        for (size_t link = 0; link < c.links.size(); ++link) {
            Open(c.panel, c.item);
            // Link labels are numbered from 1, while the case's list counts from 0.
            Panel().lblRelated_Click(static_cast<int16_t>(link + 1));
            EXPECT_EQ(modText.intPanelItem, c.links[link].target) << c.title << " link " << link + 1;
            EXPECT_EQ(Title(), c.links[link].targetTitle) << c.title << " link " << link + 1;
        }
    }
}

// For each panel, items 1 to its count load a body, and every other number from 0 to 20 loads an
// empty one.
TEST_F(AirlockLaboratoryCafeteriaRecords, ThePanelsHoldNoOtherRecords)
{
    struct PanelItems {
        int16_t id;
        int16_t items;
    };
    for (const PanelItems panel : {PanelItems{1, 12}, PanelItems{2, 5}, PanelItems{4, 8}}) {
        for (int16_t item = 0; item <= 20; ++item) {
            Open(panel.id, item);
            // For panel 2, items 1 to 5 are listed, so items 0 and 6 to 20 must give an empty
            // body.
            const bool listed = item >= 1 && item <= panel.items;
            EXPECT_EQ(!Body().isEmpty(), listed) << panel.id << "," << item;
        }
    }
}

TEST_F(AirlockLaboratoryCafeteriaRecords, RodidivsFileIsFiledUnderTheCafeteriaFromEveryNoteThatLinksIt)
{
    // Link 1 of panel 4's items 1 to 6 leads to the personnel file. From each of them the click
    // must mark that file found and file it as item 7 of panel 4.
    for (int16_t item = 1; item <= 6; ++item) {
        // The flag and location are cleared each round, so each note's click has to set them
        // itself.
        modText.blnFoundDezadiFile = false;
        modText.intFileLocation = 0;
        Open(4, item);
        Panel().lblRelated_Click(1);
        EXPECT_TRUE(modText.blnFoundDezadiFile) << item;
        EXPECT_EQ(modText.intFileLocation, 4) << item;
        EXPECT_EQ(modText.intFileItem, 7) << item;
        // An enabled record timer means the filing sequence has started.
        EXPECT_TRUE(Panel().tmrNewRecord->Enabled()) << item;
        // Stopping the sequence keeps its timer from carrying into the next round.
        StopRunningSequences();
    }
}

TEST_F(AirlockLaboratoryCafeteriaRecords, CreationScienceNumbersItsThreeArguments)
{
    // Item 8 of panel 4 is an unnumbered opening paragraph followed by three numbered ones.
    Open(4, 8);
    const QStringList paragraphs = Body().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_FALSE(paragraphs[0].front().isDigit());
    EXPECT_TRUE(paragraphs[1].startsWith("1. "));
    EXPECT_TRUE(paragraphs[2].startsWith("2. "));
    EXPECT_TRUE(paragraphs[3].startsWith("3. "));
}

}  // namespace
