// "Intersection angle / intersection line of two planes in N-Form": two planes, each by a normal vector and a point; their angle and common line, shown in a result box and in the 3D window.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class TForm58 : public TwoPlaneForm {
public:
    explicit TForm58(QWidget* parent = nullptr);
};

inline constinit TForm58* Form58 = nullptr;

}  // namespace kv
