// "Epicycloid": the side panel of the epicycloid (see RollingCurvePanel).
#pragma once
#include "topics/calculus/RollingCurvePanel.h"

namespace kv {

class TForm268 : public RollingCurvePanel {
public:
    explicit TForm268(QWidget* parent = nullptr);
};

inline constinit TForm268* Form268 = nullptr;

}  // namespace kv
