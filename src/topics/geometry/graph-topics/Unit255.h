// "Theorem of Pythagoras": the parameter form of the right triangle with the
// squares on its sides, with half the hypotenuse AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm255 : public TheoremParameterForm {
public:
    explicit TForm255(QWidget* parent = nullptr);
};

inline constinit TForm255* Form255 = nullptr;

}  // namespace kv
