// "Intersection angle / intersection line of plane in N-Form and plane in Coordinate-Form": a plane by a normal vector and a point, a plane by its equation; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class TForm62 : public TwoPlaneForm {
public:
    explicit TForm62(QWidget* parent = nullptr);
};

inline constinit TForm62* Form62 = nullptr;

}  // namespace kv
