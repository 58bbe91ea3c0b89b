// "Arbelos' theorem": the parameter form of the arbelos over the diameter of
// the right triangle in a semicircle, with the radius of the semicircle.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm256 : public TheoremParameterForm {
public:
    explicit TForm256(QWidget* parent = nullptr);
};

inline constinit TForm256* Form256 = nullptr;

}  // namespace kv
