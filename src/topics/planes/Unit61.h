// "Intersection angle / intersection line of plane in N-Form and plane in P-D-Form": a plane by a normal vector and a point, a plane by a point and two directions; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class TForm61 : public TwoPlaneForm {
public:
    explicit TForm61(QWidget* parent = nullptr);
};

inline constinit TForm61* Form61 = nullptr;

}  // namespace kv
