/*
 * Holds the vending machine's four quote sets and the rules that choose among them. QuoteSetAfter
 * turns a button press into the selected set, QuoteCount and QuoteNumber turn a random draw into a
 * quote number within that set, and Quote returns that quote's text. Callers see sets and quotes
 * numbered from 1, while the table underneath is indexed from 0, so every lookup subtracts one.
 * Out-of-range sets and numbers raise vb::kSubscriptOutOfRange, except in QuoteCount, which
 * answers 0. The caller keeps the selected set; the only state here is the constant table.
 */
#include "engine/vending/VendingMachine.h"

#include "platform/VbError.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace artilect {

namespace {

// The four sets in the machine's fixed order. Every quote fits the machine's four-line display (295
// characters at most) and has no "&", which a caption would take for an access key.
const std::vector<std::vector<const char*>>& QuoteSets()
{
    // Built on first use and never changed. The outer order is the set number minus one, so
    // reordering the blocks changes which button reaches which quotes. The sets hold 6, 5, 11 and
    // 12 quotes, which is why QuoteNumber asks QuoteCount for the size instead of assuming one.
    static const std::vector<std::vector<const char*>> sets = {
        // 1, the left button: from the Orrindel books.
        {
            "The Meridian had gone quiet the way ships do before they are lost: first the chatter, then the "
            "routine calls, then the beacon. Ilse Varga listened to the silence for nine days before she decided "
            "it was speaking to her.",
            "Teodor ran his hand along the cutter's hull as if it were an old horse. \"She'll fly,\" he said. "
            "\"She won't like it, and neither will we, but she'll fly.\"",
            "The relay station's corridors were lit and empty. Someone had stacked the chairs, switched off the "
            "kettles and chalked the date on every door, as if they had meant to come back.",
            "Nim said nothing on the jump to Halvern. She sat by the viewport with her bag on her knees and "
            "watched the stars smear into lines, and once, when she thought no one was looking, she smiled.",
            "Vessa tor hallen, Kessenmoor ir dauna.",
            "Every silence has a shape, if you listen long enough.",
        },
        // 2, the right button: more of the same books.
        {
            "The pilot's voice came through the static like a man speaking from the bottom of a well. \"Don't "
            "land,\" it said. \"Whatever you find down there, it has already found you.\"",
            "Kessenmoor filled the screens, white and blue and perfectly still. Teodor whistled softly. Ilse did "
            "not. She had seen worlds that looked that peaceful before, and she had buried friends on two of them.",
            "The base lay under the crater rim with its doors wide open, and the snow had not drifted in. That, "
            "more than anything, frightened Nim: something inside was still keeping house.",
            "Ilse read the last entry of the colonists' log twice, then closed it gently. \"We tell them the "
            "truth,\" she said. \"All of it. They paid for it.\"",
            "Orra venn Meridian, sol taveth nim kora.",
        },
        // 3, the left button and the field door: verses on the end of the world.
        {
            "And I saw a new heaven and a new earth: for the first heaven and the first earth were passed away; "
            "and there was no more sea.",
            "And God shall wipe away all tears from their eyes; and there shall be no more death, neither sorrow, "
            "nor crying, neither shall there be any more pain: for the former things are passed away.",
            "Heaven and earth shall pass away, but my words shall not pass away.",
            "For, behold, I create new heavens and a new earth: and the former shall not be remembered, nor come "
            "into mind.",
            "But the day of the Lord will come as a thief in the night; in the which the heavens shall pass away "
            "with a great noise, and the elements shall melt with fervent heat.",
            "Nevertheless we, according to his promise, look for new heavens and a new earth, wherein dwelleth "
            "righteousness.",
            "And he that sat upon the throne said, Behold, I make all things new.",
            "Lift up your eyes to the heavens, and look upon the earth beneath: for the heavens shall vanish away "
            "like smoke, and the earth shall wax old like a garment.",
            "And the heaven departed as a scroll when it is rolled together; and every mountain and island were "
            "moved out of their places.",
            "But of that day and hour knoweth no man, no, not the angels of heaven, but my Father only.",
            "For as the new heavens and the new earth, which I will make, shall remain before me, so shall your "
            "seed and your name remain.",
        },
        // 4, the right button and the field door: from essays and stories.
        {
            "\"You keep asking what the machine is for,\" the old engineer said. \"Wrong question. Ask what it was "
            "for, and who stopped needing it first.\"",
            "Truth is not dispensed; it is bought, a coin at a time, and the price is always a little higher than "
            "the coin you are holding.",
            "The town had one clock, and everyone agreed it was wrong. Nobody fixed it. Being wrong together, they "
            "said, was the nearest thing to being on time.",
            "\"Do you believe in the future?\" she asked. He thought about it for a long while. \"I believe it "
            "believes in me,\" he said at last, \"and that will have to do.\"",
            "A laboratory is a place where people agree to be surprised on a schedule. When the surprises stop "
            "arriving on time, the people leave, and the machines go on waiting.",
            "Every generation thinks it has invented loneliness. It has only invented new rooms to be lonely in, "
            "with better lighting.",
            "\"We could turn back,\" said the navigator. \"We could,\" said the captain, \"and spend the rest of "
            "our lives wondering what the stars had been trying to say.\"",
            "The sea was the first thing we tried to cross without knowing what lay on the other side. Everything "
            "since has been the same voyage in a different boat.",
            "Curiosity is the only appetite that grows by being fed. That is why the wise ration it, and why the "
            "wise are so seldom the first to arrive anywhere.",
            "\"Is it broken?\" the child asked, pointing at the dark machine. \"No,\" said her mother. \"It is "
            "resting. Everything that works hard for long enough deserves a rest.\"",
            "A map is a promise made by someone who has been there to someone who has not. The honest ones leave "
            "blank spaces, and the blank spaces are where the stories begin.",
            "He wrote his letters in pencil, he said, so that the future could correct them. The future, as it "
            "turned out, had other things to do.",
        },
    };
    // Returned by reference; the const char* entries point at string literals that live for the
    // whole program.
    return sets;
}

// The only reader of QuoteSets in this file, so every lookup passes the same range check.
const std::vector<const char*>& QuoteSet(int16_t quoteSet)
{
    // Only sets 1 to 4 are valid; 0 (no button pressed yet) or any larger value raises instead of
    // indexing outside the table.
    if (quoteSet < 1 || quoteSet > 4)
        vb::Raise(vb::kSubscriptOutOfRange);
    // Set 3, for example, is element 2 of the outer vector.
    return QuoteSets()[static_cast<size_t>(quoteSet - 1)];
}

}  // namespace

// The previous set matters only for the field door; the two plain buttons select their own set
// whatever was selected before.
int16_t QuoteSetAfter(int16_t quoteSet, VendingButton button)
{
    switch (button) {
    case VendingButton::Left: return 1;
    case VendingButton::Right: return 2;
    // Example: with set 2 selected, the field door gives 4. Pressed again with 4 selected, it
    // falls through to the last return and leaves 4, so the door never toggles back. With 0
    // selected, it stays 0.
    case VendingButton::FieldDoor:
        if (quoteSet == 1)
            return 3;
        if (quoteSet == 2)
            return 4;
        return quoteSet;
    }
    // Reached only when button holds a value outside the three enumerators, since every enumerator
    // returns inside the switch; the set is then left unchanged.
    return quoteSet;
}

// Answers 0 for a value that is no set instead of raising, so a set can be tested before anything
// is drawn from it.
int16_t QuoteCount(int16_t quoteSet)
{
    // This check runs before QuoteSet is called, so QuoteSet's own raise is never reached from
    // here.
    if (quoteSet < 1 || quoteSet > 4)
        return 0;
    // The cast to int16_t is exact because no set holds more than 12 quotes.
    return static_cast<int16_t>(QuoteSet(quoteSet).size());
}

// Scales the draw onto the set's count and shifts the result to start at 1. Example: set 2 has 5
// quotes, so r = 0.5 gives floor(2.5) + 1 = 3, and r = 0 gives 1.
int16_t QuoteNumber(int16_t quoteSet, float r)
{
    const int16_t count = QuoteCount(quoteSet);
    // A count of 0 means quoteSet is no set; without this raise, floor(r * 0) + 1 would quietly
    // return quote 1.
    if (count == 0)
        vb::Raise(vb::kSubscriptOutOfRange);
    // In double: a draw just below 1 must not round up to the count itself.
    return static_cast<int16_t>(std::floor(static_cast<double>(r) * count) + 1);
}

// The set is checked inside QuoteSet and the number is checked here, so either one can raise
// vb::kSubscriptOutOfRange.
QString Quote(int16_t quoteSet, int16_t number)
{
    const std::vector<const char*>& quotes = QuoteSet(quoteSet);
    // Example: with set 4, which holds 12 quotes, numbers 1 to 12 pass and 13 raises.
    if (number < 1 || number > static_cast<int>(quotes.size()))
        vb::Raise(vb::kSubscriptOutOfRange);
    // Each call decodes the literal as UTF-8 into a new QString.
    return QString::fromUtf8(quotes[static_cast<size_t>(number - 1)]);
}

}  // namespace artilect
