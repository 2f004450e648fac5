#include "tests/puzzles/ArtilectFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
QString Spaces(int count)
{
    return QString(count, u' ');
}

// What one step of the door unlock log does to its text.
struct Write {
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

// The Door Control page with the unlock log just started.
class ArtilectDoorLogSteps : public ArtilectFixture {
protected:
    void SetUp() override
    {
        ArtilectFixture::SetUp();
        modCharlie.blnCharlieAdminLocked = false;
        Panel().imgBlue_Click();
        Panel().lblMenu_Click(1);
        Panel().lblDoorCheck_Click();
    }
};

TEST_F(ArtilectDoorLogSteps, AfterEveryTickTheLogReadsAsItsStepsHaveWrittenIt)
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
                ASSERT_TRUE(expected.startsWith(w.after)) << "step " << step;
                expected.insert(w.after.size(), w.text);
                break;
            case Write::Kind::Garble:
                // The garbled characters are the log's own; where they go and how many there are is not.
                expected.insert(w.at, log.mid(w.at, w.length));
                break;
            }
        }
        ASSERT_EQ(log, expected) << "after step " << step;
    }
    EXPECT_TRUE(modCharlie.blnDoorOverride) << "the last step puts the door into override mode";
    EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());
}

}  // namespace
