#pragma once

#include "platform/Seam.h"

#include <QDate>

namespace vb {

class ClockService {
public:
    static constexpr const char* kSeamName = "clock";
    virtual ~ClockService() = default;
    virtual QDate Today() = 0;
    virtual double SecondsSinceMidnight() = 0;
};

using Clocks = Seam<ClockService>;

// The game's Date: today's date.
QDate Today();
// The game's Timer: seconds since midnight, with fractions.
double Timer();

class SystemClock final : public ClockService {
public:
    QDate Today() override;
    double SecondsSinceMidnight() override;
};

}  // namespace vb
