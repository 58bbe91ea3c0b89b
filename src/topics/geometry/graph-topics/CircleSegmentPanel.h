// "Circle segment": the side panel of the segment of the circle above a horizontal
// chord. Its boxes only switch what the figure shows; the circle and the
// chord change as their points are dragged.
#pragma once
#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

namespace kv {

class CircleSegmentPanel : public FigureSwitchesPanel {
public:
    explicit CircleSegmentPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Seiten = nullptr;   // "Text"
};

inline constinit CircleSegmentPanel* gCircleSegmentPanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentCircleSegmentOptions();

}  // namespace kv
