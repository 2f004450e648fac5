/*
 * Checks that conversions to Integer and Long test the range before narrowing, and that the
 * checked sums, differences and products raise kOverflow instead of wrapping. Most tests are
 * tables: each case goes through ExpectOutcome, which compares the result when the case is marked
 * kFits and otherwise expects a vb::VbError carrying the listed number. The Integer cases fit from
 * -32768 to 32767 and the Long cases from -2147483648 to 2147483647, and each table sits right at
 * those edges.
 */
#include "platform/CheckedInt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using vb::kOverflow;

// A matcher for a callable that throws vb::VbError whose number() equals `number`; any other
// outcome fails it.
auto Raises(int32_t number)
{
    return testing::Throws<vb::VbError>(testing::Property(&vb::VbError::number, number));
}

// No case expects error number 0, so it marks a case that must convert.
constexpr int32_t kFits = 0;

// `convert()` must give `expected`, or raise `error` where that is not kFits.
template <class Convert>
void ExpectOutcome(Convert convert, qint64 expected, int32_t error)
{
    if (error == kFits)
        EXPECT_EQ(convert(), expected);
    else
        EXPECT_THAT(convert, Raises(error));
}

// One input with the outcome it must have as an Integer and as a Long.
struct WholeCase {
    qint64 value;
    int32_t integerError;
    int32_t longError;
};

TEST(CheckedInt, WholeNumbersConvertOnlyWithinRange)
{
    // 65536 + 5 and 2^32 + 5 would come out as 5 if the value were cut to size before the check.
    const WholeCase cases[] = {
        {0, kFits, kFits},
        {32767, kFits, kFits},
        {-32768, kFits, kFits},
        {32768, kOverflow, kFits},
        {-32769, kOverflow, kFits},
        {65541, kOverflow, kFits},
        {2147483647, kOverflow, kFits},
        {-2147483648LL, kOverflow, kFits},
        {2147483648LL, kOverflow, kOverflow},
        {-2147483649LL, kOverflow, kOverflow},
        {4294967301LL, kOverflow, kOverflow},
        {std::numeric_limits<qint64>::min(), kOverflow, kOverflow},
    };
    // Every value goes through both conversions, and the trace tags any failure with the value
    // that caused it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ExpectOutcome([&] { return vb::CInt(c.value); }, c.value, c.integerError);
        ExpectOutcome([&] { return vb::CLng(c.value); }, c.value, c.longError);
    }
}

struct RoundCase {
    double value;
    qint64 expected;  // unused where the conversion overflows
    int32_t error;
};

// Rounding comes before the range check: 32767.4 rounds to 32767 and fits, but 32767.5 rounds to
// the even 32768 and overflows; -32768.5 rounds to the even -32768 and fits. NaN and infinity have
// no whole value, so they overflow.
TEST(CheckedInt, FractionsRoundHalfToEvenThenCheck)
{
    const RoundCase integerCases[] = {
        {0.5, 0, kFits},
        {1.5, 2, kFits},
        {2.5, 2, kFits},
        {3.5, 4, kFits},
        {-2.5, -2, kFits},
        {-3.5, -4, kFits},
        {2.4999, 2, kFits},
        {2.5001, 3, kFits},
        {-0.4, 0, kFits},
        {32767.4, 32767, kFits},
        {-32768.5, -32768, kFits},
        {32767.5, 0, kOverflow},
        {-32768.6, 0, kOverflow},
        {1e300, 0, kOverflow},
        {std::numeric_limits<double>::infinity(), 0, kOverflow},
        {std::nan(""), 0, kOverflow},
    };
    for (const auto& c : integerCases) {
        SCOPED_TRACE(c.value);
        ExpectOutcome([&] { return vb::CInt(c.value); }, c.expected, c.error);
    }

    // The same rules at the Long edges: 2147483646.5 rounds down to the even 2147483646, while
    // 2147483647.5 rounds up to 2147483648, one past the range.
    const RoundCase longCases[] = {
        {2147483646.5, 2147483646, kFits},
        {2147483647.4, 2147483647, kFits},
        {-2147483648.5, -2147483648LL, kFits},
        {2147483647.5, 0, kOverflow},
        {-2147483649.0, 0, kOverflow},
        {-std::numeric_limits<double>::infinity(), 0, kOverflow},
    };
    for (const auto& c : longCases) {
        SCOPED_TRACE(c.value);
        ExpectOutcome([&] { return vb::CLng(c.value); }, c.expected, c.error);
    }
}

// `name` only labels the trace, because `op` is a bare function pointer.
struct IntegerSum {
    const char* name;
    int16_t (*op)(int16_t, int16_t);
    int16_t a;
    int16_t b;
    int16_t expected;
    int32_t error;
};

TEST(CheckedInt, IntegerArithmeticRaisesOverflowInsteadOfWrapping)
{
    // 181 * 181 = 32761 fits but 182 * 181 = 32942 does not; -32768 * -1 and 0 - (-32768) both
    // give 32768, which has no Integer form.
    const IntegerSum cases[] = {
        {"add", vb::AddInteger, 32766, 1, 32767, kFits},
        {"add", vb::AddInteger, 32767, 1, 0, kOverflow},
        {"add", vb::AddInteger, -32768, -1, 0, kOverflow},
        {"subtract", vb::SubtractInteger, -1, 32767, -32768, kFits},
        {"subtract", vb::SubtractInteger, -32768, 1, 0, kOverflow},
        {"subtract", vb::SubtractInteger, 0, -32768, 0, kOverflow},
        {"multiply", vb::MultiplyInteger, 181, 181, 32761, kFits},
        {"multiply", vb::MultiplyInteger, -32768, 1, -32768, kFits},
        {"multiply", vb::MultiplyInteger, 182, 181, 0, kOverflow},
        {"multiply", vb::MultiplyInteger, 256, 256, 0, kOverflow},
        {"multiply", vb::MultiplyInteger, -32768, -1, 0, kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ' ' << c.a << ' ' << c.b);
        ExpectOutcome([&] { return c.op(c.a, c.b); }, c.expected, c.error);
    }
}

TEST(CheckedInt, LongArithmeticRaisesOverflowInsteadOfWrapping)
{
    EXPECT_EQ(vb::AddLong(2147483646, 1), 2147483647);
    // 46341 * 46340 = 2147441940, just under the Long maximum; 65536 * 65536 below is 2^32.
    EXPECT_EQ(vb::MultiplyLong(46341, 46340), 2147441940);
    EXPECT_THAT([] { vb::AddLong(2147483647, 1); }, Raises(kOverflow));
    // Written as -2147483647 - 1 because the literal 2147483648 is too big for int, so its
    // negation would not have type int.
    EXPECT_THAT([] { vb::SubtractLong(-2147483647 - 1, 1); }, Raises(kOverflow));
    EXPECT_THAT([] { vb::MultiplyLong(65536, 65536); }, Raises(kOverflow));
}

}  // namespace
