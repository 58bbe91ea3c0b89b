// "Intersection angle / intersection line of two planes in P-D-Form": two planes, each by a point and two directions; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class TForm60 : public TwoPlaneForm {
public:
    explicit TForm60(QWidget* parent = nullptr);
};

inline constinit TForm60* Form60 = nullptr;

}  // namespace kv
