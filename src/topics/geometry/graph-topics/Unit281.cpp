/*
 * Builds the trapezoid's switches from a constant design and reports their state, with the fill
 * off while Form281 is null.
 */
#include "topics/geometry/graph-topics/Unit281.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form281", u"Trapezoid", u"Point", false, "Chb_Bez"};
}

TForm281::TForm281(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(Form281);
    Chb_Bez = text_;
}

AxisQuadrilateralOptions CurrentTrapezoidOptions() {
    if (!Form281) return AxisQuadrilateralOptions{.fill = false};
    return Form281->Options();
}

}  // namespace kv
