// "Intersection angle / intersection line of plane in N-Form and plane in P-D-Form": a plane by a normal vector and a point, a plane by a point and two directions; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class PlanesNormalPointDirectionWindow : public TwoPlaneForm {
public:
    explicit PlanesNormalPointDirectionWindow(QWidget* parent = nullptr);
};

inline constinit PlanesNormalPointDirectionWindow* gPlanesNormalPointDirectionWindow = nullptr;

}  // namespace kv
