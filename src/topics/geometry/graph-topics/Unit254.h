// "Thales's theorem": the parameter form of the right triangle in a
// semicircle, with the radius of the semicircle.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class TForm254 : public TheoremParameterForm {
public:
    explicit TForm254(QWidget* parent = nullptr);
};

inline constinit TForm254* Form254 = nullptr;

}  // namespace kv
