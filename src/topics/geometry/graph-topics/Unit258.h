// "Euclid's theorem": the parameter form of the right triangle with the
// square on a leg and the rectangle under the hypotenuse, with half the
// hypotenuse AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm258 : public TheoremParameterForm {
public:
    explicit TForm258(QWidget* parent = nullptr);
};

inline constinit TForm258* Form258 = nullptr;

}  // namespace kv
