// "Cycloid": the side panel of the cycloid (see RollingCurvePanel).
#pragma once
#include "topics/calculus/RollingCurvePanel.h"

namespace kv {

class CycloidPanel : public RollingCurvePanel {
public:
    explicit CycloidPanel(QWidget* parent = nullptr);
};

inline constinit CycloidPanel* gCycloidPanel = nullptr;

}  // namespace kv
