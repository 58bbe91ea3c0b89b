// Measures what a user sees of a shown window: controls hidden under others,
// controls running out of their parent, out of the group box they are laid
// on, or off the screen, and texts that need more room than their control
// has.
#pragma once
#include <QString>
#include <vector>

class QWidget;

namespace kv::test {

struct LayoutFinding {
    QString window;    // the window's object name ("Form91")
    QString control;   // the control's object name; items of a radio group as "Rg_X[1]"
    QString kind;      // "covered", "outside", "off screen", "cut", "title cut"
    QString detail;    // what a person needs to find it: sizes, the covering control
};

// The findings of the window as it is shown now (its current tab pages).
std::vector<LayoutFinding> CheckLayout(QWidget& window);

}  // namespace kv::test
