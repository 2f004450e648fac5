/*
 * Runs a stored handler each time a QTimer fires, through RunHandler under the timer's name.
 * Changing the interval or the enabled state restarts the count. A tick that arrives while the
 * same handler is still running is dropped.
 */
#include "platform/VbTimer.h"

#include "platform/ErrorModes.h"

namespace vb {

VbTimer::VbTimer(QObject* parent, QString name, int interval, bool enabled)
    : QObject(parent), name_(std::move(name)), interval_(interval), enabled_(enabled)
{
    setObjectName(name_);
    connect(&timer_, &QTimer::timeout, this, &VbTimer::Tick);
    // Starts counting at once when the timer is built enabled with a positive interval.
    Restart();
}

void VbTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Restart();
}

void VbTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void VbTimer::Restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void VbTimer::Tick()
{
    if (inHandler_ || !handler_)
        return;
    inHandler_ = true;
    const auto handler = handler_;  // the handler may replace itself while it runs
    RunHandler(name_, handler);
    inHandler_ = false;
}

}  // namespace vb
