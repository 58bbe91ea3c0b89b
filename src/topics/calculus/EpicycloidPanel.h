// "Epicycloid": the side panel of the epicycloid (see RollingCurvePanel).
#pragma once
#include "topics/calculus/RollingCurvePanel.h"

namespace kv {

class EpicycloidPanel : public RollingCurvePanel {
public:
    explicit EpicycloidPanel(QWidget* parent = nullptr);
};

inline constinit EpicycloidPanel* gEpicycloidPanel = nullptr;

}  // namespace kv
