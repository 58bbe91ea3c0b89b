// "Operations with planes in Coordinate-Form": a plane a*x + b*y + c*z = d.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class PlaneCoordinateWindow : public OnePlaneFrame {
public:
    explicit PlaneCoordinateWindow(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit PlaneCoordinateWindow* gPlaneCoordinateWindow = nullptr;

}  // namespace kv
