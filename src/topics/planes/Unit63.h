// "Intersection angle / intersection line of plane in P-D-Form and plane in Coordinate-Form": a plane by a point and two directions, a plane by its equation; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class TForm63 : public TwoPlaneForm {
public:
    explicit TForm63(QWidget* parent = nullptr);
};

inline constinit TForm63* Form63 = nullptr;

}  // namespace kv
