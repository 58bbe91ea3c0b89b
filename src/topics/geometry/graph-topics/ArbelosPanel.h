// "Arbelos' theorem": the parameter form of the arbelos over the diameter of
// the right triangle in a semicircle, with the radius of the semicircle.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class ArbelosPanel : public TheoremParameterForm {
public:
    explicit ArbelosPanel(QWidget* parent = nullptr);
};

inline constinit ArbelosPanel* gArbelosPanel = nullptr;

}  // namespace kv
