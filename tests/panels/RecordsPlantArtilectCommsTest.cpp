// The records of the Zero-Point Energy Plant, the Artilect Research Center and the Tachyon Communications Center:
// titles, signatures, the paragraphs of every variant, the clue lines and the damaged passages, checked against
// the record lists written out by hand.

#include "tests/panels/RecordVariantText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace recordtext;
using records::kFirstState;
using records::kSecondState;
using records::StateRule;

// The signatures shared by several records, so that twin variants of one record and records of
// different panels are checked against one text.
constexpr std::u16string_view kCharlieJanuary = u"Posted by AI unit Charlie on January 1, 3094";
constexpr std::u16string_view kCharlieAugust = u"Posted by AI unit Charlie on August 12, 3094";
constexpr std::u16string_view kSardisOctober6 = u"Posted by Gregory Sardis on October 6, 2814";

// For the plant's status record the first state is the emergency lights, the second the plant running; for the
// artilect's the first is the plant off, the second the plant on.
constexpr uint16_t kLightsOn = kFirstState;
// The same bit stands for different states in different records: kPlantRunning and kPlantOn are
// both kSecondState, and kPlantOff is kFirstState like kLightsOn. Which one applies depends only
// on the record it is passed to.
constexpr uint16_t kPlantRunning = kSecondState;
constexpr uint16_t kPlantOff = kFirstState;
constexpr uint16_t kPlantOn = kSecondState;

// ExpectCatalogue compares row by row after checking the count, so these rows must follow the
// table's order. Item 7 alone picks its text by the plant's state; the other rows keep the
// defaults: no links, no filing flag, StateRule::None.
TEST(EnergyPlantRecords, ListsSevenRecordsWithTheirTitlesAndNoLinks)
{
    ExpectCatalogue(records::EnergyPlantRecords(),
                    {
                        {1, u"Power Plant Status Update"},
                        {2, u"Power Plant Closing"},
                        {3, u"Power Plant Restored"},
                        {4, u"New Safety Settings"},
                        {5, u"System Scan Results"},
                        {6, u"Emergency Settings"},
                        {7, u"Power Plant Status Update", {}, nullptr, 0, StateRule::PlantStatus},
                    });
}

// Each character of a difficulties string is turned into a difficulty by subtracting '0', so
// "0123" checks four bodies and "01" checks two. The {2} of item 5 asks for three line breaks
// before paragraph 2 instead of two. Item 5 at Easy reads 21 paragraphs against 6 elsewhere,
// because only Easy keeps the whole issues list.
TEST(EnergyPlantRecords, EachVariantHasItsParagraphsBreaksAndSignature)
{
    ExpectLayouts(records::EnergyPlantRecords(),
                  {
                      {1, "0123", 0, 3, {}, false, kCharlieJanuary},
                      {2, "0123", 0, 6, {}, false, u"Posted by Gregory Sardis on September 20, 2814"},
                      {3, "0123", 0, 3, {}, false, u"Posted by Gregory Sardis on October 5, 2814"},
                      {4, "01", 0, 7, {}, false, kSardisOctober6},
                      {4, "23", 0, 2, {}, false, kSardisOctober6},
                      {5, "0", 0, 21, {2}, false, kCharlieJanuary},
                      {5, "123", 0, 6, {2}, false, kCharlieJanuary},
                      {6, "0123", 0, 8, {}, false, kSardisOctober6},
                      {7, "0123", kLightsOn, 2, {}, false, kCharlieAugust},
                      {7, "0123", kPlantRunning, 2, {}, false, kCharlieAugust},
                  });
}

TEST(EnergyPlantRecords, ScanResultsListTheIssuesOnlyAtEasy)
{
    // At Easy, paragraph 5 opens the list and paragraph 6 is its underline. At any other
    // difficulty the same place holds the error line that cuts the list off.
    ExpectLines(records::EnergyPlantRecords(),
                {
                    {5, "0", 5, u"ISSUES LIST"},
                    {5, "0", 6, u"-----------"},
                    {5, "0", 16, u"A target schema is required."},
                    {5, "123", 5, u"***ERROR 313 ABNORMAL TERMINATION OF LIST***"},
                });
    // The opening four paragraphs are the same cut off or not.
    for (size_t paragraph = 1; paragraph <= 4; ++paragraph)
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            EXPECT_EQ(ParagraphOf(records::EnergyPlantRecords(), 5, difficulty, paragraph),
                      ParagraphOf(records::EnergyPlantRecords(), 5, 0, paragraph));
}

TEST(EnergyPlantRecords, PlantNameEmergencyMeasuresAndTestRunStandAsWritten)
{
    const auto& table = records::EnergyPlantRecords();
    // A find result of 0 means the first paragraph begins with the name. For item 7 the name only
    // has to appear somewhere, and the next check requires the two states to give different first
    // paragraphs.
    EXPECT_EQ(ParagraphOf(table, 1, 0, 1).find(u"The #4 Zero-Point Energy Plant"), 0u);
    EXPECT_NE(ParagraphOf(table, 7, 0, 1, kLightsOn).find(u"The #4 Zero-Point Energy Plant"), std::u16string::npos);
    EXPECT_NE(ParagraphOf(table, 7, 0, 1, kLightsOn), ParagraphOf(table, 7, 0, 1, kPlantRunning));

    // Paragraph 1 of item 6 introduces the measures, so measure n is paragraph n + 1. rfind with
    // position 0 can only match at the start, which makes it a prefix test for "1) " through "4)
    // ".
    for (size_t number = 1; number <= 4; ++number) {
        const std::u16string expected = QString::number(number).toStdU16String() + u") ";
        EXPECT_EQ(ParagraphOf(table, 6, 0, number + 1).rfind(expected, 0), 0u) << "paragraph " << number + 1;
    }

    // One "%" and sixteen "C" where the test run's wording was lost.
    const std::u16string testRun = ParagraphOf(table, 6, 0, 7);
    // Once the "%" is found, the substring of 17 characters covers it and exactly sixteen "C". The
    // next index must hold something other than "C", so the run is no longer. If the run ends the
    // paragraph, that index equals size() and yields a null character, which also passes.
    const size_t percent = testRun.find(u'%');
    ASSERT_NE(percent, std::u16string::npos);
    EXPECT_EQ(testRun.substr(percent, 17), u"%CCCCCCCCCCCCCCCC");
    EXPECT_NE(testRun[percent + 17], u'C');
    // A second "%" anywhere after the first would fail this.
    EXPECT_EQ(testRun.find(u'%', percent + 1), std::u16string::npos);
}

TEST(EnergyPlantRecords, SafetySettingsAreDamagedWhereTheClueBreaksOff)
{
    // Each row reads: after the first occurrence of `before`, `length` characters of damage, then
    // `after`. For example, "Of par" is followed by 25 noise characters and then "energy
    // confinement". Rows with a fourth text require that word, standing alone, inside a run of
    // letters and noise. "Un" with an empty `after` runs to the end of paragraph 4.
    ExpectRuns(records::EnergyPlantRecords(),
               {
                   {4, 0, 2, u"Of par", 25, u"energy confinement"},
                   {4, 0, 2, u"settings, e", 24, u"rrent production level.", u"unique"},
                   {4, 0, 2, u"It is impor", 26, u"ere could be problems.", u"sync"},
                   {4, 0, 2, u"The saf", 9, u"diagnostic checks are essential to a successful startup."},
                   {4, 0, 4, u"Un", 24, u""},
                   {4, 0, 5, u"danger that t", 14, u"rise to strange errors"},
                   {4, 0, 5, u"has been crea", 7, u"."},
                   {4, 0, 6, u"error that c", 15, u"check."},
               });

    // ExpectRuns only checks that `after` starts right after the run. The ends_with checks below
    // add that "." and "check." are also where paragraphs 5 and 6 end.
    const auto& table = records::EnergyPlantRecords();
    // The two passages of the second paragraph run together without a blank.
    EXPECT_NE(ParagraphOf(table, 4, 0, 2).find(u"rrent production level.T"), std::u16string::npos);
    EXPECT_TRUE(ParagraphOf(table, 4, 0, 5).ends_with(u"."));
    EXPECT_TRUE(ParagraphOf(table, 4, 0, 6).ends_with(u"check."));

    // The paragraph lost whole is the same at every difficulty, and all that Hard keeps.
    const std::u16string lost = ParagraphOf(table, 4, 0, 3);
    // 554 characters, every one noise. Medium keeps it as paragraph 3, as at Easy, while Hard and
    // the other value keep it as paragraph 1, ahead of the signature. That matches the
    // two-paragraph layout of "23".
    EXPECT_EQ(lost.size(), 554u);
    EXPECT_TRUE(AllNoise(lost)) << Utf8(lost);
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        EXPECT_EQ(ParagraphOf(table, 4, difficulty, difficulty == 1 ? 3 : 1), lost) << difficulty;
    // Easy and Medium read the same text.
    EXPECT_EQ(Body(*Find(table, 4), 0), Body(*Find(table, 4), 1));
}

// Item 1 alone follows the plant through StateRule::ArtilectStatus.
TEST(ArtilectResearchRecords, ListsFiveRecordsWithTheirTitlesAndNoLinks)
{
    ExpectCatalogue(records::ArtilectResearchRecords(),
                    {
                        {1, u"Artilect Status Update", {}, nullptr, 0, StateRule::ArtilectStatus},
                        {2, u"Crager - Personal Note"},
                        {3, u"Security Installation"},
                        {4, u"Color Translation Table"},
                        {5, u"System Scan Results"},
                    });
}

TEST(ArtilectResearchRecords, EachVariantHasItsParagraphsBreaksAndSignature)
{
    // Items 3, 4 and 5 end with a run of line breaks, so trailingBreak is true for them. In item 5
    // at Easy, every paragraph after the first is preceded by three breaks.
    constexpr std::u16string_view kCragerTable = u"Posted by Enid Crager on September 22, 2814";
    constexpr std::u16string_view kCragerDoor = u"Posted by Enid Crager on September 19, 2814";
    ExpectLayouts(records::ArtilectResearchRecords(),
                  {
                      {1, "0123", kPlantOff, 2, {}, false, kCharlieJanuary},
                      {1, "0123", kPlantOn, 3, {}, false, kCharlieAugust},
                      {2, "0123", 0, 8, {}, false, u"Posted by Enid Crager on September 13, 2814"},
                      {3, "01", 0, 5, {}, true, kCragerDoor},
                      {3, "23", 0, 4, {}, true, kCragerDoor},
                      {4, "01", 0, 3, {}, true, kCragerTable},
                      {4, "23", 0, 2, {}, true, kCragerTable},
                      {5, "0", 0, 9, {2, 3, 4, 5, 6, 7, 8, 9}, true, kCharlieJanuary},
                      {5, "123", 0, 3, {2, 3}, true, kCharlieJanuary},
                  });
}

TEST(ArtilectResearchRecords, SecurityInstallationKeepsTheColourCodeParagraphBelowHard)
{
    const auto& table = records::ArtilectResearchRecords();
    // The apology moves from paragraph 4 to paragraph 3 at Hard and the other value, because those
    // variants drop the colour-code paragraph. The find on the Hard body confirms the text is
    // gone, not just moved.
    ExpectLines(table, {
                           {3, "01", 4, u"We apologize for any inconvenience this may cause."},
                           {3, "23", 3, u"We apologize for any inconvenience this may cause."},
                       });
    const std::u16string colourCode = ParagraphOf(table, 3, 0, 3);
    EXPECT_NE(colourCode.find(u"translation table"), std::u16string::npos) << Utf8(colourCode);
    EXPECT_EQ(Body(*Find(table, 3), 0), Body(*Find(table, 3), 1));
    EXPECT_EQ(Body(*Find(table, 3), 2).find(colourCode), std::u16string::npos);
}

TEST(ArtilectResearchRecords, TranslationTableIsDamagedWithItsFragmentsInOrder)
{
    const auto& table = records::ArtilectResearchRecords();
    // "The transla" is 11 characters long, so everything after it in the 196-character opening
    // must be noise.
    const std::u16string opening = ParagraphOf(table, 4, 0, 1);
    EXPECT_EQ(opening.size(), 196u);
    const size_t brokenOff = opening.find(u"The transla");
    ASSERT_NE(brokenOff, std::u16string::npos);
    EXPECT_TRUE(AllNoise(opening.substr(brokenOff + 11))) << Utf8(opening);

    // The damaged paragraph is 548 characters. It must end with the six colour names run together,
    // followed by 32 zeros.
    const std::u16string damaged = ParagraphOf(table, 4, 0, 2);
    EXPECT_EQ(damaged.size(), 548u);
    const std::u16string colours = u"redyellowbluegreenorangegrey" + std::u16string(32, u'0');
    ASSERT_TRUE(damaged.ends_with(colours)) << Utf8(damaged);

    // Everything before the colours is noise around the fragments, each standing on its own.
    const std::u16string_view fragments[] = {u"10", u"20", u"30", u"40", u"50", u"orange", u"60filler"};
    std::vector<bool> isFragment(damaged.size(), false);
    size_t from = 0;
    for (std::u16string_view fragment : fragments) {
        const size_t at = damaged.find(fragment, from);
        ASSERT_NE(at, std::u16string::npos) << Utf8(fragment);
        // Requiring at > from guarantees at least one noise character before each fragment. It
        // also keeps at - 1 inside the string. The character after each fragment exists because
        // the colours still follow.
        ASSERT_GT(at, from) << "noise before " << Utf8(fragment);
        EXPECT_TRUE(IsNoise(damaged[at - 1]) && IsNoise(damaged[at + fragment.size()])) << Utf8(fragment);
        // Fragment positions are marked so the noise scan below skips them.
        std::fill(isFragment.begin() + at, isFragment.begin() + at + fragment.size(), true);
        from = at + fragment.size();
    }
    // noiseEnd is where the colours begin. The noise must continue past the last fragment and must
    // reach right up to the colours.
    const size_t noiseEnd = damaged.size() - colours.size();
    ASSERT_LT(from, noiseEnd);
    EXPECT_TRUE(IsNoise(damaged[noiseEnd - 1]));

    // The noise rises and falls smoothly through the code page, mostly in its upper half.
    int upper = 0;
    int noise = 0;
    int previous = -1;
    // Resetting previous at a fragment keeps the step from being measured across it. Between
    // neighbouring noise characters the Windows-1252 byte may change by at most 12.
    for (size_t i = 0; i < noiseEnd; ++i) {
        if (isFragment[i]) {
            previous = -1;
            continue;
        }
        ASSERT_TRUE(IsNoise(damaged[i])) << "at " << i;
        const int byte = Windows1252Byte(damaged[i]);
        ++noise;
        upper += byte >= 0x80;
        if (previous >= 0) {
            EXPECT_LE(std::abs(byte - previous), 12) << "at " << i;
        }
        previous = byte;
    }
    // More than three quarters of the noise must be at 0x80 or above. With 100 noise characters,
    // 76 upper gives 304 > 300 and passes, while 75 gives 300 and fails.
    EXPECT_GT(upper * 4, noise * 3);
}

TEST(ArtilectResearchRecords, HardTranslationTableCannotBeRead)
{
    const auto& table = records::ArtilectResearchRecords();
    // Hard and the other value share this paragraph, as their shared "23" layout implies.
    const std::u16string unreadable = ParagraphOf(table, 4, 2, 1);
    EXPECT_EQ(ParagraphOf(table, 4, 3, 1), unreadable);
    ASSERT_EQ(unreadable.size(), 115u);
    for (size_t i = 0; i < unreadable.size(); ++i) {
        // Every character must lie strictly between blank and DEL, so blanks and control
        // characters are rejected.
        EXPECT_TRUE(unreadable[i] > u' ' && unreadable[i] < 0x7F) << "printable ASCII at " << i;
        // No word: never two letters side by side, and no letter that is a word by itself.
        if (i > 0) {
            EXPECT_FALSE(IsAsciiLetter(unreadable[i - 1]) && IsAsciiLetter(unreadable[i])) << Utf8(unreadable);
        }
        // Each of these six letters is rejected anywhere in the paragraph, even where no other
        // letter touches it.
        EXPECT_EQ(std::u16string_view(u"aAIiOo").find(unreadable[i]), std::u16string_view::npos);
    }
    // Easy and Medium read the same damaged table.
    EXPECT_EQ(Body(*Find(table, 4), 0), Body(*Find(table, 4), 1));
}

TEST(ArtilectResearchRecords, ScanResultsBreakOffIntoNoise)
{
    const auto& table = records::ArtilectResearchRecords();
    // The runs below take the whole of paragraphs 2 and 4: an empty `before` is found at 0, and an
    // empty `after` requires the run to reach the paragraph's end. Paragraph 1 keeps legible text
    // up to "the system scan wa", followed by 61 noise characters.
    const std::u16string opening = ParagraphOf(table, 5, 0, 1);
    EXPECT_EQ(opening.size(), 214u);
    ExpectRuns(table, {
                          {5, 0, 1, u"the system scan wa", 61, u""},
                          {5, 0, 2, u"", 105, u""},
                          {5, 0, 4, u"", 237, u""},
                      });
    // The opening and the first noise paragraph are the same at every difficulty. The other
    // variants keep only these two paragraphs and the signature.
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        EXPECT_EQ(ParagraphOf(table, 5, difficulty, 1), opening);
        EXPECT_EQ(ParagraphOf(table, 5, difficulty, 2), ParagraphOf(table, 5, 0, 2));
    }
}

TEST(ArtilectResearchRecords, StatusFollowsThePlant)
{
    const auto& table = records::ArtilectResearchRecords();
    // With the plant off, the first paragraph names the unit in single quotes. With it on, the
    // paragraph differs.
    const std::u16string standby = ParagraphOf(table, 1, 0, 1, kPlantOff);
    EXPECT_NE(standby.find(u"'Charlie'"), std::u16string::npos) << Utf8(standby);
    EXPECT_NE(standby, ParagraphOf(table, 1, 0, 1, kPlantOn));
}

TEST(CommunicationsCenterRecords, ListsFourRecordsAndFilesTheDiraduNoteUnderTheCafeteria)
{
    // Only item 2 is filed while hidden, by ModText::blnFoundDiraduNote, under location 4.
    // ExpectCatalogue compares the pointer to member with ==.
    ExpectCatalogue(records::CommunicationsCenterRecords(),
                    {
                        {1, u"Comm. Status Update"},
                        {2, u"Diradu - Personal Note", {}, &ModText::blnFoundDiraduNote, 4},
                        {3, u"If Only"},
                        {4, u"Important Notes"},
                    });
}

TEST(CommunicationsCenterRecords, EachVariantHasItsParagraphsBreaksAndSignature)
{
    // Item 4 reads 5 paragraphs at Hard, 17 at Easy and 7 at Medium and the other value. Row order
    // does not matter, because ExpectLayouts finds each record by item.
    ExpectLayouts(records::CommunicationsCenterRecords(),
                  {
                      {1, "0123", 0, 5, {}, false, kCharlieJanuary},
                      {2, "0123", 0, 10, {}, false, u"Posted by Matthew Diradu on April 28, 2814"},
                      {3, "0123", 0, 9, {}, false, u"Posted by Jay Stringfellow on April 24, 2814"},
                      {4, "2", 0, 5, {}, true, kCharlieJanuary},
                      {4, "0", 0, 17, {}, true, kCharlieJanuary},
                      {4, "13", 0, 7, {}, true, kCharlieJanuary},
                  });
}

TEST(CommunicationsCenterRecords, CoordinatesByHandOnlyBelowHard)
{
    const auto& table = records::CommunicationsCenterRecords();
    const std::u16string easy = ParagraphOf(table, 1, 0, 3);
    const std::u16string hard = ParagraphOf(table, 1, 2, 3);
    // Medium reads the same third paragraph as Easy, and the other value the same as Hard. Only
    // the Easy form tells how the coordinates are entered, yet both forms end with the same
    // sentence.
    EXPECT_EQ(ParagraphOf(table, 1, 1, 3), easy);
    EXPECT_EQ(ParagraphOf(table, 1, 3, 3), hard);
    EXPECT_NE(easy.find(u"entered by hand"), std::u16string::npos) << Utf8(easy);
    EXPECT_EQ(hard.find(u"by hand"), std::u16string::npos) << Utf8(hard);
    for (const std::u16string& tracking : {easy, hard})
        EXPECT_TRUE(tracking.ends_with(u"No transporter coordinates were found in memory.")) << Utf8(tracking);
    EXPECT_NE(ParagraphOf(table, 1, 0, 4).find(u"0 degrees F"), std::u16string::npos);
}

TEST(CommunicationsCenterRecords, ImportantNotesKeepThePipeSequencesExact)
{
    const auto& table = records::CommunicationsCenterRecords();
    ExpectLines(table, {
                           {4, "0", 7, u"[End]-[46]-[72]-[17]-[Out]"},
                           {4, "0", 9, u"Cooling pipe sequence: [End]-[End]-[87]-[34]-[Out]"},
                           {4, "0", 10, u"Atmosphere pipe sequence: [End]-[72]-[87]-[34]-[Out]"},
                       });
    // The sentences that lead into the sequences end in a colon and a blank.
    EXPECT_TRUE(ParagraphOf(table, 4, 0, 6).ends_with(u": "));
    EXPECT_TRUE(ParagraphOf(table, 4, 0, 8).ends_with(u": "));

    // The paragraphs every difficulty keeps, at their places in each variant: [difficulty] = paragraph number.
    struct Kept {
        size_t easy, medium, hard;
        std::u16string_view mustHold;
    };
    // A 0 means the variant does not keep that paragraph. The medium column also serves the other
    // value, since both share the seven-paragraph layout. For example, [END] is paragraph 11 at
    // Easy, paragraph 4 at Medium and the other value, and paragraph 3 at Hard.
    const Kept kept[] = {
        {2, 2, 2, u"[OUT]"},
        {3, 3, 0, u"acceptable variance is greater than the surge peak"},
        {4, 0, 0, u"H1"},
        {11, 4, 3, u"[END]"},
        {12, 5, 4, u"[17]"},
        {16, 6, 0, u"secured laboratory"},
    };
    for (const Kept& paragraph : kept) {
        const std::u16string easy = ParagraphOf(table, 4, 0, paragraph.easy);
        EXPECT_NE(easy.find(paragraph.mustHold), std::u16string::npos) << Utf8(easy);
        if (paragraph.medium != 0) {
            EXPECT_EQ(ParagraphOf(table, 4, 1, paragraph.medium), easy);
            EXPECT_EQ(ParagraphOf(table, 4, 3, paragraph.medium), easy);
        }
        if (paragraph.hard != 0) {
            EXPECT_EQ(ParagraphOf(table, 4, 2, paragraph.hard), easy);
        }
    }
    // The storage paragraph, kept only at Easy, must name all six controls.
    const std::u16string storage = ParagraphOf(table, 4, 0, 4);
    for (std::u16string_view control : {u"H1", u"H2", u"H3", u"C1", u"C2", u"C3"})
        EXPECT_NE(storage.find(control), std::u16string::npos) << Utf8(control);
}

TEST(CommunicationsCenterRecords, ImportantNotesAreDamagedAtTheStart)
{
    const auto& table = records::CommunicationsCenterRecords();
    const std::u16string opening = ParagraphOf(table, 4, 0, 1);
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        EXPECT_EQ(ParagraphOf(table, 4, difficulty, 1), opening);
    // The opening is 85 characters. After the 8 legible characters "A few im", the damage starts
    // at once, mid-word.
    ASSERT_EQ(opening.size(), 85u);
    ASSERT_TRUE(opening.starts_with(u"A few im"));
    const std::u16string_view rest = std::u16string_view(opening).substr(8);
    EXPECT_TRUE(IsNoise(rest.front())) << "broken off in the middle of the word";
    int capitals = 0;
    int digits = 0;
    // The damage may only hold noise, capital letters and digits. It must hold at least two
    // capitals and one digit.
    for (char16_t c : rest) {
        EXPECT_TRUE(IsNoise(c) || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) << Utf8(rest);
        capitals += c >= u'A' && c <= u'Z';
        digits += c >= u'0' && c <= u'9';
    }
    EXPECT_GE(capitals, 2);
    EXPECT_GE(digits, 1);

    // Paragraph 5 ends with 29 noise characters after "errors du". It also opens with exactly 19
    // noise characters, with a letter at index 19.
    ExpectRuns(table, {{4, 0, 5, u"errors du", 29, u""}});
    const std::u16string settings = ParagraphOf(table, 4, 0, 5);
    EXPECT_TRUE(AllNoise(std::u16string_view(settings).substr(0, 19))) << Utf8(settings);
    EXPECT_TRUE(IsAsciiLetter(settings[19])) << Utf8(settings);
}

}  // namespace
