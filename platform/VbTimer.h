#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace vb {

// A form's timer as the game uses it: it ticks every `Interval` milliseconds while `Enabled` is true
// and the interval is above 0. Setting the interval of a running timer, or enabling a stopped one,
// starts the count afresh. A tick never runs while the same timer's handler is still running (for
// example waiting in a message box): such ticks are dropped, so boxes cannot pile up.
class VbTimer : public QObject {
    Q_OBJECT
public:
    // `name` is how error reports name the handler, for example "frmMain.tmrSlide_Timer".
    VbTimer(QObject* parent, QString name, int interval, bool enabled = false);

    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const QString& Name() const { return name_; }

    // Whether a tick is due to come: enabled with a positive interval.
    bool IsTicking() const { return timer_.isActive(); }
    bool IsInHandler() const { return inHandler_; }

    // One tick as the timer delivers it (tests drive timers through this).
    void Tick();

private:
    void Restart();

    QString name_;
    QTimer timer_;
    std::function<void()> handler_;
    int interval_;
    bool enabled_;
    bool inHandler_ = false;
};

}  // namespace vb
