// "Cycloid": the side panel of the cycloid (see RollingCurvePanel).
#pragma once
#include "topics/calculus/RollingCurvePanel.h"

namespace kv {

class TForm266 : public RollingCurvePanel {
public:
    explicit TForm266(QWidget* parent = nullptr);
};

inline constinit TForm266* Form266 = nullptr;

}  // namespace kv
