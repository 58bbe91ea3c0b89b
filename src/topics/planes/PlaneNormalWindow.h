// "Operations with planes in N-Form": a plane through a point with its normal vector.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class PlaneNormalWindow : public OnePlaneFrame {
public:
    explicit PlaneNormalWindow(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit PlaneNormalWindow* gPlaneNormalWindow = nullptr;

}  // namespace kv
