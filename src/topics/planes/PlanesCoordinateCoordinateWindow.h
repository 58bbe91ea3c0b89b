// "Intersection angle / intersection line of two planes in Coordinate-Form": two planes, each by its equation a x + b y + c z = d; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class PlanesCoordinateCoordinateWindow : public TwoPlaneForm {
public:
    explicit PlanesCoordinateCoordinateWindow(QWidget* parent = nullptr);
};

inline constinit PlanesCoordinateCoordinateWindow* gPlanesCoordinateCoordinateWindow = nullptr;

}  // namespace kv
