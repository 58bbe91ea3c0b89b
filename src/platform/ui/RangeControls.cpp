#include "platform/ui/RangeControls.h"

#include <climits>

namespace kv {

ScrollBar::ScrollBar(QWidget* parent) : PositionControl<QScrollBar>(Qt::Horizontal, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

void ScrollBar::SetParams(int position, int min, int max) {
    setRange(min, max);
    setValue(position);
}

SpinEdit::SpinEdit(QWidget* parent) : Control<QSpinBox>(parent) {
    ApplyRange();
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

void SpinEdit::SetMinValue(int min) {
    min_ = min;
    ApplyRange();
}

void SpinEdit::SetMaxValue(int max) {
    max_ = max;
    ApplyRange();
}

void SpinEdit::ApplyRange() {
    if (min_ == 0 && max_ == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(min_, max_);
}

}  // namespace kv
