// "Theorem of Pythagoras": the parameter form of the right triangle with the
// squares on its sides, with half the hypotenuse AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class PythagorasPanel : public TheoremParameterForm {
public:
    explicit PythagorasPanel(QWidget* parent = nullptr);
};

inline constinit PythagorasPanel* gPythagorasPanel = nullptr;

}  // namespace kv
