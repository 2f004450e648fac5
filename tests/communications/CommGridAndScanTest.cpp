/*
 * Tests the communications window's Electrical Grid screen and its extended-log scan by calling
 * FrmCommunications' click and mouse handlers and firing its tmrConfusion timer by hand, then
 * checking modCamera state, label background colours, sound starts and the boot panel text. The
 * CommGrid fixture starts each test from a new game with sounds on. Its helpers open the grid with
 * two listed devices, switch the selected device and fire ticks. CommScan adds starting a scan and
 * reading the panel. Random draws and the clock come from tst::Seams, so each draw must be queued
 * before the tick that uses it. One test calls comm::ScanStep directly on a local ModCamera, with
 * no window involved.
 */
#include "engine/communications/CommScan.h"
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/mainwindow/FrmDebug.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The background of a device label at rest; the hovered and the selected labels take
// kHighlightedItem instead.
const QColor kNormalItem(0x00, 0x00, 0xC0);     // #0000C0
const QColor kHighlightedItem(0x00, 0x00, 0x40);  // #000040
// Selecting a device resets every grid cell to this colour, so a test can find the one cell a tick
// painted.
const QColor kYellow(0xFF, 0xFF, 0x00);

class CommGrid : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Clears whatever modCamera state the previous test left behind.
        ResetForNewGame();
        // Several tests count sound starts, so sounds are switched on for all of them.
        modGlobal.blnPlaySounds = true;
    }

    static FrmCommunications& View() { return *frmCommunications; }
    static bool Shown(const QWidget* control) { return vb::IsVisible(*control); }
    static QColor Back(const QWidget* control) { return control->palette().color(QPalette::Window); }

    // How many times the sound file was started.
    static int Played(const char* file)
    {
        // The count covers the whole test so far, so callers that need one action's sounds
        // subtract an earlier count, as the scheme test does.
        int count = 0;
        // Only the file name is compared, so the directory a sound is opened from does not matter.
        for (const QString& opened : tst::Seams().media.Opened())
            count += QFileInfo(opened).fileName() == QLatin1String(file) ? 1 : 0;
        return count;
    }

    // The Electrical Grid screen with two devices listed.
    static void OpenGridWithTwoItems()
    {
        // Both devices are made visible and captioned before the screen opens. The menu click also
        // starts one click1.wav, which later counts include.
        modCamera.blnPowerItemShown(0) = true;
        modCamera.blnPowerItemShown(1) = true;
        modCamera.strPowerItemCaption(0) = QStringLiteral("Energy Storage");
        modCamera.strPowerItemCaption(1) = QStringLiteral("Atmos Control");
        View().imgGreen_Click();
        View().lblMenu_Click(0);
    }

    // Selects item 0, or item 1 while 0 is selected.
    static void SelectTheOtherItem()
    {
        // With nothing selected (-1) this picks item 0. Any selection change turns every cell
        // yellow again.
        emit View().lblPowerItem(modCamera.intSelectedPowerItem == 0 ? 1 : 0)->Click();
    }

    // Calls the timer's Tick directly, so the tests decide exactly how many ticks run.
    static void Tick(int times = 1)
    {
        for (int tick = 0; tick < times; ++tick)
            View().tmrConfusion->Tick();
    }
};

TEST_F(CommGrid, TheCellsAndTheMessageLineSwitchTheColourScheme)
{
    enum Clicked { Upper, Lower, Message };
    struct Case {
        Clicked clicked;
        int16_t before;
        int16_t after;
        bool beep;
    };
    // Upper cells switch to scheme 1 with a beep, or from scheme 1 back to 0 silently. Lower cells
    // do the same with scheme 2. The message line always sets 3 without a beep. For example, upper
    // clicked in scheme 2 gives 1 and one beep2.wav.
    const Case cases[] = {
        {Upper, 1, 0, false}, {Upper, 0, 1, true},  {Upper, 2, 1, true},  {Upper, 3, 1, true},
        {Lower, 2, 0, false}, {Lower, 0, 2, true},  {Lower, 1, 2, true},  {Lower, 3, 2, true},
        {Message, 0, 3, false}, {Message, 1, 3, false}, {Message, 2, 3, false}, {Message, 3, 3, false},
    };
    OpenGridWithTwoItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.clicked << " in scheme " << c.before);
        modCamera.intShiftMode = c.before;
        // Starts are cumulative across the cases, so only this click's own beep is counted.
        const int beeps = Played("beep2.wav");
        if (c.clicked == Upper)
            emit View().lblShift1(40)->Click();
        else if (c.clicked == Lower)
            emit View().lblShift2(3)->Click();
        else
            emit View().lblMessages->Click();
        EXPECT_EQ(modCamera.intShiftMode, c.after);
        EXPECT_EQ(Played("beep2.wav") - beeps, c.beep ? 1 : 0);
    }
}

TEST_F(CommGrid, SelectingAnotherItemAndDeselecting)
{
    OpenGridWithTwoItems();
    ASSERT_TRUE(Shown(View().lblShift1(0)));
    // Stopped first, so the check after the click shows that selecting a device restarts it.
    View().tmrConfusion->SetEnabled(false);

    // Hovering highlights only the hovered item.
    emit View().lblPowerItem(0)->MouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    EXPECT_EQ(Back(View().lblPowerItem(0)), kHighlightedItem);
    EXPECT_EQ(Back(View().lblPowerItem(1)), kNormalItem);

    // SetBackColor takes the desk's red-lowest value, so 0x0000FF reads back as red and 0xFF0000
    // as blue. Both are non-yellow, so the reset to yellow is visible.
    View().lblShift1(5)->SetBackColor(0x0000FF);
    View().lblShift2(47)->SetBackColor(0xFF0000);
    // Any scheme drops to 0 when an item is selected; this one starts from 2.
    modCamera.intShiftMode = 2;
    emit View().lblPowerItem(0)->Click();
    EXPECT_EQ(modCamera.intSelectedPowerItem, 0);
    EXPECT_EQ(modCamera.intShiftMode, 0);
    EXPECT_TRUE(View().tmrConfusion->Enabled());
    EXPECT_EQ(Played("click1.wav"), 2) << "the menu item, then the power item";
    EXPECT_EQ(Back(View().lblShift1(5)), kYellow);
    EXPECT_EQ(Back(View().lblShift2(47)), kYellow);
    EXPECT_EQ(Back(View().lblPowerItem(0)), kHighlightedItem) << "keeps its hover colour";

    // The pointer moves on to the other item, then over the bare picture: the selected one stays marked.
    emit View().lblPowerItem(1)->MouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    EXPECT_EQ(Back(View().lblPowerItem(0)), kHighlightedItem);
    EXPECT_EQ(Back(View().lblPowerItem(1)), kHighlightedItem);
    // Moving over the bare form clears the hover from the unselected item only.
    View().Form_MouseMove();
    EXPECT_EQ(Back(View().lblPowerItem(0)), kHighlightedItem);
    EXPECT_EQ(Back(View().lblPowerItem(1)), kNormalItem);

    emit View().lblPowerItem(1)->MouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    View().lblShift1(5)->SetBackColor(0x0000FF);
    modCamera.intShiftMode = 3;
    emit View().lblPowerItem(1)->Click();
    EXPECT_EQ(modCamera.intSelectedPowerItem, 1);
    EXPECT_EQ(modCamera.intShiftMode, 0);
    EXPECT_TRUE(View().tmrConfusion->Enabled());
    // Selecting item 1 returns item 0 to its resting colour.
    EXPECT_EQ(Back(View().lblPowerItem(0)), kNormalItem);
    EXPECT_EQ(Back(View().lblPowerItem(1)), kHighlightedItem);
    EXPECT_EQ(Back(View().lblShift1(5)), kYellow);

    // The same item again: deselected, the timer stops, the cells keep their colours.
    View().lblShift1(5)->SetBackColor(0x0000FF);
    modCamera.intShiftMode = 1;
    emit View().lblPowerItem(1)->Click();
    EXPECT_EQ(modCamera.intSelectedPowerItem, -1);
    EXPECT_EQ(modCamera.intShiftMode, 0);
    EXPECT_FALSE(View().tmrConfusion->Enabled());
    for (vb::VbLabel* item : View().lblPowerItem)
        EXPECT_EQ(Back(item), kNormalItem) << item->objectName().toStdString();
    EXPECT_EQ(Back(View().lblShift1(5)), QColor(0xFF, 0x00, 0x00));
    // Menu, item 0, item 1 and item 1 again each start one click1.wav.
    EXPECT_EQ(Played("click1.wav"), 4);
}

TEST_F(CommGrid, EachSchemePaintsOneCellOfEachRowWithTheDrawnColours)
{
    struct Case {
        int16_t scheme;
        // Queued in this order, one draw per value, before the tick that reads them.
        std::vector<float> draws;  // r1, r2, k1, k2
        int upperCell;
        QColor upper;
        int lowerCell;
        QColor lower;
    };
    // r1 = floor(R x 255) + 1, r2 likewise; a cell index floor(R x 48 - 1) + 1.
    const std::vector<float> extremes = {0.5f, 0.99f, 0.0f, 0.999f};  // r1 128, r2 253, cells 0 and 47
    // Scheme 0 paints red upper and blue lower. Scheme 1 paints green upper and red lower. Scheme
    // 2 paints (0, r1, r2) upper and (r2, r1, 0) lower. Scheme 3 quarters both values and paints
    // (r1, 0, r2) upper and (0, 0, r2) lower. Its second case traces as k2 0.02, floor(0.96 - 1) +
    // 1 = 0, and r1 0.021, floor(5.355) + 1 = 6, which quarters to 2.
    const Case cases[] = {
        {0, extremes, 0, QColor(128, 0, 0), 47, QColor(0, 0, 253)},
        {1, extremes, 0, QColor(0, 128, 0), 47, QColor(253, 0, 0)},
        {2, extremes, 0, QColor(0, 128, 253), 47, QColor(253, 128, 0)},
        // Quarters, halves to even: r1 2 -> 0, r2 14 -> 4; r1 6 -> 2, r2 10 -> 2.
        {3, {0.005f, 0.053f, 0.5f, 0.5f}, 24, QColor(0, 0, 4), 24, QColor(0, 0, 4)},
        {3, {0.021f, 0.037f, 0.5f, 0.02f}, 24, QColor(2, 0, 2), 0, QColor(0, 0, 2)},
    };
    OpenGridWithTwoItems();
    // A selected device keeps the timer running, so ticks paint.
    emit View().lblPowerItem(0)->Click();
    // A fixed clock value lets the test check what each tick reseeds with.
    tst::Seams().clock.seconds = 1234.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << ", r1 draw " << c.draws.front());
        // Switching the selection between cases makes every cell yellow, so each case sees only
        // its own two cells.
        SelectTheOtherItem();  // all cells yellow again
        modCamera.intShiftMode = c.scheme;
        for (const float draw : c.draws)
            tst::Seams().random.Queue({draw});
        Tick();
        // Every painting tick reseeds the generator from the clock's seconds before drawing.
        EXPECT_EQ(tst::Seams().random.Seeds().back(), 1234.5) << "reseeded from the clock";
        for (int cell = 0; cell <= 47; ++cell) {
            EXPECT_EQ(Back(View().lblShift1(cell)), cell == c.upperCell ? c.upper : kYellow) << "upper " << cell;
            EXPECT_EQ(Back(View().lblShift2(cell)), cell == c.lowerCell ? c.lower : kYellow) << "lower " << cell;
        }
    }
    // A scheme outside 0 to 3 paints nothing.
    SelectTheOtherItem();
    modCamera.intShiftMode = 4;
    Tick(3);
    for (int cell = 0; cell <= 47; ++cell)
        EXPECT_EQ(Back(View().lblShift1(cell)), kYellow);
}

TEST_F(CommGrid, TheTargetFigureChangesEveryThirtyTicksWithinZeroToFifty)
{
    OpenGridWithTwoItems();
    emit View().lblPowerItem(0)->Click();
    // The counter runs 1 to 29, and the thirtieth tick draws a new figure and sets it back to 0.
    ASSERT_EQ(modCamera.lngTargetTicks, 0);
    Tick(29);
    EXPECT_EQ(View().lblMessages->Caption(), QStringLiteral("0% of target"));
    EXPECT_EQ(modCamera.lngTargetTicks, 29);
    tst::Seams().random.Queue({0.0f});  // floor(0 x 95) - 50 = -50
    Tick();
    // A figure below zero shows without its sign, so -50 reads as 50%.
    EXPECT_EQ(View().lblMessages->Caption(), QStringLiteral("50% of target"));
    EXPECT_EQ(modCamera.lngTargetTicks, 0);
    Tick(29);
    EXPECT_EQ(View().lblMessages->Caption(), QStringLiteral("50% of target"));
    tst::Seams().random.Queue({0.99999994f});  // the largest draw below 1: floor(94.99...) - 50 = 44
    Tick();
    EXPECT_EQ(View().lblMessages->Caption(), QStringLiteral("44% of target"));
    Tick(29);
    tst::Seams().random.Queue({0.53f});  // floor(50.35) - 50 = 0
    Tick();
    EXPECT_EQ(View().lblMessages->Caption(), QStringLiteral("0% of target"));

    // A damaged saved game's counter at the top of a Long counts from 0 instead of failing on every tick.
    modCamera.lngTargetTicks = std::numeric_limits<int32_t>::max();
    Tick();
    EXPECT_EQ(modCamera.lngTargetTicks, 1);
    EXPECT_TRUE(View().tmrConfusion->Enabled());
}

TEST_F(CommGrid, WithNothingSelectedTheAnimationStopsAtItsFirstTick)
{
    OpenGridWithTwoItems();
    ASSERT_TRUE(View().tmrConfusion->Enabled());
    // Preset so the check below shows the stopping tick does not count.
    modCamera.lngTargetTicks = 12;
    Tick();
    EXPECT_FALSE(View().tmrConfusion->Enabled());
    EXPECT_EQ(modCamera.lngTargetTicks, 12);
    EXPECT_EQ(Back(View().lblShift1(0)), kYellow);

    // With no device listed the cells are hidden: the tick does nothing and the timer runs on.
    ResetForNewGame();
    View().imgGreen_Click();
    View().lblMenu_Click(0);
    modCamera.intSelectedPowerItem = 2;
    // Forty ticks pass the thirtieth, so an unchanged counter shows no tick did any work even with
    // a selected index set.
    Tick(40);
    EXPECT_TRUE(View().tmrConfusion->Enabled());
    EXPECT_EQ(modCamera.lngTargetTicks, 0);
}

// ---- The extended log's scan ----

TEST_F(CommGrid, TheDevelopersFullGridListsTheNineDevicesOnTheGridScreen)
{
    // This fills the grid with the nine devices listed below.
    frmDebug->cmdCommGrid_Click();
    View().imgGreen_Click();
    View().lblMenu_Click(0);
    const char* devices[] = {"Holograph Door",   "Backup EMSA Unit", "Energy Storage",
                             "Tachyon Receiver", "Atmos Control",    "Nano Repair Lab",
                             "Lower Dormitories", "Vending Machines", "Cafeteria Door"};
    for (int index = 0; index <= 8; ++index) {
        EXPECT_TRUE(Shown(View().lblPowerItem(index))) << index;
        EXPECT_EQ(View().lblPowerItem(index)->Caption().toStdString(), devices[index]);
    }
    // The tenth label stays hidden.
    EXPECT_FALSE(Shown(View().lblPowerItem(9)));
    // Leaving and coming back keeps the list.
    View().lblMenu_Click(1);
    View().imgGreen_Click();
    View().imgGreen_Click();
    View().lblMenu_Click(0);
    for (int index = 0; index <= 8; ++index)
        EXPECT_TRUE(Shown(View().lblPowerItem(index))) << "again " << index;
}

class CommScan : public CommGrid {
protected:
    static QString BoxText() { return View().txtBootPanel->toPlainText(); }

    // Runs one scan from the Extended Log Menu to its end.
    static void RunScan(int steps)
    {
        View().imgRed_Click();
        Tick(steps);
    }
};

TEST_F(CommScan, TheLockedScanEndsAtStepThirtyAndStopsItsTimer)
{
    // With a planet already found, the scan is the short locked one.
    modCamera.blnCoordEntered = true;
    modCamera.blnPlanetFound = true;
    View().imgRed_Click();
    Tick();
    EXPECT_EQ(BoxText(), QStringLiteral("Loading"));
    // Each tick advances the scan one step, and 29 ticks show four dots.
    Tick(28);
    EXPECT_EQ(BoxText(), QStringLiteral("Loading . . . ."));
    EXPECT_TRUE(View().tmrConfusion->Enabled());
    // The thirtieth tick adds the locked line, stops the timer and resets the step counter, and
    // the quadrant stays 0. The panel returns line breaks as \n, while ScanStep's own text in the
    // next test holds \r\n.
    Tick();
    EXPECT_EQ(BoxText(), QStringLiteral("Loading . . . .\n\nCurrent location is locked and ready for transmitting."));
    EXPECT_FALSE(View().tmrConfusion->Enabled());
    EXPECT_EQ(modCamera.intCommBootStep, 0);
    EXPECT_EQ(modCamera.intQuadrant, 0);
}

TEST_F(CommScan, ASearchShowsTheDotsThenTheCoreDumpInPiecesThenItsQuadrantLine)
{
    struct Case {
        int16_t quadrant;
        const char* line;
    };
    const Case cases[] = {
        {0, ""},
        {1, " No planet found in quadrant 1."},
        {4, "Planet found in quadrant 4.\r\nPlanet Coordinate: 4912-6458-2785-6465"},
        {5, " No planet found in quadrant 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quadrant);
        // A local ModCamera keeps this test apart from the window and the global state.
        ModCamera state;
        state.blnCoordEntered = true;
        state.intQuadrant = c.quadrant;
        QString text;
        std::vector<int> dots;
        std::vector<int> pieces;
        int dumped = 0;
        // Steps 1 to 108 each raise intCommBootStep by one and never stop. Step 1 replaces the
        // text, and later steps append or write nothing.
        for (int step = 1; step <= 108; ++step) {
            const comm::ScanOutput out = comm::ScanStep(state);
            ASSERT_EQ(state.intCommBootStep, step);
            ASSERT_FALSE(out.stop);
            if (step == 1) {
                EXPECT_EQ(out.write, comm::ScanOutput::Write::Replace);
                EXPECT_EQ(out.text, QStringLiteral("Loading"));
                text = out.text;
                continue;
            }
            if (out.write == comm::ScanOutput::Write::None)
                continue;
            ASSERT_EQ(out.write, comm::ScanOutput::Write::Append) << step;
            // A dot is appended every fifth step from 10 to 45, and the last one carries two line
            // breaks that end the loading part.
            if (out.text == QStringLiteral(" .") || out.text == QStringLiteral(" .\r\n\r\n")) {
                dots.push_back(step);
            } else {
                pieces.push_back(step);
                // Each core-dump piece runs from 73 to 158 characters without a line break. There
                // are 27 pieces, at steps 55, 57 and every second step from 60 to 108.
                EXPECT_GE(out.text.size(), 73) << step;
                EXPECT_LE(out.text.size(), 158) << step;
                EXPECT_FALSE(out.text.contains(QLatin1Char('\r')) || out.text.contains(QLatin1Char('\n')));
                dumped += static_cast<int>(out.text.size());
            }
            text += out.text;
        }
        EXPECT_EQ(dots, (std::vector<int>{10, 15, 20, 25, 30, 35, 40, 45}));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Loading . . . . . . . .\r\n\r\n")));
        std::vector<int> expectedPieces = {55, 57};
        for (int step = 60; step <= 108; step += 2)
            expectedPieces.push_back(step);
        EXPECT_EQ(pieces, expectedPieces);
        EXPECT_EQ(dumped, 2909);

        // Step 109 appends the quadrant line, asks for the view to return to the top, stops the
        // scan and raises the quadrant by one. Quadrant 0 adds an empty line and quadrant 4 adds
        // the planet's line.
        const comm::ScanOutput end = comm::ScanStep(state);
        EXPECT_EQ(end.write, comm::ScanOutput::Write::Append);
        EXPECT_EQ(end.text, QString::fromLatin1(c.line));
        EXPECT_TRUE(end.toTop);
        EXPECT_TRUE(end.stop);
        EXPECT_EQ(state.intCommBootStep, 0);
        EXPECT_EQ(state.intQuadrant, c.quadrant + 1);
    }
}

TEST_F(CommScan, FiveScansOfANewGameEndWithThePlanetsCoordinate)
{
    modCamera.blnCoordEntered = true;  // the old coordinate was entered
    const char* const endings[] = {
        nullptr,
        " No planet found in quadrant 1.",
        " No planet found in quadrant 2.",
        " No planet found in quadrant 3.",
        "Planet found in quadrant 4.\nPlanet Coordinate: 4912-6458-2785-6465",
    };
    QString firstScan;
    for (int scan = 0; scan < 5; ++scan) {
        SCOPED_TRACE(scan + 1);
        View().imgRed_Click();
        // After 108 ticks the whole dump is in the panel, with the cursor at its end.
        Tick(108);
        const QString dumped = BoxText();
        EXPECT_EQ(View().txtBootPanel->textCursor().position(), dumped.size()) << "the newest text is in view";
        Tick();
        EXPECT_FALSE(View().tmrConfusion->Enabled());
        EXPECT_EQ(modCamera.intQuadrant, scan + 1);
        EXPECT_EQ(View().txtBootPanel->textCursor().position(), 0) << "back to the top";
        if (endings[scan] == nullptr) {
            EXPECT_EQ(BoxText(), dumped) << "the first scan ends with the dump";
            firstScan = dumped;
        } else {
            // Each later scan replaces the panel with the same dump as the first, plus its
            // quadrant line.
            EXPECT_EQ(BoxText(), firstScan + QLatin1String(endings[scan]));
        }
    }

    // Once the current coordinate is entered, every scan is the short locked one.
    modCamera.blnPlanetFound = true;
    // The locked scan does not advance the quadrant, so it stays at 5.
    RunScan(30);
    EXPECT_TRUE(BoxText().endsWith(QStringLiteral("Current location is locked and ready for transmitting.")));
    EXPECT_EQ(modCamera.intQuadrant, 5);
}

TEST_F(CommScan, ATickWithoutACoordinateOnlyStopsTheTimer)
{
    modCamera.blnCoordEntered = true;
    // Twelve steps leave one dot, the one from step 10.
    RunScan(12);
    modCamera.blnCoordEntered = false;
    // With the coordinate flag cleared, the tick stops the timer and leaves the text and the step
    // where they were.
    Tick();
    EXPECT_FALSE(View().tmrConfusion->Enabled());
    EXPECT_EQ(BoxText(), QStringLiteral("Loading ."));
    EXPECT_EQ(modCamera.intCommBootStep, 12);
}

TEST_F(CommScan, ADamagedQuadrantCountAtTheTopEndsItsScanWithoutAnError)
{
    modCamera.blnCoordEntered = true;
    // At the top of the range, the scan still finishes and the quadrant stays at 32767 instead of
    // being raised.
    modCamera.intQuadrant = std::numeric_limits<int16_t>::max();
    RunScan(109);
    EXPECT_TRUE(BoxText().endsWith(QStringLiteral(" No planet found in quadrant 32767.")));
    EXPECT_FALSE(View().tmrConfusion->Enabled());
    EXPECT_EQ(modCamera.intCommBootStep, 0);
    EXPECT_EQ(modCamera.intQuadrant, 32767);
}

}  // namespace

namespace {

TEST_F(CommScan, ANewGameOrALoadStopsARunningScan)
{
    modCamera.blnCoordEntered = true;
    RunScan(20);
    ASSERT_TRUE(View().tmrConfusion->Enabled());
    // Run for a new game or a load, this stops a scan partway through.
    StopRunningSequences();
    EXPECT_FALSE(View().tmrConfusion->Enabled());
}

}  // namespace
