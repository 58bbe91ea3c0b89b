/*
 * Wraps a QTimer that starts on construction and begins a full new period whenever its interval or
 * enabled state really changes.
 */
#include "platform/ui/Timer.h"

namespace kv {

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer) OnTimer(this);
    });
    Update();
}

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Update();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Update();
}

void Timer::Update() {
    timer_.stop();
    // QTimer would fire continually at interval 0; here that means stopped.
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace kv
