// "Height formula": the parameter form of the right triangle with the square
// on its height, with half the hypotenuse AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm257 : public TheoremParameterForm {
public:
    explicit TForm257(QWidget* parent = nullptr);
};

inline constinit TForm257* Form257 = nullptr;

}  // namespace kv
