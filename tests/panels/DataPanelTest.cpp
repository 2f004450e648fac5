/*
 * Drives the data panel form through its boot and filing sequences, its power and back buttons,
 * Esc handling, record links, header, row list and layout. Sequences advance by calling the record
 * timer's handler directly, and the power click's pause is ended by FinishPowerPause instead of
 * its 200 ms timer, so no test waits. Sounds are read from the media seam's list of opened files.
 * The panel id, the booted flag and the found-record flags are set before a sequence runs, since
 * they decide which text and rows appear.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/panels/FrmPanel.h"
#include "windows/panels/ModInterface.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

FrmPanel& Panel()
{
    return *frmPanel;
}

std::vector<std::string> Sounds()
{
    std::vector<std::string> sounds;
    for (const QString& path : tst::Seams().media.Opened())
        sounds.push_back(path.section(u'/', -1).section(u'.', 0, 0).toStdString());
    return sounds;
}

// Counts every open, repeats included, so it shows whether an action played anything at all.
size_t SoundCount()
{
    return tst::Seams().media.Opened().size();
}

bool Shows(QWidget* control)
{
    return vb::IsVisible(*control);
}

bool ButtonsShown()
{
    return Shows(Panel().imgRed) && Shows(Panel().imgGreen);
}

// Boot and filing text accumulate in this label's caption, with CR separating the lines.
QString Status()
{
    return Panel().lblNewRecord(0)->Caption();
}

void PressEsc(QWidget& target)
{
    // The event is sent synchronously through Qt's event dispatch. An ignored key event is passed
    // up to the parent widget, which is how an Esc sent to the text box reaches the form.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
}

// Ticks the sequence to its end; returns the sum of the waits before each tick.
int RunSequence(const std::function<void(int16_t step)>& eachTick = {})
{
    // The guard stops after 200 ticks, so a sequence that never disables its timer ends the loop
    // instead of hanging the test.
    int waited = 0;
    for (int guard = 0; guard < 200 && Panel().tmrNewRecord->Enabled(); ++guard) {
        // The interval is added before the tick, since the tick may set a different one for the
        // next step; the boot's 34900 is the sum of these waits.
        waited += Panel().tmrNewRecord->Interval();
        // The step is read before the tick, so the callback gets the step that tick handled.
        const int16_t step = modText.intPanelStep;
        Panel().tmrNewRecord_Timer();
        if (eachTick)
            eachTick(step);
    }
    return waited;
}

std::vector<QString> Rows()
{
    std::vector<QString> rows;
    // Only the non-empty captions of rows 1 to 10 are kept, in row order; row 0 is the heading.
    for (int row = 1; row <= 10; ++row)
        if (!Panel().lblLinks(row)->Caption().isEmpty())
            rows.push_back(Panel().lblLinks(row)->Caption());
    return rows;
}

// Sounds are on so the media seam records them, and the panel is not booted, so the first red
// click runs the boot.
class DataPanel : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.blnPlaySounds = true;
        modText.intPanel = 1;
        Panel().show();
    }

    static void Boot()
    {
        // A booted panel switches on at the red click instead of booting.
        modText.blnPanelBooted = true;
    }

    static void SwitchOn()
    {
        // The click starts the pause, which must end before the panel is on.
        Panel().imgRed_Click();
        Panel().FinishPowerPause();
    }
};

TEST_F(DataPanel, TheBootTellsItsWholeStoryOnTheTimerAndEndsWithTheContinueLink)
{
    EXPECT_FALSE(Shows(Panel().lblNewRecord(0)));
    // An unbooted panel's red click starts the boot on the record timer, which ticks every 100 ms
    // at first.
    Panel().imgRed_Click();
    EXPECT_TRUE(Shows(Panel().lblNewRecord(0)));
    EXPECT_EQ(Panel().tmrNewRecord->Interval(), 100);
    std::vector<int16_t> whirrs;
    // The whirr must be opened once only, at the tick that handled step 1.
    const int waited = RunSequence([&](int16_t step) {
        if (!Sounds().empty() && Sounds().back() == "whirr1" && SoundCount() > whirrs.size())
            whirrs.push_back(step);
        // Through steps 1 to 51 the buttons and the continue link stay hidden, and the panel is
        // not yet booted.
        if (step >= 1 && step < 52) {
            EXPECT_FALSE(Shows(Panel().imgRed)) << step;
            EXPECT_FALSE(Shows(Panel().imgGreen)) << step;
            EXPECT_FALSE(Shows(Panel().lblNewRecord(1))) << step;
            EXPECT_FALSE(modText.blnPanelBooted) << step;
        }
        if (step == 14) {
            EXPECT_TRUE(Status().endsWith("Attempting to connect to backup library. . . Data found!"));
        }
    });
    // The boot ends at step 53 with the booted flag set and the buttons and continue link back.
    EXPECT_EQ(waited, 34900);
    EXPECT_EQ(whirrs, std::vector<int16_t>{1});
    EXPECT_EQ(modText.intPanelStep, 53);
    EXPECT_TRUE(modText.blnPanelBooted);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(Shows(Panel().lblNewRecord(1)));
    EXPECT_EQ(Status(),
              "Panel Runtime v1.203.495.23\rLast build date: October 17, 2154 A.D.\r\r"
              "Attempting to connect to the datacore. . . . . \rERROR: datacore not found!\r"
              "Attempting to connect to backup library. . . Data found!\r"
              "Running data integrity check. . . . . \r"
              "ERROR: data integrity check failed! The data is badly corrupted.\r"
              "Attempting to find valid data. . . . . . \r"
              "Data found! Establishing links to records. . . . . . . . . . . . . . . . . . . . . \r"
              "Links created. WARNING: It was not possible to create links to all the valid data. Some records may "
              "be unavailable until a valid link is found. The system will attempt to repair itself as the "
              "opportunity arises.\rBoot sequence complete. The system is ready for operation.");

    // Caption keeps the whole text, while text() is what the label shows; only its tail fits.
    EXPECT_TRUE(Panel().lblNewRecord(0)->text().endsWith(
        "Boot sequence complete. The system is ready for operation."))
        << "the whole text outgrows the label: its last lines show";
    EXPECT_FALSE(Panel().lblNewRecord(0)->text().startsWith("Panel Runtime"));

    // The continue link switches the panel on after the click's pause.
    Panel().lblNewRecord_Click(1);
    // Clicking the continue link hides the status and starts the same pause the power click uses.
    EXPECT_FALSE(Shows(Panel().lblNewRecord(0)));
    EXPECT_TRUE(Panel().IsPowerPausing());
    Panel().FinishPowerPause();
    EXPECT_TRUE(Panel().blnPanelOn);
    EXPECT_EQ(Panel().lblHeader(1)->Caption(), "Entrance Airlock");
}

TEST_F(DataPanel, BootPanelStartsTheBootFromScratch)
{
    // Leftover text and a late step show that BootPanel clears both and starts the timer.
    Panel().SetStatusText("old text");
    modText.intPanelStep = 120;
    Panel().BootPanel();
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(modText.intPanelStep, 0);
    EXPECT_TRUE(Panel().tmrNewRecord->Enabled());
    Panel().tmrNewRecord_Timer();
    EXPECT_EQ(Status(), "") << "the first tick adds nothing";
}

TEST_F(DataPanel, TheFilingNamesWhereTheRecordWentForEachHiddenRecord)
{
    // Where a found record is filed depends on the panel it was found on, the file location and
    // whether the Zavaz file is found. For example, on panel 4 with location 4 the status names
    // the Cafeteria and the Laboratory, or the Cafeteria alone once that file is found.
    const struct {
        int16_t foundOn;
        int16_t fileLocation;
        const char* zavazMissing;
        const char* zavazFound;
    } cases[] = {
        {2, 2, "Secured Laboratory", "Secured Laboratory"},
        {4, 4, "Base Cafeteria, Secured Laboratory", "Base Cafeteria"},
        {9, 4, "Base Cafeteria, Secured Laboratory", "Base Cafeteria"},
        {11, 1, "Entrance Airlock", "Entrance Airlock"},
        {11, 4, "Base Cafeteria", "Base Cafeteria"},
        {14, 1, "Entrance Airlock, Base Cafeteria, Secured Laboratory", "Entrance Airlock, Base Cafeteria"},
    };
    Boot();
    for (const auto& c : cases)
        for (const bool zavaz : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.foundOn << " zavaz " << zavaz);
            modText.intPanel = c.foundOn;
            modText.blnFoundZavazFile = zavaz;
            modText.intFileLocation = c.fileLocation;
            // Leftover status text must be cleared by the start, since the whole status is
            // compared.
            Panel().SetStatusText("left over");
            frmPanel->StartNewRecordSequence();
            // The seam is emptied after the start, so only the sounds played by the ticks are
            // counted: one whirr.
            tst::Seams().media.Reset();
            const int waited = RunSequence([](int16_t step) {
                // Steps 100 to 140 keep both buttons hidden.
                if (step >= 100 && step < 141) {
                    EXPECT_FALSE(Shows(Panel().imgRed) || Shows(Panel().imgGreen)) << step;
                }
            });
            // Every filing takes 18400 ms of ticks and ends at step 142, whatever place it names.
            EXPECT_EQ(waited, 18400);
            EXPECT_EQ(Sounds(), std::vector<std::string>{"whirr1"});
            EXPECT_EQ(modText.intPanelStep, 142);
            EXPECT_TRUE(ButtonsShown());
            EXPECT_TRUE(Shows(Panel().lblNewRecord(1)));
            const QString place = QString::fromLatin1(zavaz ? c.zavazFound : c.zavazMissing);
            EXPECT_EQ(Status(), "Attempting to locate record in datacore. . . . . . . . . . . . . . . \r\r"
                                "New link matrix found!\rProbing matrix. . . . . . . . . \r"
                                "Requested message located!\r\rPreviously unlinked data located!\r"
                                "Filing new data. . . . . . . . . . \rNew data filed under: " +
                                    place +
                                    "\r\rPlease press the link below to continue to the original message.");
        }
}

TEST_F(DataPanel, FileNewRecordFilesUnderTheEnergyPlant)
{
    modText.intPanel = 5;
    // From panel 5 the record is filed under panel 5, and the sequence starts at step 100.
    Panel().FileNewRecord();
    EXPECT_EQ(modText.intFileLocation, 5);
    EXPECT_EQ(modText.intPanelStep, 100);
    RunSequence();
    EXPECT_TRUE(Status().contains("New data filed under: Zero-Point Energy Plant\r\r"));
}

TEST_F(DataPanel, PowerBackAndEscActAfterTheClicksPause)
{
    Boot();
    // Switching on: click, pause, then header and list.
    Panel().imgRed_Click();
    // The switch-on click plays beep4 but leaves the panel off until the pause ends.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"beep4"});
    EXPECT_FALSE(Panel().blnPanelOn);
    EXPECT_FALSE(Shows(Panel().lblHeader(0)));
    // Clicks during the pause are ignored.
    Panel().imgRed_Click();
    Panel().imgGreen_Click();
    // Still one sound, so neither click during the pause played anything.
    EXPECT_EQ(SoundCount(), 1u);
    Panel().FinishPowerPause();
    EXPECT_TRUE(Panel().blnPanelOn);
    // Once the panel is on, headers 0 to 4 and rows 0 to 10 all show, empty rows included.
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(Shows(Panel().lblHeader(i)));
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(Shows(Panel().lblLinks(i)));

    // A row opens its record; back rebuilds the list.
    Panel().lblLinks_Click(2);
    EXPECT_EQ(modText.intPanelItem, 2);
    EXPECT_TRUE(Shows(Panel().lblBody(0)) && Shows(Panel().txtBox));
    EXPECT_FALSE(Shows(Panel().lblLinks(0)));
    // Green acts as back: it hides the record and shows the list again.
    Panel().imgGreen_Click();
    EXPECT_FALSE(Shows(Panel().lblBody(0)) || Shows(Panel().txtBox));
    EXPECT_TRUE(Shows(Panel().lblLinks(1)));

    // Esc with the record's text box focused: click, pause, off, and only then the form closes.
    Panel().lblLinks_Click(1);
    tst::Seams().media.Reset();
    PressEsc(*Panel().txtBox);
    // Esc plays beep3 and starts the switch-off pause.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"beep3"});
    EXPECT_FALSE(Panel().isHidden()) << "the form waits for the switch-off";
    PressEsc(Panel());  // a second Esc during the pause is the same request
    Panel().FinishPowerPause();
    EXPECT_FALSE(Panel().blnPanelOn);
    // Only after the pause is the panel off and the form hidden, with header, list and record all
    // hidden.
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_FALSE(Shows(Panel().lblHeader(0)) || Shows(Panel().lblLinks(1)) || Shows(Panel().txtBox));

    // Dark: back does nothing, Esc only hides.
    Panel().show();
    tst::Seams().media.Reset();
    // With the panel off, green plays nothing and Esc hides the form at once, with no pause.
    Panel().imgGreen_Click();
    EXPECT_EQ(SoundCount(), 0u);
    PressEsc(Panel());
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_FALSE(Panel().IsPowerPausing());
}

TEST_F(DataPanel, ThePausesOwnTimerEndsItAndTheEscWaitingForIt)
{
    Boot();
    Panel().imgRed_Click();
    // The pause is a child timer named powerPause with a 200 ms interval.
    auto* pause = Panel().findChild<QTimer*>("powerPause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->interval(), 200);
    EXPECT_TRUE(pause->isActive());
    PressEsc(Panel());
    pause->setInterval(0);  // due at once rather than after 200 ms
    // The first pass fires the pause and switches the panel on, and the waiting Esc then starts a
    // switch-off pause. The second pass fires that one, since the interval is still 0, which
    // switches the panel off and hides the form.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Panel().blnPanelOn) << "switched on when the pause ended";
    EXPECT_TRUE(Panel().IsPowerPausing()) << "and the waiting Esc switches it off again";
    QCoreApplication::processEvents();
    EXPECT_FALSE(Panel().blnPanelOn);
    EXPECT_TRUE(Panel().isHidden());
}

TEST_F(DataPanel, TheRecordBodyKeepsItsTextAndShowsCrLfAsOneLineBreak)
{
    Panel().txtBox->SetText("first line\r\nsecond line");
    // The text reads back unchanged, CR LF included, while the document shows it as two blocks.
    EXPECT_EQ(Panel().txtBox->Text(), "first line\r\nsecond line");
    EXPECT_EQ(Panel().txtBox->document()->blockCount(), 2);
    EXPECT_EQ(Panel().txtBox->document()->lastBlock().text(), "second line");
}

TEST_F(DataPanel, EscDuringTheBootOnlyClosesAndTheBootRunsOn)
{
    Panel().imgRed_Click();
    // Two ticks into the boot, Esc hides the form but leaves the boot's timer running.
    Panel().tmrNewRecord_Timer();
    Panel().tmrNewRecord_Timer();
    PressEsc(Panel());
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_TRUE(Panel().tmrNewRecord->Enabled());
    RunSequence();
    Panel().show();
    // The boot ran out while the form was hidden, so the continue link is waiting when the form
    // shows again.
    EXPECT_TRUE(Shows(Panel().lblNewRecord(1)));
    Panel().imgRed_Click();  // the power button waits for the continue link
    EXPECT_FALSE(Panel().IsPowerPausing());
}

TEST_F(DataPanel, EmptyRowsAndHeadingsAreInertAndAMissInTheLinkTableReloadsTheRecord)
{
    Boot();
    modText.intPanel = 2;
    SwitchOn();
    tst::Seams().media.Reset();
    // The heading row 0, the empty row 3 and the related heading 0 play no sound and stay visible.
    Panel().lblLinks_Click(0);
    Panel().lblLinks_Click(3);  // panel 2 shows two rows in a new game
    Panel().lblRelated_Click(0);
    EXPECT_EQ(SoundCount(), 0u);
    EXPECT_TRUE(Shows(Panel().lblLinks(3)));

    // Record 2 of panel 2: link 2 leads to record 4, link 3 is in no row of the table.
    Panel().lblLinks_Click(2);
    Panel().lblRelated_Click(2);
    EXPECT_EQ(modText.intPanelItem, 4);
    Panel().lblRelated_Click(3);
    // Link 3 has no entry in the table, so the item stays 4; each of the three clicks still plays
    // click1.
    EXPECT_EQ(modText.intPanelItem, 4);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"click1", "click1", "click1"}));

    const struct {
        int16_t panel, item, link, target;
    } links[] = {{1, 1, 1, 12}, {1, 1, 3, 10}, {1, 2, 1, 9}, {1, 4, 1, 9}, {1, 6, 2, 11},
                 {2, 2, 1, 5},  {4, 5, 1, 7},  {4, 2, 2, 8}, {11, 2, 1, 6}, {11, 3, 1, 3}};
    // Panel and item are set directly, without opening a record, so only the link lookup is
    // tested: for example, panel 11, item 2, link 1 leads to item 6.
    for (const auto& l : links) {
        modText.intPanel = l.panel;
        modText.intPanelItem = l.item;
        Panel().lblRelated_Click(l.link);
        EXPECT_EQ(modText.intPanelItem, l.target) << l.panel << "/" << l.item << "/" << l.link;
    }
}

TEST_F(DataPanel, TheHeaderNamesThePlaceAndAnUnknownIdKeepsTheOldName)
{
    // Ids 20, 10 and 3 run last: 20 sets the Experimental Research Laboratory name, and the
    // unknown 10 and 3 leave it in place.
    const std::pair<int16_t, const char*> places[] = {
        {1, "Entrance Airlock"},
        {2, "Secured Laboratory"},
        {4, "Base Cafeteria"},
        {5, "Zero-Point Energy Plant"},
        {7, "Artilect Research Center"},
        {9, "Tachyon Communications Center"},
        {11, "Wormhole Transporter Research Center"},
        {14, "Wormhole Transporter System"},
        {20, "Experimental Research Laboratory"},
        {10, "Experimental Research Laboratory"},
        {3, "Experimental Research Laboratory"},
    };
    for (const auto& [panel, place] : places) {
        modText.intPanel = panel;
        frmPanel->LoadText_SmallPanelHeader();
        EXPECT_EQ(Panel().lblHeader(1)->Caption(), place) << panel;
    }
    // The other four header lines are fixed text, checked after the last load.
    EXPECT_EQ(Panel().lblHeader(0)->Caption(), "Kessenmoor Spatial Mechanics Laboratory");
    EXPECT_EQ(Panel().lblHeader(2)->Caption(), "August 12, 3094 A.D.");
    EXPECT_EQ(Panel().lblHeader(3)->Caption(), "Your security clearance is: non-existent");
    EXPECT_EQ(Panel().lblHeader(4)->Caption(), "System health: extremely poor");
}

TEST_F(DataPanel, TheListGrowsWithTheRecordsFoundAndThePlant)
{
    // Bit flags for the found records and the plant state; each case sets the eight globals from
    // them.
    enum Flag { None = 0, Zavaz = 1, Dezadi = 2, Diradu = 4, Update = 8, Failure = 16, Evacuation = 32, Plant = 64, Lights = 128 };
    const struct {
        int16_t panel;
        int flags;
        std::vector<QString> rows;
    } cases[] = {
        {1, None, {"#1) Planetary Status Update (March 28, 2815)", "#2) Base Suspension Notice (March 19, 2815)",
                   "#3) New Research Directive (March 16, 2814)", "#4) Response to Critics (July 3, 2814)"}},
        {1, Update, {"#1) Planetary Status Update (March 28, 2815)", "#2) Base Suspension Notice (March 19, 2815)",
                     "#3) New Research Directive (March 16, 2814)", "#4) Response to Critics (July 3, 2814)",
                     "#5) Data Link Created (December 28, 2814)", "#6) Data Link Lost (March 28, 2815)",
                     "#7) Research Base Data (March 28, 2815)"}},
        {1, Evacuation, {"#1) Planetary Status Update (March 28, 2815)", "#2) Base Suspension Notice (March 19, 2815)",
                         "#3) New Research Directive (March 16, 2814)", "#4) Response to Critics (July 3, 2814)",
                         "#5) Data Link Created (December 28, 2814)", "#6) Data Link Lost (March 28, 2815)",
                         "#7) Research Base Data (March 28, 2815)", "#8) Secret Research Base Update (no date)"}},
        {2, None, {"#1) Laboratory Closed (April 22, 2814)", "#2) Accident Report (April 22, 2814)"}},
        {2, Update, {"#1) Laboratory Closed (April 22, 2814)", "#2) Accident Report (April 22, 2814)"}},
        {2, Dezadi, {"#1) Laboratory Closed (April 22, 2814)", "#2) Accident Report (April 22, 2814)",
                     "#3) Zavaz - Personal Note (July 2, 2814)"}},
        {4, None, {"#1) Cafeteria Closed (March 19, 2815)"}},
        {4, Zavaz, {"#1) Cafeteria Closed (March 19, 2815)"}},
        {4, Dezadi, {"#1) Cafeteria Closed (March 19, 2815)", "#2) Rodidiv - Personal Note (March 25, 2814)"}},
        {4, Diradu, {"#1) Cafeteria Closed (March 19, 2815)", "#2) Rodidiv - Personal Note (March 25, 2814)",
                     "#3) Rodidiv - Tampering (December 27, 2814)", "#4) Rodidiv - Action (December 28, 2814)"}},
        {4, Failure, {"#1) Cafeteria Closed (March 19, 2815)", "#2) Rodidiv - Personal Note (March 25, 2814)",
                      "#3) Rodidiv - Tampering (December 27, 2814)", "#4) Rodidiv - Action (December 28, 2814)",
                      "#5) Rodidiv - Time to Leave (March 15, 2815)"}},
        {4, Evacuation, {"#1) Cafeteria Closed (March 19, 2815)", "#2) Rodidiv - Personal Note (March 25, 2814)",
                         "#3) Rodidiv - Tampering (December 27, 2814)", "#4) Rodidiv - Action (December 28, 2814)",
                         "#5) Rodidiv - Time to Leave (March 15, 2815)", "#6) Rodidiv - Nightmare (March 17, 2815)"}},
        {5, None, {"#1) Power Plant Status Update (January 1, 3094)", "#2) Power Plant Closing (September 20, 2814)",
                   "#3) Power Plant Restored (October 5, 2814)", "#4) New Safety Settings (October 6, 2814)",
                   "#5) System Scan Results (January 1, 3094)", "#6) Emergency System (October 6, 2814)"}},
        {5, Lights, {"#1) Power Plant Status Update (January 1, 3094)", "#2) Power Plant Closing (September 20, 2814)",
                     "#3) Power Plant Restored (October 5, 2814)", "#4) New Safety Settings (October 6, 2814)",
                     "#5) System Scan Results (January 1, 3094)", "#6) Emergency System (October 6, 2814)",
                     "#7) Power Plant Status Update (August 12, 3094)"}},
        {7, None, {"#1) Artilect Status Update (January 1, 3094)", "#2) Crager - Personal Note (September 13, 2814)",
                   "#3) Security Installation (September 19, 2814)", "#4) Translation Table (September 22, 2814)",
                   "#5) System Scan Results (January 1, 3094)"}},
        {7, Plant, {"#1) Artilect Status Update (August 12, 3094)", "#2) Crager - Personal Note (September 13, 2814)",
                    "#3) Security Installation (September 19, 2814)", "#4) Translation Table (September 22, 2814)",
                    "#5) System Scan Results (January 1, 3094)"}},
        {9, None, {"#1) Comm. Status Update (January 1, 3094)", "#2) Diradu - Personal Note (April 28, 2814)",
                   "#3) If Only (April 24, 2814)", "#4) Important Notes (January 1, 3094)"}},
        {11, None, {"#1) Energy Storage Update (January 1, 3094)", "#2) Cooling Problem Notice (February 8, 2815)",
                    "#3) Wormhole Status (February 19, 2815)", "#4) Wormhole Failure (February 28, 2815)",
                    "#5) System Upgrade (December 5, 2814)"}},
        {14, None, {"#1) Base Evacuation (March 26, 2815)", "#2) Parting Thoughts (March 26, 2928)"}},
        {20, None, {"#1) RE: Deep Space (June 8, 2796)", "#2) RE: Deep Space (June 10, 2796)",
                    "#3) RE: Spaceflight (April 6, 2801)", "#4) RE: Research (December 16, 2814)",
                    "#5) Zavaz's End (December 31, 2814)"}},
        {10, Evacuation | Plant, {}},
    };
    for (const auto& c : cases) {
        modText.blnFoundZavazFile = c.flags & Zavaz;
        modText.blnFoundDezadiFile = c.flags & Dezadi;
        modText.blnFoundDiraduNote = c.flags & Diradu;
        modText.blnFoundWormholeUpdate = c.flags & Update;
        modText.blnFoundWormholeFailure = c.flags & Failure;
        modText.blnFoundBaseEvacuation = c.flags & Evacuation;
        modGlobal.blnPowerPlantOn = c.flags & Plant;
        modGlobal.blnEmergencyLights = c.flags & Lights;
        modText.intPanel = c.panel;
        // Stale captions show that the load rewrites every row, clearing the rows past the list.
        for (int row = 1; row <= 10; ++row)
            Panel().lblLinks(row)->SetCaption("stale");
        frmPanel->LoadText_SmallPanelList();
        // Row 0 is the heading on every panel, even panel 10, which has no rows.
        EXPECT_EQ(Panel().lblLinks(0)->Caption(), "Available Data Items");
        EXPECT_EQ(Rows(), c.rows) << c.panel << " flags " << c.flags;
        for (int row = static_cast<int>(c.rows.size()) + 1; row <= 10; ++row)
            EXPECT_EQ(Panel().lblLinks(row)->Caption(), "") << row;
    }
}

TEST_F(DataPanel, TheLayoutPlacesEveryControlAndTheHelpersOnlyShowOrHide)
{
    // The layout places the controls: rows 1 to 10 sit 24 px apart starting at y 332, and the
    // related links form a heading and three columns of two.
    modInterface.PositionPanelControls();
    EXPECT_EQ(Panel().lblHeader(0)->geometry(), QRect(48, 96, 433, 17));
    EXPECT_EQ(Panel().lblHeader(1)->geometry(), QRect(48, 116, 433, 17));
    EXPECT_EQ(Panel().lblHeader(3)->geometry(), QRect(48, 144, 433, 17));
    EXPECT_EQ(Panel().lblHeader(4)->geometry(), QRect(48, 164, 433, 17));
    EXPECT_EQ(Panel().lblHeader(2)->geometry(), QRect(48, 216, 433, 17));
    EXPECT_EQ(Panel().lblBody(0)->geometry(), QRect(44, 296, 441, 17));
    EXPECT_EQ(Panel().txtBox->geometry(), QRect(44, 312, 441, 277));
    const QRect related[] = {{48, 592, 145, 17}, {48, 612, 145, 17},  {48, 628, 145, 17}, {192, 612, 145, 17},
                             {192, 628, 145, 17}, {340, 612, 145, 17}, {340, 628, 145, 17}};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(Panel().lblRelated(i)->geometry(), related[i]) << i;
    EXPECT_EQ(Panel().imgRed->geometry(), QRect(176, 664, 73, 65));
    EXPECT_EQ(Panel().imgGreen->geometry(), QRect(280, 664, 73, 65));
    EXPECT_EQ(Panel().lblLinks(0)->geometry(), QRect(44, 296, 429, 17));
    const int tops[] = {332, 356, 380, 404, 428, 452, 476, 500, 524, 548};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(Panel().lblLinks(k)->geometry(), QRect(44, tops[k - 1], 429, 17)) << k;
    EXPECT_EQ(Panel().lblNewRecord(0)->geometry(), QRect(44, 292, 441, 321));
    EXPECT_EQ(Panel().lblNewRecord(1)->geometry(), QRect(240, 624, 245, 13));

    // ShowRecord shows the title and body but no related label.
    modInterface.ShowRecord();
    EXPECT_TRUE(Shows(Panel().lblBody(0)) && Shows(Panel().txtBox));
    EXPECT_FALSE(Shows(Panel().lblRelated(0)) || Shows(Panel().lblRelated(1)));
    vb::SetVisible(*Panel().lblRelated(3), true);
    modInterface.ShowHeader();
    // HideHeader hides more than the header: the record and any related label go too.
    modInterface.HideHeader();
    EXPECT_FALSE(Shows(Panel().lblBody(0)) || Shows(Panel().txtBox) || Shows(Panel().lblRelated(3)) ||
                 Shows(Panel().lblHeader(2)));
}

TEST_F(DataPanel, ANewGameOrALoadEndsTheOldGamesSequenceAndLeavesThePanelDark)
{
    // A boot running when a new game starts does not boot the new game's panels.
    Panel().imgRed_Click();
    // The boot is ten ticks in when the new game starts.
    for (int i = 0; i < 10; ++i)
        Panel().tmrNewRecord_Timer();
    // The reset keeps the form loaded but stops the timer, restores the buttons, clears the booted
    // flag and hides both status labels.
    ResetForNewGame();
    ASSERT_TRUE(frmPanel.IsLoaded());
    EXPECT_FALSE(Panel().tmrNewRecord->Enabled());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(modText.blnPanelBooted);
    EXPECT_FALSE(Shows(Panel().lblNewRecord(0)) || Shows(Panel().lblNewRecord(1)));

    // A filing running, then a game saved after a filing is loaded: the panel is dark and its buttons work.
    Boot();
    modText.intPanel = 4;
    SwitchOn();
    Panel().lblLinks_Click(1);
    modText.intFileLocation = 4;
    frmPanel->StartNewRecordSequence();
    Panel().tmrNewRecord_Timer();
    // A filing stopped midway, then the step set as a loaded save has it, must leave the panel
    // dark with working buttons.
    StopRunningSequences();
    modText.intPanelStep = 142;  // as the loaded game has it
    EXPECT_FALSE(Panel().tmrNewRecord->Enabled());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(Panel().blnPanelOn);
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(Shows(Panel().lblHeader(i)));
    EXPECT_FALSE(Shows(Panel().lblNewRecord(0)) || Shows(Panel().lblNewRecord(1)) || Shows(Panel().lblLinks(0)) ||
                 Shows(Panel().txtBox));
    SwitchOn();
    EXPECT_TRUE(Panel().blnPanelOn);
}

TEST_F(DataPanel, EscDuringFilingThenContinueThenPowerShowsTheListAlone)
{
    // Panel 11's row 3 is open, and then the filing sequence starts for item 3 of panel 1.
    Boot();
    modText.intPanel = 11;
    SwitchOn();
    Panel().lblLinks_Click(3);
    modText.intFileLocation = 1;
    modText.intFileItem = 3;
    frmPanel->StartNewRecordSequence();
    EXPECT_FALSE(Shows(Panel().lblBody(0))) << "title and body wait for the continue link";
    Panel().tmrNewRecord_Timer();
    // Esc one tick into the filing switches the panel off and hides the form, while the filing
    // runs on.
    PressEsc(Panel());
    Panel().FinishPowerPause();
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_FALSE(Panel().blnPanelOn);
    RunSequence();
    Panel().show();
    // The continue link then opens item 3 in the text box.
    Panel().lblNewRecord_Click(1);
    EXPECT_TRUE(Shows(Panel().txtBox));
    EXPECT_EQ(modText.intPanelItem, 3);
    // Switching on afterwards shows the list with no record.
    SwitchOn();
    EXPECT_TRUE(Panel().blnPanelOn);
    EXPECT_TRUE(Shows(Panel().lblLinks(1)));
    EXPECT_FALSE(Shows(Panel().lblBody(0)) || Shows(Panel().txtBox)) << "the list alone";
}

TEST_F(DataPanel, HoverColoursRowsAndLinksUntilThePointerIsOverTheBareForm)
{
    Boot();
    SwitchOn();
    // Row 2 lights in 0x0040C0, the heading row 0 stays white, and moving over the bare form
    // returns row 2 to white.
    Panel().lblLinks_MouseMove(2);
    EXPECT_EQ(vb::BgrFromColor(Panel().lblLinks(2)->palette().color(QPalette::WindowText)), 0x0040C0u);
    Panel().lblLinks_MouseMove(0);
    EXPECT_EQ(vb::BgrFromColor(Panel().lblLinks(0)->palette().color(QPalette::WindowText)), 0xFFFFFFu);
    Panel().Form_MouseMove();
    EXPECT_EQ(vb::BgrFromColor(Panel().lblLinks(2)->palette().color(QPalette::WindowText)), 0xFFFFFFu);
}

}  // namespace
