/*
 * Builds the trapezoid's panel from a constant design and reads its boxes for the painter, with
 * the fill off while no panel exists.
 */
#include "topics/geometry/graph-topics/TrapezoidPanel.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form281", u"Trapezoid", u"Point", false, "Chb_Bez"};
}

TrapezoidPanel::TrapezoidPanel(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(gTrapezoidPanel);
    Chb_Bez = text_;
}

AxisQuadrilateralOptions CurrentTrapezoidOptions() {
    if (!gTrapezoidPanel) return AxisQuadrilateralOptions{.fill = false};
    return gTrapezoidPanel->Options();
}

}  // namespace kv
