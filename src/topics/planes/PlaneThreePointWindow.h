// "Operations with planes in 3-P-Form": a plane through three points.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class PlaneThreePointWindow : public OnePlaneFrame {
public:
    explicit PlaneThreePointWindow(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit PlaneThreePointWindow* gPlaneThreePointWindow = nullptr;

}  // namespace kv
