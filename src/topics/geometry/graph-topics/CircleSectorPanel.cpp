/*
 * Builds the sector's panel from one design record and gives the painter its switches, or a filled
 * figure while no panel exists.
 */
#include "topics/geometry/graph-topics/CircleSectorPanel.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form286", u"Circle sector", u"Point", true, "Chb_Seiten"};
}

CircleSectorPanel::CircleSectorPanel(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(gCircleSectorPanel);
    // Another name for the base class's box.
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentCircleSectorOptions() {
    if (!gCircleSectorPanel) return AxisQuadrilateralOptions{.fill = true};
    return gCircleSectorPanel->Options();
}

}  // namespace kv
