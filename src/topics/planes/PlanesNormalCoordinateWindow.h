// "Intersection angle / intersection line of plane in N-Form and plane in Coordinate-Form": a plane by a normal vector and a point, a plane by its equation; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class PlanesNormalCoordinateWindow : public TwoPlaneForm {
public:
    explicit PlanesNormalCoordinateWindow(QWidget* parent = nullptr);
};

inline constinit PlanesNormalCoordinateWindow* gPlanesNormalCoordinateWindow = nullptr;

}  // namespace kv
