/*
 * Builds the parallelogram's side panel from a fixed design of switches and answers which of them
 * are set, with the fill off while no panel exists.
 */
#include "topics/geometry/graph-topics/ParallelogramPanel.h"

namespace kv {

namespace {
constexpr FigureSwitchesDesign kDesign{"Form282", u"Parallelogram", u"Points", false, "Chb_Seiten"};
}

ParallelogramPanel::ParallelogramPanel(QWidget* parent) : FigureSwitchesPanel(parent, kDesign) {
    ClearOnClose(gParallelogramPanel);
    Chb_Seiten = text_;
}

AxisQuadrilateralOptions CurrentParallelogramOptions() {
    if (!gParallelogramPanel) return AxisQuadrilateralOptions{.fill = false};
    return gParallelogramPanel->Options();
}

}  // namespace kv
