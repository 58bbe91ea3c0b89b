/*
 * Builds the circle segment's switches from a constant design and reports their state, with the
 * fill on while Form285 is null.
 */
#include "topics/geometry/graph-topics/Unit285.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form285", u"Circle segment", u"Points", true, "Chb_Seiten"};
}

TForm285::TForm285(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(Form285);
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentCircleSegmentOptions() {
    if (!Form285) return AxisQuadrilateralOptions{.fill = true};
    return Form285->Options();
}

}  // namespace kv
