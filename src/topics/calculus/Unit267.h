// "Hypocycloid": the side panel of the hypocycloid (see RollingCurvePanel).
#pragma once
#include "topics/calculus/RollingCurvePanel.h"

namespace kv {

class TForm267 : public RollingCurvePanel {
public:
    explicit TForm267(QWidget* parent = nullptr);
};

inline constinit TForm267* Form267 = nullptr;

}  // namespace kv
