/*
 * Sets up a switch panel from a constant design and reports its boxes as drawing options, with
 * points on while no panel exists.
 */
#include "topics/geometry/graph-topics/RectanglePanel.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form284", u"Rectangle", u"Points", false, "Chb_Seiten", true};
}

RectanglePanel::RectanglePanel(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(gRectanglePanel);
    // Another name for the base class's box, not a second control.
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentRectangleOptions() {
    if (!gRectanglePanel) return AxisQuadrilateralOptions{.points = true};
    return gRectanglePanel->Options();
}

}  // namespace kv
