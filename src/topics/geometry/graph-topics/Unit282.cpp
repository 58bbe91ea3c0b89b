/*
 * Builds the parallelogram's switches from a constant design and reports their state, with the
 * fill off while Form282 is null.
 */
#include "topics/geometry/graph-topics/Unit282.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form282", u"Parallelogram", u"Points", false, "Chb_Seiten"};
}

TForm282::TForm282(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(Form282);
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentParallelogramOptions() {
    if (!Form282) return AxisQuadrilateralOptions{.fill = false};
    return Form282->Options();
}

}  // namespace kv
