#pragma once

#include "platform/VbError.h"

#include <QtGlobal>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

// The game's Integer (int16_t) and Long (int32_t): every value that enters them is checked, and a value that
// does not fit raises error 6 "Overflow" instead of wrapping, as the original program did.
namespace vb {

namespace detail {

template <std::integral To, std::integral From>
constexpr To CheckedNarrow(From value)
{
    if (!std::in_range<To>(value))
        Raise(kOverflow);
    return static_cast<To>(value);
}

// Ties go to the even neighbour, as the original's conversions round; std::rint would depend on the
// floating-point rounding mode of the moment.
inline double RoundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1.0;
    return below;
}

template <std::integral To>
To CheckedRound(double value)
{
    const double rounded = RoundHalfToEven(value);
    // Written so that NaN fails the test too.
    if (!(rounded >= static_cast<double>(std::numeric_limits<To>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<To>::max())))
        Raise(kOverflow);
    return static_cast<To>(rounded);
}

}  // namespace detail

template <std::integral T>
constexpr int16_t CInt(T value)
{
    return detail::CheckedNarrow<int16_t>(value);
}

template <std::integral T>
constexpr int32_t CLng(T value)
{
    return detail::CheckedNarrow<int32_t>(value);
}

// True is -1 in the original and 1 in C++: a Boolean must be converted by saying which one is meant.
int16_t CInt(bool) = delete;
int32_t CLng(bool) = delete;

inline int16_t CInt(double value)
{
    return detail::CheckedRound<int16_t>(value);
}

inline int32_t CLng(double value)
{
    return detail::CheckedRound<int32_t>(value);
}

// Integer arithmetic: the exact result is formed in a wider type, so an overflow is seen rather than wrapped.
constexpr int16_t AddInteger(int16_t a, int16_t b)
{
    return CInt(int32_t{a} + int32_t{b});
}

constexpr int16_t SubtractInteger(int16_t a, int16_t b)
{
    return CInt(int32_t{a} - int32_t{b});
}

constexpr int16_t MultiplyInteger(int16_t a, int16_t b)
{
    return CInt(int32_t{a} * int32_t{b});
}

// Long arithmetic: an int32_t overflow is undefined in C++, so it is checked here as well.
constexpr int32_t AddLong(int32_t a, int32_t b)
{
    return CLng(qint64{a} + qint64{b});
}

constexpr int32_t SubtractLong(int32_t a, int32_t b)
{
    return CLng(qint64{a} - qint64{b});
}

constexpr int32_t MultiplyLong(int32_t a, int32_t b)
{
    return CLng(qint64{a} * qint64{b});
}

}  // namespace vb
