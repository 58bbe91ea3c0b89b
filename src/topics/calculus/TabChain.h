// The Tab order of a row of controls, given once in the order they are reached.
#pragma once
#include <QWidget>
#include <initializer_list>

namespace kv {

// Tab goes from each control of `chain` to the next.
inline void SetTabChain(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace kv
