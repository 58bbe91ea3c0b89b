/*
 * Builds the deltoid's panel from one design record and gives the painter its switches, or default
 * options while no panel exists.
 */
#include "topics/geometry/graph-topics/DeltoidPanel.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form283", u"Deltoid", u"Points", false, "Chb_Seiten"};
}

DeltoidPanel::DeltoidPanel(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(gDeltoidPanel);
    // Another name for the base class's box.
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentDeltoidOptions() {
    if (!gDeltoidPanel) return AxisQuadrilateralOptions{};
    return gDeltoidPanel->Options();
}

}  // namespace kv
