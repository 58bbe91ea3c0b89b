// Scroll bars and spin edits: OnChange fires whenever the value changes,
// also when code sets it.
#pragma once
#include <QScrollBar>
#include <QSpinBox>

#include "platform/ui/Control.h"

namespace kv {

// A control showing a position between a minimum and a maximum: scroll bars,
// track bars and progress bars.
template <class Base>
class PositionControl : public Control<Base> {
public:
    using Control<Base>::Control;
    int Position() const { return this->value(); }
    void SetPosition(int position) { this->setValue(position); }
    int Min() const { return this->minimum(); }
    void SetMin(int min) { this->setMinimum(min); }
    int Max() const { return this->maximum(); }
    void SetMax(int max) { this->setMaximum(max); }
};

class ScrollBar : public PositionControl<QScrollBar> {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    int SmallChange() const { return singleStep(); }
    void SetSmallChange(int step) { setSingleStep(step); }
    int LargeChange() const { return pageStep(); }
    void SetLargeChange(int step) { setPageStep(step); }
    void SetParams(int position, int min, int max);
    bool Vertical() const { return orientation() == Qt::Vertical; }
    void SetVertical(bool vertical) { setOrientation(vertical ? Qt::Vertical : Qt::Horizontal); }

    NotifyEvent OnChange;
};

// MinValue and MaxValue both 0 mean no limits.
class SpinEdit : public Control<QSpinBox> {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int MinValue() const { return min_; }
    void SetMinValue(int min);
    int MaxValue() const { return max_; }
    void SetMaxValue(int max);
    int Increment() const { return singleStep(); }
    void SetIncrement(int step) { setSingleStep(step); }
    QString Text() const { return text(); }

    NotifyEvent OnChange;

private:
    void ApplyRange();
    int min_ = 0;
    int max_ = 0;
};

}  // namespace kv
