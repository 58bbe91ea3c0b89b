// "Height formula": the parameter form of the right triangle with the square
// on its height, with half the hypotenuse AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class HeightTheoremPanel : public TheoremParameterForm {
public:
    explicit HeightTheoremPanel(QWidget* parent = nullptr);
};

inline constinit HeightTheoremPanel* gHeightTheoremPanel = nullptr;

}  // namespace kv
