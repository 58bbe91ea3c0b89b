// "Intersection angle / intersection line of two planes in P-D-Form": two planes, each by a point and two directions; their angle and common line.
#pragma once
#include "topics/planes/TwoPlaneForm.h"

namespace kv {

class PlanesPointDirectionWindow : public TwoPlaneForm {
public:
    explicit PlanesPointDirectionWindow(QWidget* parent = nullptr);
};

inline constinit PlanesPointDirectionWindow* gPlanesPointDirectionWindow = nullptr;

}  // namespace kv
