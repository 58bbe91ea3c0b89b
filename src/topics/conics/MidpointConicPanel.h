// "Conic section with midpoint formula": the side panel of the conic sections
// with midpoint formula: the conic about the origin, analysed at the x of the last point.
#pragma once
#include "topics/conics/ConicModePanels.h"

namespace kv {

class MidpointConicPanel : public ConicKindPanel {
public:
    explicit MidpointConicPanel(QWidget* parent = nullptr);
};

inline constinit MidpointConicPanel* gMidpointConicPanel = nullptr;

}  // namespace kv
