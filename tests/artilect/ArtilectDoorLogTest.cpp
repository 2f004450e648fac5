/*
 * Checks the artilect panel's door unlock log step by step, driving tmDoorUnlockTimer by hand
 * through the fixture's Ticks and RunLog instead of real time. SetUp opens the Door Control page
 * and clicks the lock toggle, so every test starts with the log just begun at step 0. The tests
 * cover the log box's place, line order, the garbled route trace, the end state, and stopping and
 * restarting. The last test replays DoorLogSteps, a table of every step built by hand, against the
 * log after each tick.
 */
#include "tests/artilect/ArtilectFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The log separates its lines with CR LF. Lines splits on it, and a comparison with the text box's
// plain text swaps it for a bare newline.
const QString kCrLf = QStringLiteral("\r\n");
QString Spaces(int count)
{
    return QString(count, u' ');
}

// The Door Control page with the unlock log just started.
class ArtilectDoorLog : public ArtilectFixture {
protected:
    void SetUp() override
    {
        // The order matters: the admin lock is cleared before the blue button opens the menu, menu
        // entry 1 opens Door Control, and only then does the toggle click start the log.
        ArtilectFixture::SetUp();
        modCharlie.blnCharlieAdminLocked = false;
        Panel().imgBlue_Click();
        Panel().lblMenu_Click(1);
        Panel().lblDoorCheck_Click();
    }
    static QString Log() { return Panel().UnlockDoorText(); }
    // The log's lines, top first.
    static QStringList Lines() { return Log().split(kCrLf); }
};

TEST_F(ArtilectDoorLog, UnlockingStartsAnEmptyLogInItsBigBox)
{
    FrmLPCharlie& panel = Panel();
    EXPECT_EQ(LastSound(), "clop.wav");
    EXPECT_EQ(panel.lblDoorCheck->Caption(), "UNLOCKED");
    EXPECT_FALSE(modCharlie.blnDoorLocked);
    EXPECT_TRUE(Shows(panel.txtUnlockDoor));
    EXPECT_EQ(panel.txtUnlockDoor->geometry().topLeft(), QPoint(72, 200));
    EXPECT_EQ(panel.txtUnlockDoor->width(), 545);
    EXPECT_NEAR(panel.txtUnlockDoor->height(), 145, 10) << "whole lines of the console face";
    EXPECT_TRUE(panel.tmDoorUnlockTimer->Enabled());
    // The click starts the timer but writes nothing; the first text comes with the first tick.
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 0);
}

TEST_F(ArtilectDoorLog, TheLogWritesItsLinesNewestOnTop)
{
    const QString begining = "Begining door unlock sequence:" + Spaces(19) + "[FAILED]";
    const QString dataLink = "Checking data link:" + Spaces(30) + "[FAILED]";
    struct Row {
        int step;
        QString log;
    };
    // Steps 1 to 14 leave the first line bare, step 15 appends its tag, step 20 pushes a new line
    // above it and step 30 tags that new top line.
    const Row rows[] = {
        {1, "Begining door unlock sequence:"},
        {14, "Begining door unlock sequence:"},
        {15, begining},
        {20, "Checking data link:" + kCrLf + begining},
        {30, dataLink + kCrLf + begining},
    };
    int step = 0;
    for (const Row& row : rows) {
        // Only the difference from the last row is ticked, e.g. 14 - 1 = 13 ticks to go from step
        // 1 to step 14. The step counter must then land on the row's step exactly.
        Ticks(row.step - step);
        step = row.step;
        EXPECT_EQ(modCharlie.intDoorUnlockStep, row.step);
        EXPECT_EQ(Log(), row.log) << "step " << row.step;
    }
    QString shown = Log();
    EXPECT_EQ(Panel().txtUnlockDoor->toPlainText(), shown.replace(kCrLf, QStringLiteral("\n")));
}

TEST_F(ArtilectDoorLog, TheRouteTraceGarblesInFourRuns)
{
    // Step 80 puts the route line on top; with its two trailing spaces it is 21 characters long.
    Ticks(80);
    EXPECT_EQ(Lines().at(0), "Tracing data route:  ");
    // Each run goes in right after the line's words (the first after its two spaces), pushing the rest right.
    struct Run {
        int step;
        int length;
        int at;
    };
    const Run runs[] = {{90, 34, 21}, {93, 36, 19}, {96, 38, 19}, {99, 39, 19}};
    QString route = Lines().at(0);
    int step = 80;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.step);
        // Stopping one tick short, e.g. 90 - 1 - 80 = 9 ticks, checks that the line has not
        // changed before the run's own step.
        Ticks(run.step - 1 - step);
        EXPECT_EQ(Lines().at(0), route) << "nothing until its step";
        Ticks(1);
        step = run.step;
        const QString line = Lines().at(0);
        // A run only adds characters: cutting it out at its position must give back the line from
        // before. After step 90, for example, the line is 21 + 34 = 55 characters.
        ASSERT_EQ(line.size(), route.size() + run.length);
        EXPECT_EQ(line.left(run.at) + line.mid(run.at + run.length), route);
        const QString garbled = line.mid(run.at, run.length);
        // A run has no leading or trailing whitespace and no line break, so it cannot split the
        // line into more lines.
        EXPECT_EQ(garbled.trimmed(), garbled);
        EXPECT_FALSE(garbled.contains(u'\r') || garbled.contains(u'\n'));
        route = line;
    }
    // Read from the left: the words, G4, G3, G2, the two spaces, G1.
    EXPECT_EQ(route.mid(19 + 39 + 38 + 36, 2), "  ");
    EXPECT_EQ(route.size(), 19 + 39 + 38 + 36 + 2 + 34);
    EXPECT_EQ(Lines().at(1), "Switching to backup link:" + Spaces(24) + "[ DONE ]");
    EXPECT_EQ(Lines().at(2), "Entering Diaginostic Mode:" + Spaces(23) + "[ DONE ]");
}

TEST_F(ArtilectDoorLog, AtItsEndTheDoorIsInOverrideModeAndTheToggleReadsLocked)
{
    // RunLog stops when the timer switches itself off or after 1000 ticks, so 200 means the log
    // ended exactly on its last step.
    EXPECT_EQ(RunLog(), 200) << "twenty seconds at 100 ms";
    const QStringList lines = Lines();
    const QStringList expectedTop = {
        "[SYSMAINT]:" + Spaces(19) + "[Door now in override mode]",
        "[SYSMAINT] Entering maintenance mode:" + Spaces(12) + "[ DONE ]",
        "[SYSMAINT] Aligning parity bits:" + Spaces(17) + "[FAILED]",
        "[SYSMAINT] Performing self-maintenance:" + Spaces(9) + "[STARTED] ",
        "Generating system maintenance ticket:" + Spaces(12) + "[FAILED]",
        "",
        "[SYSMAINT]:" + Spaces(9) + "[Detected severe route inconsistency]",
        "",
    };
    // Eight top lines, the route line at index 8 and four older lines below it make 13 lines.
    ASSERT_EQ(lines.size(), expectedTop.size() + 5);
    EXPECT_EQ(lines.mid(0, expectedTop.size()), expectedTop);
    EXPECT_TRUE(lines.at(8).startsWith("Tracing data route:"));
    EXPECT_EQ(lines.mid(9), (QStringList{"Switching to backup link:" + Spaces(24) + "[ DONE ]",
                                         "Entering Diaginostic Mode:" + Spaces(23) + "[ DONE ]",
                                         "Checking data link:" + Spaces(30) + "[FAILED]",
                                         "Begining door unlock sequence:" + Spaces(19) + "[FAILED]"}));
    EXPECT_TRUE(modCharlie.blnDoorOverride);
    EXPECT_FALSE(modCharlie.blnDoorLocked) << "the door is not unlocked, only its setting";
    EXPECT_EQ(Panel().lblDoorCheck->Caption(), "LOCKED");
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 0);
    EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());

    // Unlocking once more, the door already in override mode: one tick says so and ends.
    Panel().lblDoorCheck_Click();
    EXPECT_EQ(Panel().lblDoorCheck->Caption(), "UNLOCKED");
    EXPECT_EQ(Log(), "");
    modCharlie.intDoorUnlockStep = 0;
    EXPECT_EQ(RunLog(), 1);
    EXPECT_EQ(Log(), "[SYSMAINT]:                   [Door now in override mode]");
    EXPECT_EQ(Panel().lblDoorCheck->Caption(), "LOCKED");
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 0) << "the counter does not move";
}

TEST_F(ArtilectDoorLog, TheToggleStopsTheLogAndEachRestartBeginsAfresh)
{
    Ticks(42);
    Panel().lblDoorCheck_Click();  // "UNLOCKED": lock again
    EXPECT_EQ(LastSound(), "clop.wav");
    EXPECT_EQ(Panel().lblDoorCheck->Caption(), "LOCKED");
    EXPECT_TRUE(modCharlie.blnDoorLocked);
    EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());
    EXPECT_FALSE(Shows(Panel().txtUnlockDoor));
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 42) << "stopped where it stood";

    // The second click starts again from step 0 with an empty log instead of carrying on from step
    // 42.
    Panel().lblDoorCheck_Click();
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 0);
    EXPECT_EQ(Log(), "");
    Ticks(1);
    EXPECT_EQ(Log(), "Begining door unlock sequence:");

    // A tick with neither log up moves nothing.
    Panel().HidePanelControls();
    Panel().tmDoorUnlockTimer->SetEnabled(true);
    // Ticks calls Tick directly, so these three ticks do run; the counter holding at 1 is what
    // shows that they moved nothing.
    Ticks(3);
    EXPECT_EQ(modCharlie.intDoorUnlockStep, 1);
}

// What one step of the door unlock log does to its text.
struct Write {
    // Each kind mirrors one way a step changes the log's text. `after` is used only by TagAfter,
    // and `length` and `at` only by Garble.
    enum class Kind {
        Set,           // replaces the whole text
        Append,        // adds at the end
        TopLine,       // the newest line goes on top
        TopLineAndGap, // on top, with an empty line below it
        TagAfter,      // a tag right after the top line's words `after`
        Garble,        // a run of garbled characters, `length` long, put in at `at`
    };
    Kind kind;
    QString text;
    QString after = {};
    int length = 0;
    int at = 0;
};

// The log's text after every step, built by hand from its steps: the steps not listed change nothing.
std::map<int, Write> DoorLogSteps()
{
    using K = Write::Kind;
    // Entries are keyed by the tick that writes them. The four Garble entries carry no text
    // because the test copies their characters from the log itself.
    return {
        {1, {K::Set, "Begining door unlock sequence:"}},
        {15, {K::Append, Spaces(19) + "[FAILED]"}},
        {20, {K::TopLine, "Checking data link:"}},
        {30, {K::TagAfter, Spaces(30) + "[FAILED]", "Checking data link:"}},
        {40, {K::TopLine, "Entering Diaginostic Mode:"}},
        {50, {K::TagAfter, Spaces(23) + "[ DONE ]", "Entering Diaginostic Mode:"}},
        {60, {K::TopLine, "Switching to backup link:"}},
        {70, {K::TagAfter, Spaces(24) + "[ DONE ]", "Switching to backup link:"}},
        {80, {K::TopLine, "Tracing data route:  "}},
        {90, {K::Garble, {}, {}, 34, 21}},
        {93, {K::Garble, {}, {}, 36, 19}},
        {96, {K::Garble, {}, {}, 38, 19}},
        {99, {K::Garble, {}, {}, 39, 19}},
        {110, {K::TopLineAndGap, "[SYSMAINT]:" + Spaces(9) + "[Detected severe route inconsistency]"}},
        {120, {K::TopLineAndGap, "Generating system maintenance ticket:"}},
        {130, {K::TagAfter, Spaces(12) + "[FAILED]", "Generating system maintenance ticket:"}},
        {140, {K::TopLine, "[SYSMAINT] Performing self-maintenance:"}},
        {150, {K::TagAfter, Spaces(9) + "[STARTED] ", "[SYSMAINT] Performing self-maintenance:"}},
        {160, {K::TopLine, "[SYSMAINT] Aligning parity bits:"}},
        {170, {K::TagAfter, Spaces(17) + "[FAILED]", "[SYSMAINT] Aligning parity bits:"}},
        {180, {K::TopLine, "[SYSMAINT] Entering maintenance mode:"}},
        {190, {K::TagAfter, Spaces(12) + "[ DONE ]", "[SYSMAINT] Entering maintenance mode:"}},
        {200, {K::TopLine, "[SYSMAINT]:" + Spaces(19) + "[Door now in override mode]"}},
    };
}

TEST_F(ArtilectDoorLog, AfterEveryTickTheLogReadsAsItsStepsHaveWrittenIt)
{
    const std::map<int, Write> steps = DoorLogSteps();
    QString expected;
    for (int step = 1; step <= 200; ++step) {
        Ticks(1);
        const QString log = Panel().UnlockDoorText();
        const auto write = steps.find(step);
        if (write != steps.end()) {
            const Write& w = write->second;
            switch (w.kind) {
            case Write::Kind::Set: expected = w.text; break;
            case Write::Kind::Append: expected += w.text; break;
            case Write::Kind::TopLine: expected.prepend(w.text + kCrLf); break;
            case Write::Kind::TopLineAndGap: expected.prepend(w.text + kCrLf + kCrLf); break;
            case Write::Kind::TagAfter:
                // The top line must start with the entry's words, and the tag goes in right after
                // them. At step 30, for example, thirty spaces and "[FAILED]" go in at index 19,
                // just after "Checking data link:".
                ASSERT_TRUE(expected.startsWith(w.after)) << "step " << step;
                expected.insert(w.after.size(), w.text);
                break;
            case Write::Kind::Garble:
                // The garbled characters are the log's own; where they go and how many there are is not.
                expected.insert(w.at, log.mid(w.at, w.length));
                break;
            }
        }
        // A failed ASSERT ends the test, because once the model and the log differ every later
        // step would differ too.
        ASSERT_EQ(log, expected) << "after step " << step;
    }
    EXPECT_TRUE(modCharlie.blnDoorOverride) << "the last step puts the door into override mode";
    EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());
}

}  // namespace
