// "Rectangle": the side panel of the rectangle whose sides the points on the
// half axes place. Its boxes only switch what the figure shows; the figure
// itself changes as its points are dragged.
#pragma once

#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

namespace kv {

class RectanglePanel : public FigureSwitchesPanel {
public:
    explicit RectanglePanel(QWidget* parent = nullptr);

    CheckBox* Chb_Seiten = nullptr;   // "Text": diagonals and letters
};

inline constinit RectanglePanel* gRectanglePanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentRectangleOptions();

}  // namespace kv
