// "Conic sections in axis-parallel position": the side panel of the conic sections
// in axis-parallel position: the conic about a centre (vertex) the user drags, analysed at the x of the last point.
#pragma once
#include "topics/conics/ConicModePanels.h"

namespace kv {

class AxisParallelConicPanel : public ConicKindPanel {
public:
    explicit AxisParallelConicPanel(QWidget* parent = nullptr);
};

inline constinit AxisParallelConicPanel* gAxisParallelConicPanel = nullptr;

}  // namespace kv
