// "Intersection angle / intersection line of two planes in Coordinate-Form": two planes, each by its equation a x + b y + c z = d; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class TForm59 : public TwoPlaneForm {
public:
    explicit TForm59(QWidget* parent = nullptr);
};

inline constinit TForm59* Form59 = nullptr;

}  // namespace kv
