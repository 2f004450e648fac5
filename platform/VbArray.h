#pragma once

#include "platform/VbError.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

// Fixed arrays and control arrays with the original's index ranges. Indices often come from saved games
// and location files, so every access is checked and a bad one raises error 9 "Subscript out of range"
// before it can touch memory.
//
// Indices are taken as qint64 so that no caller's Integer or Long is narrowed on the way in; the elements
// live in a plain T[] rather than a std::vector so that VbArray<bool> hands out real references.
namespace vb {

namespace detail {

// One dimension's index range.
class VbBounds {
public:
    VbBounds(int32_t lower, int32_t upper) : lower_(lower), upper_(upper)
    {
        // The original refuses an array whose upper bound lies below its lower bound.
        if (upper < lower)
            Raise(kSubscriptOutOfRange);
        // Count() is a Long: a range with more elements than a Long can count does not fit.
        if (qint64{upper} - qint64{lower} + 1 > std::numeric_limits<int32_t>::max())
            Raise(kOverflow);
    }

    int32_t Lower() const { return lower_; }
    int32_t Upper() const { return upper_; }
    int32_t Count() const { return upper_ - lower_ + 1; }

    // The zero-based position of `index`, after the check that keeps a bad index away from memory.
    qint64 Offset(qint64 index) const
    {
        if (index < lower_ || index > upper_)
            Raise(kSubscriptOutOfRange);
        return index - lower_;
    }

private:
    int32_t lower_;
    int32_t upper_;
};

}  // namespace detail

template <class T>
class VbArray {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // Elements start value-initialised: 0, False, nullptr, "" — as a fresh array of the original starts.
    VbArray(int32_t lower, int32_t upper)
        : bounds_(lower, upper), items_(std::make_unique<T[]>(static_cast<size_t>(bounds_.Count())))
    {
    }

    VbArray(const VbArray& other) : VbArray(other.LBound(), other.UBound())
    {
        std::copy(other.begin(), other.end(), begin());
    }

    // No moves: a moved-from array would keep its bounds over no elements. Copying stays cheap at the
    // sizes the game uses.
    VbArray& operator=(const VbArray& other)
    {
        VbArray copy(other);
        std::swap(bounds_, copy.bounds_);
        std::swap(items_, copy.items_);
        return *this;
    }

    T& operator()(qint64 index) { return items_[bounds_.Offset(index)]; }
    const T& operator()(qint64 index) const { return items_[bounds_.Offset(index)]; }
    T& operator[](qint64 index) { return items_[bounds_.Offset(index)]; }
    const T& operator[](qint64 index) const { return items_[bounds_.Offset(index)]; }

    int32_t LBound() const { return bounds_.Lower(); }
    int32_t UBound() const { return bounds_.Upper(); }
    int32_t Count() const { return bounds_.Count(); }

    void Fill(const T& value) { std::fill(begin(), end(), value); }

    // From LBound to UBound.
    T* begin() { return items_.get(); }
    T* end() { return items_.get() + Count(); }
    const T* begin() const { return items_.get(); }
    const T* end() const { return items_.get() + Count(); }

private:
    detail::VbBounds bounds_;
    std::unique_ptr<T[]> items_;
};

template <class T>
class VbArray2 {
public:
    VbArray2(int32_t lower1, int32_t upper1, int32_t lower2, int32_t upper2)
        : rows_(lower1, upper1), columns_(lower2, upper2), items_(0, LastOffset(rows_, columns_))
    {
    }

    T& operator()(qint64 index1, qint64 index2) { return items_(Offset(index1, index2)); }
    const T& operator()(qint64 index1, qint64 index2) const { return items_(Offset(index1, index2)); }

    // As in the original, asking for a dimension the array does not have is a subscript error too.
    int32_t LBound(int dimension = 1) const { return Dimension(dimension).Lower(); }
    int32_t UBound(int dimension = 1) const { return Dimension(dimension).Upper(); }

    void Fill(const T& value) { items_.Fill(value); }

private:
    static int32_t LastOffset(const detail::VbBounds& rows, const detail::VbBounds& columns)
    {
        const qint64 count = qint64{rows.Count()} * qint64{columns.Count()};
        if (count > std::numeric_limits<int32_t>::max())
            Raise(kOverflow);
        return static_cast<int32_t>(count - 1);
    }

    const detail::VbBounds& Dimension(int dimension) const
    {
        if (dimension == 1)
            return rows_;
        if (dimension == 2)
            return columns_;
        Raise(kSubscriptOutOfRange);
    }

    // Both indices are checked before either is used, so a bad column can never land in the next row.
    qint64 Offset(qint64 index1, qint64 index2) const
    {
        return rows_.Offset(index1) * columns_.Count() + columns_.Offset(index2);
    }

    detail::VbBounds rows_;
    detail::VbBounds columns_;
    VbArray<T> items_;
};

}  // namespace vb
