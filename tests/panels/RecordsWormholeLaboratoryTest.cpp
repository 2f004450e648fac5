// The records of the Wormhole Transporter Research Center, the Wormhole Transporter System and the Experimental
// Research Laboratory: titles, links, hidden records, paragraphs, the pipe sequences, the coordinate line and the
// damaged passages, checked against the record lists written out by hand.

#include "tests/panels/RecordVariantText.h"

#include <gtest/gtest.h>

namespace {

using namespace recordtext;

constexpr std::u16string_view kArorudDecember = u"Posted by Dr. Daviv Arorud on December 5, 2814";

// Entry 2 alone lists a link, a name with the number 6, and entries 3 and 4 alone add a ModText
// flag and a further number, so the two records the test name counts are the two that carry a
// flag.
TEST(WormholeResearchRecords, ListsSixRecordsAndFilesTwoOfThem)
{
    ExpectCatalogue(records::WormholeResearchRecords(),
                    {
                        {1, u"Energy Storage Update"},
                        {2, u"Cooling Problem Notice", {{u"Charles Rodidiv", 6}}},
                        {3, u"Wormhole Status Update", {}, &ModText::blnFoundWormholeUpdate, 1},
                        {4, u"Wormhole Failure", {}, &ModText::blnFoundWormholeFailure, 4},
                        {5, u"System Upgrade"},
                        {6, u"File: Charles Rodidiv"},
                    });
}

TEST(WormholeResearchRecords, EachRecordHasItsParagraphsAndSignature)
{
    // Every row here uses the string "0123", 0, an empty list and false, so these six records
    // differ only in their count and signature.
    ExpectLayouts(records::WormholeResearchRecords(),
                  {
                      {1, "0123", 0, 3, {}, false, u"Posted by AI unit Charlie on January 1, 3094"},
                      {2, "0123", 0, 8, {}, false, u"Posted by Charles Rodidiv on February 8, 2815"},
                      {3, "0123", 0, 7, {}, false, u"Posted by Morton West on February 19, 2815"},
                      {4, "0123", 0, 10, {}, false, u"Posted by Dr. Daviv Arorud on February 28, 2815"},
                      {5, "0123", 0, 12, {}, false, kArorudDecember},
                      {6, "0123", 0, 6, {}, false, u"Last updated: January 1, 2815"},
                  });
}

TEST(WormholeResearchRecords, QuotedLinesStandExactly)
{
    // Each entry gives a record, a string, a paragraph index and the exact text; the born and died
    // lines of record 6 are one paragraph joined by a CR LF pair, not two.
    ExpectLines(records::WormholeResearchRecords(),
                {
                    {4, "0", 8, u"Today is February 28, 2815; the blast will hit the planet on March 28, exactly a month from now."},
                    {5, "0", 5, u"[out]=[drainage code]=[transporter]=[sewer system]=[end]"},
                    {5, "0", 7, u"[out]=[heat exchanger]=[zero-point energy plant]=[end]=[end]"},
                    {5, "0", 10, u"[out]=[heat exchanger]=[zero-point-energy-plant]=[research laboratory]=[end]"},
                    {5, "0", 11, u"so long as we were using the standard cooling sequence."},
                    {6, "0123", 1, u"Charles Rodidiv"},
                    {6, "0123", 2, u"Born: July 18, 2776\r\nDied: -----"},
                    {6, "0123", 5, u"Security clearance: Gamma Prime."},
                });
    const auto& table = records::WormholeResearchRecords();
    // Paragraph 4 must end with the line that introduces the sequence held in paragraph 5 of the
    // same record.
    EXPECT_TRUE(ParagraphOf(table, 5, 0, 4).ends_with(u"The atmosphere pipe sequence looked like this:"));
    // These two only need the phrase somewhere in the paragraph, so the rest of its wording can
    // change without failing.
    EXPECT_NE(ParagraphOf(table, 1, 0, 1).find(u"175,000 terawatts"), std::u16string::npos);
    EXPECT_NE(ParagraphOf(table, 4, 0, 2).find(u"April 22, 2814"), std::u16string::npos);
    // The hyphenated plant is written so only in the sequence that sends its heat to the laboratory.
    for (const records::Record& record : table)
        for (const records::Paragraph& paragraph : record.paragraphs) {
            // Each paragraph of each record is searched; the unhyphenated plant of record 5's
            // paragraph 7 does not match, so only paragraph 10 may hit.
            if (paragraph.text.find(u"zero-point-energy-plant") != std::u16string_view::npos) {
                EXPECT_EQ(Utf8(paragraph.text),
                          "[out]=[heat exchanger]=[zero-point-energy-plant]=[research laboratory]=[end]");
            }
        }
}

TEST(WormholeResearchRecords, StatusUpdateBreaksOffInTheMiddleOfASentence)
{
    const auto& table = records::WormholeResearchRecords();
    // Exactly 250 UTF-16 units, so text added or cut anywhere in this paragraph fails here as well
    // as in the run check.
    EXPECT_EQ(ParagraphOf(table, 3, 0, 2).size(), 250u);
    ExpectRuns(table, {{3, 0, 2, u"I guess ", 34, u"ry least"}});
}

TEST(WormholeSystemRecords, ListsTwoRecordsAndFilesTheEvacuationUnderTheAirlock)
{
    // Record 1 carries a flag and a number, record 2 only its title.
    ExpectCatalogue(records::WormholeSystemRecords(),
                    {
                        {1, u"Base Evacuation", {}, &ModText::blnFoundBaseEvacuation, 1},
                        {2, u"Parting Thoughts"},
                    });
}

TEST(WormholeSystemRecords, EvacuationEndsWithTheCoordinateAfterItsSignature)
{
    ExpectLayouts(records::WormholeSystemRecords(),
                  {
                      {1, "0123", 0, 9, {}, false, u"Posted by Captain John Newcomb on March 26, 2815 at 3:16pm", 8},
                      {2, "0123", 0, 12, {5}, true, u"Posted by Dr. Daviv Arorud on March 26, 2928"},
                  });
    ExpectLines(records::WormholeSystemRecords(),
                {
                    {1, "0123", 9, u"Coordinates (SYSCODE Encoding Protococol): 0466-8729-5749-4386"},
                    {2, "0123", 5, u"Enough of that."},
                });
    // Streaming the paragraph after each check prints its whole text when the name or the date is
    // missing.
    const std::u16string arrival = ParagraphOf(records::WormholeSystemRecords(), 1, 0, 1);
    EXPECT_NE(arrival.find(u"Dolly May"), std::u16string::npos) << Utf8(arrival);
    EXPECT_NE(arrival.find(u"March 22, 2815"), std::u16string::npos) << Utf8(arrival);
}

TEST(ExperimentalLaboratoryRecords, ListsFiveRecordsWithTheirTitlesAndNoLinks)
{
    // Every entry gives a number and title only, and records 1 and 2 share the same title.
    ExpectCatalogue(records::ExperimentalLaboratoryRecords(),
                    {
                        {1, u"RE: Deep Space"},
                        {2, u"RE: Deep Space"},
                        {3, u"RE: Spaceflight"},
                        {4, u"RE: Research"},
                        {5, u"Zavaz's End"},
                    });
}

TEST(ExperimentalLaboratoryRecords, EachRecordHasItsParagraphsAndSignature)
{
    // Record 4 is left out of this table; its body is read and checked by hand in
    // ResearchSignatureRunsIntoTheDamagedSecurityCode.
    ExpectLayouts(records::ExperimentalLaboratoryRecords(),
                  {
                      {1, "0123", 0, 5, {}, false, u"Posted by Alfred Rodidiv on June 8, 2796"},
                      {2, "0123", 0, 3, {}, false, u"Posted by Alfred Rodidiv on June 10, 2796"},
                      {3, "0123", 0, 5, {}, false, u"Posted by Alfred Rodidiv on April 6, 2801"},
                      {5, "0123", 0, 12, {}, false, u"Posted by Alfred Rodidiv on December 31, 2814"},
                  });
    const std::u16string cafeteria = ParagraphOf(records::ExperimentalLaboratoryRecords(), 5, 0, 2);
    EXPECT_NE(cafeteria.find(u"10:30pm"), std::u16string::npos) << Utf8(cafeteria);
}

TEST(ExperimentalLaboratoryRecords, ResearchSignatureRunsIntoTheDamagedSecurityCode)
{
    const auto& table = records::ExperimentalLaboratoryRecords();
    const Layout layout = Read(Body(*Find(table, 4), 0));
    // ASSERT stops the test here, since paragraphs 2 and 3 are indexed below.
    ASSERT_EQ(layout.paragraphs.size(), 4u);
    EXPECT_FALSE(layout.trailingBreak);
    // Difficulty 1 to 3 must give the very body of difficulty 0, so every check made on difficulty
    // 0 covers all four.
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        EXPECT_EQ(Body(*Find(table, 4), difficulty), Body(*Find(table, 4), 0));
    EXPECT_EQ(Utf8(layout.paragraphs[2]), "Every man for himself, I say.");

    const std::u16string& damaged = layout.paragraphs[3];
    // 210 UTF-16 units in all, the 45-character signature included.
    EXPECT_EQ(damaged.size(), 210u);
    const std::u16string_view signature = u"Posted by Alfred Rodidiv on December 16, 2814";
    ASSERT_TRUE(damaged.starts_with(signature)) << Utf8(damaged);
    EXPECT_TRUE(IsNoise(damaged[signature.size()])) << "the damage follows the date on the same line";

    // The legible fragments in order, each with noise on both sides.
    const std::u16string_view fragments[] = {
        u"The security codes will soon change from numeric to colored blocks.",
        u"Th",
        u"old security code is:",
        u"-4030-4030-1010-",
        u"center",
    };
    // The search starts at index 45, just past the signature, and moves past each fragment found,
    // so the fragments must appear in this order without overlapping; as each hit is at least 45,
    // at - 1 stays in range.
    size_t from = signature.size();
    size_t code = 0;
    for (std::u16string_view fragment : fragments) {
        const size_t at = damaged.find(fragment, from);
        ASSERT_NE(at, std::u16string::npos) << Utf8(fragment);
        // A letter or digit on either side would mean the fragment is only part of a longer
        // legible word.
        EXPECT_FALSE(IsAsciiLetterOrDigit(damaged[at - 1])) << Utf8(fragment);
        EXPECT_FALSE(IsAsciiLetterOrDigit(damaged[at + fragment.size()])) << Utf8(fragment);
        if (fragment == u"-4030-4030-1010-")
            code = at;
        from = at + fragment.size();
    }
    // The code's first two characters and its last one are lost.
    EXPECT_TRUE(IsNoise(damaged[code - 2]) && IsNoise(damaged[code - 1]) && IsNoise(damaged[code + 16])) << Utf8(damaged);

    // After "center" only scattered single letters among the noise.
    const std::u16string_view tail = std::u16string_view(damaged).substr(from);
    int letters = 0;
    for (size_t i = 0; i < tail.size(); ++i) {
        EXPECT_TRUE(IsNoise(tail[i]) || IsAsciiLetter(tail[i])) << Utf8(tail);
        if (IsAsciiLetter(tail[i])) {
            ++letters;
            // No letter may be followed by another, so no legible word of two or more letters
            // survives in the tail.
            EXPECT_FALSE(i + 1 < tail.size() && IsAsciiLetter(tail[i + 1])) << Utf8(tail);
        }
    }
    // At least two lone letters must remain, so a tail of pure noise also fails.
    EXPECT_GE(letters, 2);
}

}  // namespace
