// "Intersection angle / intersection line of plane in P-D-Form and plane in Coordinate-Form": a plane by a point and two directions, a plane by its equation; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class PlanesPointDirectionCoordinateWindow : public TwoPlaneForm {
public:
    explicit PlanesPointDirectionCoordinateWindow(QWidget* parent = nullptr);
};

inline constinit PlanesPointDirectionCoordinateWindow* gPlanesPointDirectionCoordinateWindow = nullptr;

}  // namespace kv
