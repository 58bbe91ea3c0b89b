// "Conic section with midpoint formula": the side panel of the conic sections
// with midpoint formula: the conic about the origin, analysed at the x of the last point.
#pragma once
#include "topics/conics/ConicModePanels.h"

namespace kv {

class TForm309 : public ConicKindPanel {
public:
    explicit TForm309(QWidget* parent = nullptr);
};

inline constinit TForm309* Form309 = nullptr;

}  // namespace kv
