// "Intersection angle / intersection line of two planes in N-Form": two planes, each by a normal vector and a point; their angle and common line, shown in a result box and in the 3D window.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class PlanesNormalNormalWindow : public TwoPlaneForm {
public:
    explicit PlanesNormalNormalWindow(QWidget* parent = nullptr);
};

inline constinit PlanesNormalNormalWindow* gPlanesNormalNormalWindow = nullptr;

}  // namespace kv
