/*
 * Builds the segment's panel from one design record and gives the painter its switches, or a
 * filled figure while no panel exists.
 */
#include "topics/geometry/graph-topics/CircleSegmentPanel.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form285", u"Circle segment", u"Points", true, "Chb_Seiten"};
}

CircleSegmentPanel::CircleSegmentPanel(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(gCircleSegmentPanel);
    // Another name for the base class's box.
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentCircleSegmentOptions() {
    if (!gCircleSegmentPanel) return AxisQuadrilateralOptions{.fill = true};
    return gCircleSegmentPanel->Options();
}

}  // namespace kv
