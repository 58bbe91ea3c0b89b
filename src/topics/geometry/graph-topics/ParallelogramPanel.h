// "Parallelogram": the side panel of the parallelogram with two horizontal sides. Its boxes
// only switch what the figure shows; the figure changes as its corners are dragged.
#pragma once
#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

namespace kv {

class ParallelogramPanel : public FigureSwitchesPanel {
public:
    explicit ParallelogramPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Seiten = nullptr;   // "Text"
};

inline constinit ParallelogramPanel* gParallelogramPanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentParallelogramOptions();

}  // namespace kv
