// "Euclid's theorem": the parameter form of the right triangle with the
// square on a leg and the rectangle under the hypotenuse, with half the
// hypotenuse AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class EuclidPanel : public TheoremParameterForm {
public:
    explicit EuclidPanel(QWidget* parent = nullptr);
};

inline constinit EuclidPanel* gEuclidPanel = nullptr;

}  // namespace kv
