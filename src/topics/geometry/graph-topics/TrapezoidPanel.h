// "Trapezoid": the side panel of the trapezoid with two horizontal sides. Its boxes only
// switch what the figure shows; the figure changes as its corners are dragged.
#pragma once
#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

namespace kv {

class TrapezoidPanel : public FigureSwitchesPanel {
public:
    explicit TrapezoidPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Bez = nullptr;   // "Text"
};

inline constinit TrapezoidPanel* gTrapezoidPanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentTrapezoidOptions();

}  // namespace kv
