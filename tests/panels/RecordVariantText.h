#pragma once

// Reading the record tables in a test: the body a record shows in one variant, and that body cut back into
// paragraphs the way a reader of the panel sees them.

#include "engine/ModText.h"
#include "engine/records/BaseRecord.h"
#include "engine/records/Catalogue.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace recordtext {

inline constexpr std::u16string_view kCrLf = u"\r\n";

// The body a record shows at a stored difficulty (3 standing for any other value) and plant state bit (0 for a
// record whose body does not depend on the plant), as the catalogue builds it.
inline std::u16string Body(const records::Record& record, int difficulty, uint16_t stateBit = 0)
{
    return records::BuildBody(record, records::DifficultyVariant(static_cast<int16_t>(difficulty)), stateBit);
}

// A body as the player reads it: paragraphs split at every run of two or more line breaks, with the number of
// line breaks before each one (0 for the first) and whether the body ends with such a run.
struct Layout {
    std::vector<std::u16string> paragraphs;
    std::vector<int> breaksBefore;
    bool trailingBreak = false;
};

inline Layout Read(const std::u16string& body)
{
    Layout layout;
    size_t pos = 0;
    int breaks = 0;
    while (pos < body.size()) {
        size_t end = pos;
        // A paragraph ends where two line breaks follow one another.
        while (end < body.size() && body.compare(end, 4, u"\r\n\r\n") != 0)
            ++end;
        layout.paragraphs.push_back(body.substr(pos, end - pos));
        layout.breaksBefore.push_back(breaks);
        breaks = 0;
        while (end < body.size() && body.compare(end, 2, kCrLf) == 0) {
            end += 2;
            ++breaks;
        }
        pos = end;
    }
    layout.trailingBreak = breaks > 0;
    return layout;
}

inline const records::Record* Find(const std::vector<records::Record>& table, int item)
{
    for (const records::Record& record : table)
        if (record.item == item)
            return &record;
    return nullptr;
}

inline std::string Utf8(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// The bytes 0x80-0x9F of Windows-1252 as Unicode, 0 where the code page leaves the byte undefined.
inline constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1 for a character outside the code page.
inline int Windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] == c)
            return 0x80 + i;
    return -1;
}

inline bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

inline bool IsAsciiLetterOrDigit(char16_t c)
{
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// A damaged character: a printable character of the code page that is no ASCII letter, digit or blank, and no
// invisible one (no-break space, soft hyphen).
inline bool IsNoise(char16_t c)
{
    const int byte = Windows1252Byte(c);
    return byte > 0x20 && byte != 0x7F && byte != 0xA0 && byte != 0xAD && !IsAsciiLetterOrDigit(c);
}

inline bool AllNoise(std::u16string_view run)
{
    for (char16_t c : run)
        if (!IsNoise(c))
            return false;
    return true;
}

// What a panel's table must hold, row for row, written out by hand: each record's item, title and related links,
// the flag that files a hidden record and where, and the rule by which the base's state picks a record's text.
struct ExpectedRecord {
    int item;
    std::u16string_view title;
    std::vector<std::pair<std::u16string_view, int>> links = {};
    bool ModText::* filedBy = nullptr;
    int filedUnder = 0;
    records::StateRule stateRule = records::StateRule::None;
};

inline void ExpectCatalogue(const std::vector<records::Record>& table, const std::vector<ExpectedRecord>& expected)
{
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const records::Record& record = table[i];
        const ExpectedRecord& want = expected[i];
        SCOPED_TRACE("item " + std::to_string(want.item));
        EXPECT_EQ(record.item, want.item);
        EXPECT_EQ(Utf8(record.title), Utf8(want.title));
        ASSERT_EQ(record.links.size(), want.links.size());
        for (size_t link = 0; link < want.links.size(); ++link) {
            EXPECT_EQ(Utf8(record.links[link].caption), Utf8(want.links[link].first));
            EXPECT_EQ(record.links[link].target, want.links[link].second);
        }
        EXPECT_EQ(record.filing.has_value(), want.filedBy != nullptr);
        if (record.filing && want.filedBy) {
            EXPECT_TRUE(record.filing->foundFlag == want.filedBy);
            EXPECT_EQ(record.filing->fileLocation, want.filedUnder);
        }
        EXPECT_EQ(record.stateRule, want.stateRule);
    }
}

// One variant of a record as the reader sees it: the difficulties it stands at ("0123": Easy, Medium, Hard, any
// other value), the state bit for records that follow the plant, the number of paragraphs, the paragraphs
// (numbered from 1) that an empty line more precedes, the break after the last paragraph, and the signature line
// with its paragraph (0: the last).
struct ExpectedLayout {
    int item;
    std::string_view difficulties;
    uint16_t stateBit;
    size_t paragraphs;
    std::vector<int> extraBreakBefore;
    bool trailingBreak;
    std::u16string_view signature;
    size_t signatureParagraph = 0;
};

inline void ExpectLayouts(const std::vector<records::Record>& table, const std::vector<ExpectedLayout>& expected)
{
    for (const ExpectedLayout& want : expected) {
        const records::Record* record = Find(table, want.item);
        ASSERT_NE(record, nullptr) << "item " << want.item;
        for (char difficulty : want.difficulties) {
            SCOPED_TRACE("item " + std::to_string(want.item) + ", difficulty " + difficulty + ", state " +
                         std::to_string(want.stateBit));
            const Layout layout = Read(Body(*record, difficulty - '0', want.stateBit));
            ASSERT_EQ(layout.paragraphs.size(), want.paragraphs);
            for (size_t i = 0; i < layout.paragraphs.size(); ++i) {
                const bool extra = std::find(want.extraBreakBefore.begin(), want.extraBreakBefore.end(),
                                             static_cast<int>(i + 1)) != want.extraBreakBefore.end();
                EXPECT_EQ(layout.breaksBefore[i], i == 0 ? 0 : extra ? 3 : 2) << "before paragraph " << i + 1;
            }
            EXPECT_EQ(layout.trailingBreak, want.trailingBreak);
            const size_t signature = want.signatureParagraph == 0 ? want.paragraphs : want.signatureParagraph;
            EXPECT_EQ(Utf8(layout.paragraphs[signature - 1]), Utf8(want.signature));
        }
    }
}

// A paragraph of one variant, numbered from 1.
inline std::u16string ParagraphOf(const std::vector<records::Record>& table, int item, int difficulty,
                                  size_t paragraph, uint16_t stateBit = 0)
{
    const records::Record* record = Find(table, item);
    if (record == nullptr)
        return {};
    const Layout layout = Read(Body(*record, difficulty, stateBit));
    return paragraph <= layout.paragraphs.size() ? layout.paragraphs[paragraph - 1] : std::u16string();
}

// A line shown exactly as written, in every listed difficulty.
struct ExpectedLine {
    int item;
    std::string_view difficulties;
    size_t paragraph;
    std::u16string_view text;
    uint16_t stateBit = 0;
};

inline void ExpectLines(const std::vector<records::Record>& table, const std::vector<ExpectedLine>& expected)
{
    for (const ExpectedLine& want : expected)
        for (char difficulty : want.difficulties)
            EXPECT_EQ(Utf8(ParagraphOf(table, want.item, difficulty - '0', want.paragraph, want.stateBit)),
                      Utf8(want.text))
                << "item " << want.item << ", difficulty " << difficulty << ", paragraph " << want.paragraph;
}

// A damaged run inside a paragraph: it follows the legible text `before` and is followed by `after` (or ends
// the paragraph when `after` is empty). Without a `word` it is noise throughout; with one it mixes noise and
// letters and holds the word, standing on its own.
struct ExpectedRun {
    int item;
    int difficulty;
    size_t paragraph;
    std::u16string_view before;
    size_t length;
    std::u16string_view after;
    std::u16string_view word = {};
};

inline void ExpectRuns(const std::vector<records::Record>& table, const std::vector<ExpectedRun>& expected)
{
    for (const ExpectedRun& want : expected) {
        SCOPED_TRACE("item " + std::to_string(want.item) + ", paragraph " + std::to_string(want.paragraph) +
                     ", after \"" + Utf8(want.before) + "\"");
        const std::u16string text = ParagraphOf(table, want.item, want.difficulty, want.paragraph);
        const size_t start = text.find(want.before);
        ASSERT_NE(start, std::u16string::npos);
        const size_t runStart = start + want.before.size();
        ASSERT_LE(runStart + want.length, text.size());
        const std::u16string run = text.substr(runStart, want.length);
        if (want.after.empty())
            EXPECT_EQ(runStart + want.length, text.size()) << "the run ends the paragraph";
        else
            EXPECT_EQ(text.compare(runStart + want.length, want.after.size(), want.after), 0)
                << "resumes with \"" << Utf8(want.after) << "\", not \"" << Utf8(text.substr(runStart + want.length, 12))
                << "\"";
        if (want.word.empty()) {
            EXPECT_TRUE(AllNoise(run)) << Utf8(run);
            continue;
        }
        const size_t word = run.find(want.word);
        ASSERT_NE(word, std::u16string::npos) << Utf8(run);
        const size_t wordEnd = word + want.word.size();
        EXPECT_FALSE(word > 0 && IsAsciiLetter(run[word - 1])) << Utf8(run);
        EXPECT_FALSE(wordEnd < run.size() && IsAsciiLetter(run[wordEnd])) << Utf8(run);
        for (char16_t c : run)
            EXPECT_TRUE(IsNoise(c) || IsAsciiLetter(c)) << Utf8(run);
    }
}

}  // namespace recordtext
