// "Thales's theorem": the parameter form of the right triangle in a
// semicircle, with the radius of the semicircle.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class ThalesPanel : public TheoremParameterForm {
public:
    explicit ThalesPanel(QWidget* parent = nullptr);
};

inline constinit ThalesPanel* gThalesPanel = nullptr;

}  // namespace kv
