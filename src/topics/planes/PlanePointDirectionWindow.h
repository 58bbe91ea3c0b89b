// "Operations with planes in P-D-Form": a plane through a point with two directions.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class PlanePointDirectionWindow : public OnePlaneFrame {
public:
    explicit PlanePointDirectionWindow(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit PlanePointDirectionWindow* gPlanePointDirectionWindow = nullptr;

}  // namespace kv
