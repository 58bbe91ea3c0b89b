/*
 * Builds the circle sector's switches from a constant design and reports their state, with the
 * fill on while Form286 is null.
 */
#include "topics/geometry/graph-topics/Unit286.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form286", u"Circle sector", u"Point", true, "Chb_Seiten"};
}

TForm286::TForm286(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(Form286);
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentCircleSectorOptions() {
    if (!Form286) return AxisQuadrilateralOptions{.fill = true};
    return Form286->Options();
}

}  // namespace kv
