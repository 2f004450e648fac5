/*
 * The game's Date and Timer ask whichever clock the seam holds; SystemClock reads Qt's local wall
 * clock.
 */
#include "platform/Clock.h"

#include <QTime>

namespace vb {

QDate Today()
{
    return Clocks::Get().Today();
}

double Timer()
{
    return Clocks::Get().SecondsSinceMidnight();
}

QDate SystemClock::Today()
{
    return QDate::currentDate();
}

double SystemClock::SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace vb
