// How a data panel picks and shows a record, and the rules every panel's records keep.
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "engine/records/Catalogue.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/panels/FrmPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

FrmPanel& Panel()
{
    return *frmPanel;
}

bool Shows(QWidget* control)
{
    return vb::IsVisible(*control);
}

QString Title()
{
    return Panel().lblBody(0)->Caption();
}

QString Body()
{
    return Panel().txtBox->Text();
}

// A filing counts as running exactly while the new-record timer is enabled.
bool Filing()
{
    return Panel().tmrNewRecord->Enabled();
}

// Sets the same six found flags that the hidden-record table further down checks one by one.
void SetEveryFoundFlag(bool found)
{
    modText.blnFoundZavazFile = found;
    modText.blnFoundDezadiFile = found;
    modText.blnFoundDiraduNote = found;
    modText.blnFoundWormholeUpdate = found;
    modText.blnFoundWormholeFailure = found;
    modText.blnFoundBaseEvacuation = found;
}

class RecordCatalogue : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Every test starts on a booted panel that is already showing.
        modText.blnPanelBooted = true;
        Panel().show();
    }

    // Opens a record as a click on its row of the panel's list does.
    static void OpenRow(int16_t panel, int16_t row)
    {
        modText.intPanel = panel;
        // The list is loaded first so that the row's caption can be checked before the click it
        // stands for.
        frmPanel->LoadText_SmallPanelList();
        ASSERT_FALSE(Panel().lblLinks(row)->Caption().isEmpty()) << "row " << row << " of panel " << panel;
        Panel().lblLinks_Click(row);
    }

    // Opens `item` of the current panel as a click on a list row does, whether or not the row is listed now.
    static void Open(int16_t item)
    {
        // Opens through the panel's own item loader for whatever modText.intPanel the caller set,
        // leaving intPanelItem to that loader.
        frmPanel->LoadText_SmallPanelItems(item);
    }
};

// ---- The rules of showing a record, over a few records of the airlock, laboratory and cafeteria panels.

TEST_F(RecordCatalogue, AHiddenRecordFollowedFromALinkIsFiledFirstAndShownOnTheNextOpening)
{
    // Panel 2 item 2 is the report; its first related link leads to item 5, a hidden record whose
    // flag is still down.
    modText.intPanel = 2;
    Open(2);
    ASSERT_EQ(Title(), "Accident Report");
    // The click raises the flag, stores place 2 and item 5, and starts the filing at step 100,
    // without writing the hidden record's title or body.
    Panel().lblRelated_Click(1);
    EXPECT_TRUE(modText.blnFoundZavazFile);
    EXPECT_EQ(modText.intFileLocation, 2);
    EXPECT_EQ(modText.intFileItem, 5);
    EXPECT_TRUE(Filing());
    EXPECT_EQ(modText.intPanelStep, 100);
    EXPECT_EQ(Title(), "Accident Report") << "nothing of the hidden record is written on its first opening";
    EXPECT_EQ(Body(), "");
    EXPECT_EQ(modText.intPanelItem, 5) << "the link set the item before the call";
    EXPECT_FALSE(modText.blnFoundDezadiFile);

    // The filing names the laboratory; its continue link shows the file itself.
    for (int guard = 0; guard < 200 && Filing(); ++guard)
        Panel().tmrNewRecord_Timer();
    EXPECT_TRUE(Panel().lblNewRecord(0)->Caption().contains("New data filed under: Secured Laboratory"));
    Panel().lblNewRecord_Click(1);
    EXPECT_EQ(Title(), "File: Zavaz Virozi");
    EXPECT_FALSE(Filing());

    // Back on the report, the same link now shows the file at once, the filing place left as it was.
    modText.intFileLocation = 0;
    OpenRow(2, 2);
    ASSERT_EQ(Title(), "Accident Report");
    Panel().lblRelated_Click(1);
    EXPECT_FALSE(Filing());
    EXPECT_EQ(Title(), "File: Zavaz Virozi");
    EXPECT_TRUE(Body().startsWith("Zavaz Virozi\r\n\r\nBorn: January 19, 2762"));
    EXPECT_EQ(modText.intFileLocation, 0);
    EXPECT_EQ(modText.intPanelItem, 5);
}

TEST_F(RecordCatalogue, AHiddenRecordOpenedByItemNumberLeavesTheItemShownBefore)
{
    OpenRow(4, 1);
    ASSERT_EQ(Title(), "Cafeteria Closed");
    // Opening item 7 of panel 4 by number starts its filing but leaves intPanelItem at 1, unlike a
    // link, which sets the item before the call, as the first test shows with 5.
    Open(7);
    EXPECT_TRUE(modText.blnFoundDezadiFile);
    EXPECT_EQ(modText.intFileLocation, 4);
    EXPECT_EQ(modText.intFileItem, 7);
    EXPECT_TRUE(Filing());
    EXPECT_EQ(modText.intPanelItem, 1);
    EXPECT_EQ(Title(), "Cafeteria Closed");
    EXPECT_EQ(Body(), "") << "the text box is emptied before the record is chosen";
}

TEST_F(RecordCatalogue, AHiddenRecordAlreadyFoundInALoadedGameIsShownWithoutFiling)
{
    // As after loading a game: the flag is up, and the last filing's place and item belong to a
    // different record.
    modText.blnFoundDezadiFile = true;
    modText.intFileLocation = 2;
    modText.intFileItem = 5;
    OpenRow(4, 1);
    Panel().lblRelated_Click(1);
    EXPECT_FALSE(Filing());
    EXPECT_EQ(Title(), "File: Dezadi Rodidiv");
    EXPECT_EQ(modText.intPanelItem, 7);
    EXPECT_EQ(modText.intFileLocation, 2) << "the last filing's place stays";
    EXPECT_EQ(modText.intFileItem, 5);
}

TEST_F(RecordCatalogue, AnItemOrPanelWithoutARecordEmptiesTheBodyAndKeepsTitleAndLinks)
{
    struct Case {
        int16_t panel;
        int16_t item;
    };
    // No catalogue record exists for any of these pairs, whether the item is out of range, the
    // panel has no such item, or the panel number is invalid; each one is opened over panel 1's
    // first record so that its title and links are there to keep.
    for (const Case c : {Case{1, 13}, Case{1, 0}, Case{2, 6}, Case{3, 1}, Case{10, 1}, Case{-1, 2}}) {
        modText.intPanel = 1;
        Open(1);
        ASSERT_EQ(Title(), "Planetary Status Update");
        modText.intPanel = c.panel;
        Open(c.item);
        EXPECT_EQ(Title(), "Planetary Status Update") << c.panel << "," << c.item;
        EXPECT_EQ(Body(), "") << c.panel << "," << c.item;
        // intPanelItem still takes the requested item even though nothing was found.
        EXPECT_EQ(modText.intPanelItem, c.item) << c.panel << "," << c.item;
        EXPECT_EQ(Panel().lblRelated(3)->Caption(), "Kessenmoor");
        EXPECT_TRUE(Shows(Panel().lblRelated(0)) && Shows(Panel().lblRelated(3)));
        EXPECT_FALSE(Filing());
    }
}

TEST_F(RecordCatalogue, TheStatusRecordsOfThePlantAndTheArtilectFollowTheLightsAndThePlant)
{
    struct Case {
        int16_t panel;
        bool lights;
        bool plant;
        const char* title;  // "" where the title shown before stays
        std::vector<const char*> bodyHas;
        int paragraphs;
    };
    // Panel 5 item 7 is the plant status and panel 7 item 1 the artilect status. A title of ""
    // marks the case that shows nothing, where the title from item 1 of panel 1 stays.
    const Case cases[] = {
        {5, true, true, "Power Plant Status Update", {"The #4 Zero-Point Energy Plant", "catastrophic failure",
                                                      "August 12, 3094"}, 2},
        {5, true, false, "Power Plant Status Update", {"catastrophic failure", "August 12, 3094"}, 2},
        {5, false, true, "Power Plant Status Update", {"restarted", "August 12, 3094"}, 2},
        {5, false, false, "", {}, 0},
        {7, false, false, "Artilect Status Update", {"standby", "January 1, 3094"}, 2},
        {7, true, false, "Artilect Status Update", {"standby", "January 1, 3094"}, 2},
        {7, false, true, "Artilect Status Update", {"datacore", "August 12, 3094"}, 3},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.panel) + (c.lights ? " lights" : "") + (c.plant ? " plant" : "");
        modText.intPanel = 1;
        Open(1);
        ASSERT_EQ(Title(), "Planetary Status Update");
        modGlobal.blnEmergencyLights = c.lights;
        modGlobal.blnPowerPlantOn = c.plant;
        modText.intPanel = c.panel;
        // The plant status is item 7 of panel 5, while every other panel in this table uses item
        // 1.
        const int16_t item = c.panel == 5 ? 7 : 1;
        Open(item);
        EXPECT_EQ(Title(), *c.title ? c.title : "Planetary Status Update") << what;
        EXPECT_EQ(modText.intPanelItem, item) << what;
        const QString body = Body();
        for (const char* part : c.bodyHas)
            EXPECT_TRUE(body.contains(QLatin1String(part))) << what << ": " << part;
        // Paragraphs are counted as the number of blank-line joins plus one, and 0 for an empty
        // body: "a\r\n\r\nb" counts 2.
        EXPECT_EQ(body.isEmpty() ? 0 : body.count(QStringLiteral("\r\n\r\n")) + 1, c.paragraphs) << what;
    }
}

TEST_F(RecordCatalogue, ARecordWithoutLinksLeavesTheRelatedLabelsAsTheCallerLeftThem)
{
    modText.intPanel = 1;
    Open(1);
    // Item 7 has no links, so the related labels from item 1 stay shown with their captions.
    Open(7);
    EXPECT_EQ(Title(), "Secret Research Base - Information");
    EXPECT_TRUE(Shows(Panel().lblRelated(0)) && Shows(Panel().lblRelated(1)) && Shows(Panel().lblRelated(3)));
    EXPECT_EQ(Panel().lblRelated(2)->Caption(), "Artilect");

    // A record with fewer links than the one before rewrites and shows only its own.
    Open(1);
    // All seven labels are hidden, so afterwards only what item 3 writes can be showing.
    for (int32_t link = 0; link <= 6; ++link)
        vb::SetVisible(*Panel().lblRelated(link), false);
    Open(3);
    EXPECT_EQ(Panel().lblRelated(1)->Caption(), "Ziredo Zedo");
    // Label 0 is the "Related Items:" heading, and label 1 carries item 3's only link, so exactly
    // those two are shown.
    EXPECT_TRUE(Shows(Panel().lblRelated(0)) && Shows(Panel().lblRelated(1)));
    EXPECT_FALSE(Shows(Panel().lblRelated(2)) || Shows(Panel().lblRelated(3)));
    EXPECT_EQ(Panel().lblRelated(2)->Caption(), "Artilect") << "captions beyond the record's links are not touched";
}

TEST_F(RecordCatalogue, TitleAndLinksAreWrittenBeforeTheBodyWhichComesInOneAssignment)
{
    modText.intPanel = 4;
    Open(8);
    struct Write {
        QString text;
        QString title;
        bool linksShown;
    };
    std::vector<Write> writes;
    // Each text change records the body, the title and the visibility of a related label at that
    // moment, so the order of writes can be read back after the open.
    QObject::connect(Panel().txtBox, &QPlainTextEdit::textChanged, [&] {
        writes.push_back({Panel().txtBox->toPlainText(), Title(), Shows(Panel().lblRelated(2))});
    });
    Open(2);
    // Exactly two changes means the body was emptied once and then written whole in one
    // assignment.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].text, "");
    EXPECT_EQ(writes[0].title, "Creation Science") << "emptied first, under the old title";
    EXPECT_TRUE(writes[1].text.startsWith("Another week"));
    EXPECT_EQ(writes[1].title, "Rodidiv - Personal Note");
    EXPECT_TRUE(writes[1].linksShown);
}

// ---- Variants, on small records of their own: the records that vary by state live on other panels.

records::Record MakeRecord(records::StateRule rule, std::vector<records::Paragraph> paragraphs)
{
    records::Record record{.item = 1, .title = u"Variant", .paragraphs = std::move(paragraphs)};
    record.stateRule = rule;
    return record;
}

std::u16string Shown(const records::Record& record, records::RecordState state)
{
    const records::Selection chosen = records::SelectRecord(&record, state);
    // Both File and Nothing selections read as "(nothing)", so these checks tell only whether a
    // body is shown.
    return chosen.kind == records::Selection::Kind::Show ? chosen.body : u"(nothing)";
}

TEST(RecordVariants, ThePlantStatusShowsTheFailureWhileTheLightsAreOnElseTheRestartWhileThePlantRuns)
{
    // Under PlantStatus, kFirstState paragraphs show while the lights are on and kSecondState
    // paragraphs show while the lights are off and the plant runs; the untagged paragraph joins
    // whichever is chosen, and when neither state holds nothing shows.
    const records::Record record = MakeRecord(records::StateRule::PlantStatus, {{u"failure", records::kFirstState},
                                                                               {u"restart", records::kSecondState},
                                                                               {u"signed"}});
    struct Case {
        bool lights;
        bool plant;
        std::u16string body;
    };
    const Case cases[] = {
        {true, true, u"failure\r\n\r\nsigned"},
        {true, false, u"failure\r\n\r\nsigned"},
        {false, true, u"restart\r\n\r\nsigned"},
        {false, false, u"(nothing)"},
    };
    // Difficulties 0, 1, 2 and 7 all give the same body, so difficulty plays no part in these
    // paragraphs.
    for (const Case& c : cases)
        for (int16_t difficulty : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{7}})
            EXPECT_EQ(Shown(record, {difficulty, c.lights, c.plant, nullptr}), c.body)
                << c.lights << c.plant << difficulty;
}

TEST(RecordVariants, TheArtilectStatusFollowsThePlantAlone)
{
    const records::Record record =
        MakeRecord(records::StateRule::ArtilectStatus,
                   {{u"standby", records::kFirstState | records::kAnyDifficulty},
                    {u"online", records::kSecondState | records::kAnyDifficulty}});
    // The lights make no difference here: plant off gives standby, plant on gives online.
    EXPECT_EQ(Shown(record, {1, false, false, nullptr}), u"standby");
    EXPECT_EQ(Shown(record, {1, true, false, nullptr}), u"standby");
    EXPECT_EQ(Shown(record, {1, false, true, nullptr}), u"online");
    EXPECT_EQ(Shown(record, {1, true, true, nullptr}), u"online");
}

TEST(RecordVariants, DifficultyPicksParagraphsAndAnyOtherStoredValueTakesItsOwnVariant)
{
    using namespace records;
    // Difficulty 0 is easy, 1 medium and 2 hard; any other stored value, including -1 and 32767,
    // counts as other. At 0, for example, the first, fourth and last paragraphs are kept.
    const Record record = MakeRecord(StateRule::None, {{u"easy and medium", kEasy | kMedium},
                                                       {u"hard", kHard},
                                                       {u"other", kOtherDifficulty},
                                                       {u"easy and other", kEasy | kOtherDifficulty},
                                                       {u"signed"}});
    struct Case {
        int16_t difficulty;
        std::u16string body;
    };
    const Case cases[] = {
        {0, u"easy and medium\r\n\r\neasy and other\r\n\r\nsigned"},
        {1, u"easy and medium\r\n\r\nsigned"},
        {2, u"hard\r\n\r\nsigned"},
        {3, u"other\r\n\r\neasy and other\r\n\r\nsigned"},
        {-1, u"other\r\n\r\neasy and other\r\n\r\nsigned"},
        {32767, u"other\r\n\r\neasy and other\r\n\r\nsigned"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(record, {c.difficulty, false, false, nullptr}), c.body) << c.difficulty;
}

TEST(RecordVariants, ParagraphsJoinWithAnEmptyLineUnlessTheRecordAsksForMoreOrLess)
{
    using namespace records;
    Record record = MakeRecord(StateRule::None, {{u"Name"},
                                                 {u"Born: one"},
                                                 {.text = u"Died: two", .singleBreakBefore = true},
                                                 {.text = u"After a gap", .extraBreaksBefore = 1},
                                                 {u"Signed"}});
    // The default join is one blank line. singleBreakBefore gives a single "\r\n", and
    // extraBreaksBefore 1 adds one more "\r\n" to the default, giving three.
    EXPECT_EQ(Shown(record, {}), u"Name\r\n\r\nBorn: one\r\nDied: two\r\n\r\n\r\nAfter a gap\r\n\r\nSigned");
    // trailingBreak appends one more blank line after the last paragraph.
    record.trailingBreak = true;
    EXPECT_EQ(Shown(record, {}), u"Name\r\n\r\nBorn: one\r\nDied: two\r\n\r\n\r\nAfter a gap\r\n\r\nSigned\r\n\r\n");

    // A variant that drops the opening paragraph starts with the next one and no break.
    const Record hardOnly = MakeRecord(StateRule::None, {{u"Story", kEasy},
                                                         {.text = u"Noise", .extraBreaksBefore = 1},
                                                         {u"Signed"}});
    // At difficulty 2, "Story" is dropped, so "Noise" starts the body with none of its extra
    // breaks before it.
    EXPECT_EQ(Shown(hardOnly, {2, false, false, nullptr}), u"Noise\r\n\r\nSigned");
    EXPECT_EQ(Shown(hardOnly, {0, false, false, nullptr}), u"Story\r\n\r\n\r\nNoise\r\n\r\nSigned");
}

TEST(RecordVariants, AHiddenRecordIsFiledWhileItsFlagIsDown)
{
    records::Record record = MakeRecord(records::StateRule::None, {{u"Hidden"}});
    // The filing pairs the record with the found flag it is checked against and place 4; the flag
    // is read through the ModText pointer in the state, here a local object rather than the global
    // modText.
    record.filing = records::Filing{&ModText::blnFoundDiraduNote, 4};
    ModText found;
    EXPECT_EQ(records::SelectRecord(&record, {1, false, false, &found}).kind, records::Selection::Kind::File);
    found.blnFoundDiraduNote = true;
    EXPECT_EQ(Shown(record, {1, false, false, &found}), u"Hidden");
    // A null record selects Nothing, not a failure.
    EXPECT_EQ(records::SelectRecord(nullptr, {}).kind, records::Selection::Kind::Nothing);
}

// ---- Rules every panel's records keep.

// The characters a record may hold: printable characters of the Windows-1252 repertoire, as Unicode.
bool Printable(char16_t c)
{
    static const std::u16string kWindows1252Symbols =
        u"\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D\u2018\u2019\u201C\u201D"
        u"\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178";
    // This range is printable ASCII. The range from 0xA0 to 0xFF is Latin-1, shared with
    // Windows-1252, and the list below covers Windows-1252's own symbols. Control characters,
    // including CR and LF, fall outside all three, so the breaks in a body can come only from
    // joining paragraphs.
    if (c >= 0x20 && c <= 0x7E)
        return true;
    if (c >= 0xA0 && c <= 0xFF)
        return c != 0xAD;  // the soft hyphen shows nothing
    return kWindows1252Symbols.find(c) != std::u16string::npos;
}

std::string Where(int16_t panel, const records::Record& record)
{
    return "panel " + std::to_string(panel) + " item " + std::to_string(record.item);
}

void ExpectPrintable(std::u16string_view text, const std::string& where)
{
    // Every title, link caption and paragraph must also be non-empty.
    EXPECT_FALSE(text.empty()) << where;
    for (size_t at = 0; at < text.size(); ++at)
        EXPECT_TRUE(Printable(text[at])) << where << " at " << at << ": U+" << std::hex << int(text[at]);
}

TEST(EveryRecord, HoldsOnlyPrintableWindows1252CharactersAndNoLineBreaksOfItsOwn)
{
    for (int16_t panel : records::kRecordPanels) {
        for (const records::Record& record : *records::PanelRecords(panel)) {
            const std::string where = Where(panel, record);
            ExpectPrintable(record.title, where + " title");
            for (const records::Link& link : record.links)
                ExpectPrintable(link.caption, where + " link");
            for (size_t p = 0; p < record.paragraphs.size(); ++p)
                ExpectPrintable(record.paragraphs[p].text, where + " paragraph " + std::to_string(p + 1));
        }
    }
    // The rule itself: what it lets through and what it stops.
    for (char16_t c : std::u16string(u"aZ09 ~\u00E9\u00A3\u20AC\u0192\u2030\u2020\u2021{|}\u00FF\u2122"))
        EXPECT_TRUE(Printable(c)) << int(c);
    for (char16_t c : std::u16string(u"\r\n\t\u007F\u0081\u008D\u00AD\uFFFD\u200B\u200E\u202E\uFEFF\u0301\u0100"))
        EXPECT_FALSE(Printable(c)) << int(c);
}

TEST(EveryRecord, StandsInItsPanelsTableOnceWithAtMostThreeLinksIntoTheSamePanel)
{
    for (int16_t panel : records::kRecordPanels) {
        const std::vector<records::Record>& table = *records::PanelRecords(panel);
        for (size_t i = 0; i < table.size(); ++i) {
            const records::Record& record = table[i];
            // Items start at 1 and rise strictly, which also rules out a duplicated item number.
            EXPECT_GE(record.item, 1) << Where(panel, record);
            if (i > 0) {
                EXPECT_GT(record.item, table[i - 1].item) << Where(panel, record) << ": items ascend";
            }
            EXPECT_LE(record.links.size(), 3u) << Where(panel, record);
            for (const records::Link& link : record.links)
                EXPECT_NE(records::FindRecord(panel, link.target), nullptr) << Where(panel, record);
        }
    }
}

// The six hidden records and where each is filed, found by opening every item of every panel with no record
// found yet. A panel whose table is still empty has nothing to open.
TEST_F(RecordCatalogue, ExactlySixHiddenRecordsAreFiledEachUnderItsPlace)
{
    struct Hidden {
        int16_t panel;
        int16_t item;
        const char* title;
        bool ModText::* flag;
        int16_t place;
    };
    const Hidden expected[] = {
        {2, 5, "File: Zavaz Virozi", &ModText::blnFoundZavazFile, 2},
        {4, 7, "File: Dezadi Rodidiv", &ModText::blnFoundDezadiFile, 4},
        {9, 2, "Diradu - Personal Note", &ModText::blnFoundDiraduNote, 4},
        {11, 3, "Wormhole Status Update", &ModText::blnFoundWormholeUpdate, 1},
        {11, 4, "Wormhole Failure", &ModText::blnFoundWormholeFailure, 4},
        {14, 1, "Base Evacuation", &ModText::blnFoundBaseEvacuation, 1},
    };
    // The flags are checked one by one after each opening, to prove that exactly one was raised
    // and to identify which hidden record it belongs to.
    bool ModText::* const flags[] = {&ModText::blnFoundZavazFile,      &ModText::blnFoundDezadiFile,
                                     &ModText::blnFoundDiraduNote,     &ModText::blnFoundWormholeUpdate,
                                     &ModText::blnFoundWormholeFailure, &ModText::blnFoundBaseEvacuation};
    std::vector<std::string> filed;
    std::vector<std::string> wanted;
    for (int16_t panel : records::kRecordPanels) {
        // Expected entries are added only for panels whose table holds records, so entries on an
        // empty panel are not required.
        if (records::PanelRecords(panel)->empty())
            continue;
        for (const Hidden& h : expected)
            if (h.panel == panel)
                wanted.push_back(std::to_string(h.panel) + "," + std::to_string(h.item) + " " + h.title +
                                 " under " + std::to_string(h.place));
        for (int16_t item = 1; item <= 15; ++item) {
            // All flags and the place are cleared before each opening, so each hidden record files
            // as if it were found for the first time.
            SetEveryFoundFlag(false);
            modText.intFileLocation = 0;
            modText.intPanel = panel;
            // Emergency lights and a running plant, so that every record with state variants shows something.
            modGlobal.blnEmergencyLights = true;
            modGlobal.blnPowerPlantOn = true;
            Open(item);
            // Items that show at once, or that have no record, are skipped; only openings that
            // start a filing are checked.
            if (!Filing())
                continue;
            StopRunningSequences();
            int raised = 0;
            const Hidden* which = nullptr;
            for (bool ModText::* flag : flags)
                if (modText.*flag) {
                    ++raised;
                    for (const Hidden& h : expected)
                        if (h.flag == flag)
                            which = &h;
                }
            ASSERT_EQ(raised, 1) << panel << "," << item;
            ASSERT_NE(which, nullptr);
            EXPECT_EQ(modText.intFileItem, item);
            // Shown on the next opening, under its own title.
            Open(item);
            EXPECT_FALSE(Filing());
            filed.push_back(std::to_string(panel) + "," + std::to_string(item) + " " + Title().toStdString() +
                            " under " + std::to_string(modText.intFileLocation));
            EXPECT_EQ(which->panel, panel) << "flag of " << which->title << " raised by " << panel << "," << item;
            EXPECT_EQ(which->item, item);
        }
    }
    // Both lists are built in panel order and then item order, so any hidden record that is
    // missing, extra, moved or misfiled fails this one comparison.
    EXPECT_EQ(filed, wanted);
}

// Every related link a record shows leads where the data panel's click on it leads, and the click leads nowhere
// from a link the record does not show.
TEST_F(RecordCatalogue, EveryRecordsLinksAreTheLinksTheDataPanelFollows)
{
    // With every flag up and the plant running, hidden records show rather than file, so each
    // click lands on its target.
    SetEveryFoundFlag(true);
    modGlobal.blnPowerPlantOn = true;
    for (int16_t panel : records::kRecordPanels) {
        if (records::PanelRecords(panel)->empty())
            continue;
        for (int16_t item = 1; item <= 15; ++item) {
            const records::Record* record = records::FindRecord(panel, item);
            for (int16_t link = 1; link <= 6; ++link) {
                modText.intPanel = panel;
                modText.intPanelItem = item;
                // lblRelated(link) follows link number link, which is links[link - 1]. For a
                // record with two links, clicks on labels 3 to 6 leave intPanelItem at the item.
                Panel().lblRelated_Click(link);
                const bool shown = record && static_cast<size_t>(link) <= record->links.size();
                const int16_t target = shown ? record->links[link - 1].target : item;
                EXPECT_EQ(modText.intPanelItem, target) << panel << "," << item << " link " << link;
            }
        }
    }
}

}  // namespace
