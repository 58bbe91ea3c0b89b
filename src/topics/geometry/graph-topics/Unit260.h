// "Lune of Hippocrates": the parameter form of the half discs over the legs
// of the right triangle in a semicircle, with half the base AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm260 : public TheoremParameterForm {
public:
    explicit TForm260(QWidget* parent = nullptr);
};

inline constinit TForm260* Form260 = nullptr;

}  // namespace kv
