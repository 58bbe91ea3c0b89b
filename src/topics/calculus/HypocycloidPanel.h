// "Hypocycloid": the side panel of the hypocycloid (see RollingCurvePanel).
#pragma once
#include "topics/calculus/RollingCurvePanel.h"

namespace kv {

class HypocycloidPanel : public RollingCurvePanel {
public:
    explicit HypocycloidPanel(QWidget* parent = nullptr);
};

inline constinit HypocycloidPanel* gHypocycloidPanel = nullptr;

}  // namespace kv
