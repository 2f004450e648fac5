/*
 * Exercises vb::VbArray and vb::VbArray2, arrays whose indices run from a chosen lower bound up to
 * an inclusive upper bound. Any index outside those bounds must throw vb::VbError with
 * kSubscriptOutOfRange. That holds through the call operator, the subscript operator or a const
 * reference, and also when an array is built with an upper bound below its lower. Further tests
 * check element order, Fill, the starting values, that copies are independent, and LBound and
 * UBound for each dimension. Raises builds the matcher that all the throwing checks share.
 */
#include "platform/VbArray.h"

#include <QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using vb::kSubscriptOutOfRange;

// Gives a gmock matcher that passes only when the callable throws vb::VbError whose number()
// equals the given number; no throw, or a throw of another type, fails it.
auto Raises(int32_t number)
{
    return testing::Throws<vb::VbError>(testing::Property(&vb::VbError::number, number));
}

// Lower bounds below, at and above zero; 2^32 + lower would land on the first element if an index were
// cut to 32 bits before the check.
const int32_t kLowerBounds[] = {-5, 0, 1, 100};

TEST(VbArray, IndexOutsideTheBoundsIsSubscriptOutOfRange)
{
    for (const int32_t lower : kLowerBounds) {
        SCOPED_TRACE(lower);
        // Bounds are inclusive, so lower to lower + 3 holds four elements; both ends are written
        // and read back before the bad indices are tried.
        vb::VbArray<int16_t> array(lower, lower + 3);
        const auto& constArray = array;
        array(lower) = 1;
        array[lower + 3] = 2;
        EXPECT_EQ(constArray(lower), 1);
        EXPECT_EQ(constArray[lower + 3], 2);
        // The bad indices are one below, one above, and lower + 2^32. For lower -5 the last is
        // 4294967291, and its low 32 bits give -5 again, the first element.
        for (const qint64 bad : {qint64{lower} - 1, qint64{lower} + 4, qint64{lower} + (qint64{1} << 32)}) {
            SCOPED_TRACE(bad);
            EXPECT_THAT([&] { array(bad); }, Raises(kSubscriptOutOfRange));
            EXPECT_THAT([&] { array[bad]; }, Raises(kSubscriptOutOfRange));
            EXPECT_THAT([&] { constArray(bad); }, Raises(kSubscriptOutOfRange));
        }
    }
}

TEST(VbArray, TwoDimensionalIndexOutsideEitherBoundIsSubscriptOutOfRange)
{
    for (const int32_t lower : kLowerBounds) {
        SCOPED_TRACE(lower);
        // Rows run over three indices, lower..lower+2, and columns over four, -lower..-lower+3.
        // The column range moves the other way as lower grows: for lower 100 it is -100..-97.
        vb::VbArray2<int16_t> grid(lower, lower + 2, -lower, -lower + 3);
        const qint64 rows[] = {lower, lower + 2};
        const qint64 columns[] = {-lower, -lower + 3};
        const qint64 badRows[] = {qint64{lower} - 1, qint64{lower} + 3};
        // A column one past the end would otherwise reach the next row's first element.
        const qint64 badColumns[] = {-qint64{lower} - 1, -qint64{lower} + 4};
        for (const qint64 row : rows) {
            for (const qint64 bad : badColumns)
                EXPECT_THAT([&] { grid(row, bad); }, Raises(kSubscriptOutOfRange)) << row << ", " << bad;
        }
        for (const qint64 column : columns) {
            for (const qint64 bad : badRows)
                EXPECT_THAT([&] { grid(bad, column); }, Raises(kSubscriptOutOfRange)) << bad << ", " << column;
        }
    }
}

TEST(VbArray, UpperBoundBelowLowerBoundIsRefused)
{
    // Both refusals happen while the array is being built: the one-dimensional bounds are 5..4 and
    // the second dimension is 3..2.
    EXPECT_THAT([] { vb::VbArray<int16_t>(5, 4); }, Raises(kSubscriptOutOfRange));
    EXPECT_THAT([] { vb::VbArray2<int16_t>(0, 1, 3, 2); }, Raises(kSubscriptOutOfRange));
}

TEST(VbArray, ElementsFollowTheIndexOrder)
{
    vb::VbArray<int32_t> array(-2, 2);
    EXPECT_EQ(array.LBound(), -2);
    EXPECT_EQ(array.UBound(), 2);
    // Count is UBound - LBound + 1: 2 - (-2) + 1 = 5.
    EXPECT_EQ(array.Count(), 5);
    for (int32_t i = array.LBound(); i <= array.UBound(); ++i)
        array(i) = i * 10;
    // Iteration runs from LBound to UBound, so index -2 comes first, holding -20.
    EXPECT_EQ(std::vector<int32_t>(array.begin(), array.end()), (std::vector<int32_t>{-20, -10, 0, 10, 20}));

    array.Fill(7);
    EXPECT_EQ(std::vector<int32_t>(array.begin(), array.end()), (std::vector<int32_t>(5, 7)));
}

TEST(VbArray, NewArraysStartEmptyAndCopiesAreIndependent)
{
    vb::VbArray<bool> flags(1, 3);
    vb::VbArray<QLabel*> lblMenu{0, 10};
    vb::VbArray<QString> captions(0, 1);
    // New elements are value-initialised: false for bool, nullptr for a pointer, and a default
    // QString.
    EXPECT_THAT(flags, testing::Each(false));
    EXPECT_THAT(lblMenu, testing::Each(nullptr));
    EXPECT_THAT(captions, testing::Each(QString()));

    flags(2) = true;
    vb::VbArray<bool> copy = flags;
    flags(2) = false;
    // The copy still holds true after the source is reset, so copying does not share storage with
    // the source.
    EXPECT_TRUE(copy(2));

    vb::VbArray<bool> assigned(0, 0);
    assigned = copy;
    // Assignment also takes on the source's bounds: assigned began as 0..0 and now starts at 1.
    EXPECT_EQ(assigned.LBound(), 1);
    EXPECT_TRUE(assigned(2));
}

TEST(VbArray, TwoDimensionalCellsAreDistinct)
{
    // Each cell gets i*100 + j, which is unique because j stays within -1..2; two indices that
    // reached the same cell would show up as a mismatch.
    vb::VbArray2<int32_t> grid(1, 3, -1, 2);
    for (int32_t i = 1; i <= 3; ++i) {
        for (int32_t j = -1; j <= 2; ++j)
            grid(i, j) = i * 100 + j;
    }
    for (int32_t i = 1; i <= 3; ++i) {
        for (int32_t j = -1; j <= 2; ++j)
            EXPECT_EQ(grid(i, j), i * 100 + j) << i << ", " << j;
    }

    // LBound with no argument gives the first dimension. Dimensions are numbered 1 and 2, so
    // asking for 0 or 3 throws.
    EXPECT_EQ(grid.LBound(), 1);
    EXPECT_EQ(grid.UBound(1), 3);
    EXPECT_EQ(grid.LBound(2), -1);
    EXPECT_EQ(grid.UBound(2), 2);
    EXPECT_THAT([&] { grid.UBound(3); }, Raises(kSubscriptOutOfRange));
    EXPECT_THAT([&] { grid.LBound(0); }, Raises(kSubscriptOutOfRange));

    grid.Fill(-1);
    EXPECT_EQ(grid(3, 2), -1);
}

}  // namespace
