// A timer that runs OnTimer every Interval milliseconds while Enabled.
#pragma once
#include <QObject>
#include <QTimer>

#include "platform/ui/Events.h"

namespace kv {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    QString Name() const { return objectName(); }
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Runs while enabled with a positive interval.
    bool Running() const { return timer_.isActive(); }

    NotifyEvent OnTimer;

private:
    void Update();
    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace kv
