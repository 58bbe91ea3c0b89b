// "Circle sector": the side panel of the sector of the circle above a horizontal
// chord. Its boxes only switch what the figure shows; the circle and the
// chord change as their points are dragged.
#pragma once
#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

namespace kv {

class CircleSectorPanel : public FigureSwitchesPanel {
public:
    explicit CircleSectorPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Seiten = nullptr;   // "Text"
};

inline constinit CircleSectorPanel* gCircleSectorPanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentCircleSectorOptions();

}  // namespace kv
