// "Deltoid": the side panel of the deltoid with its vertices on the half
// axes. Its boxes only switch what the figure shows; the figure itself
// changes as its points are dragged.
#pragma once

#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

namespace kv {

class DeltoidPanel : public FigureSwitchesPanel {
public:
    explicit DeltoidPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Seiten = nullptr;   // "Text": diagonals and letters
};

inline constinit DeltoidPanel* gDeltoidPanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentDeltoidOptions();

}  // namespace kv
