// "Operations with planes in Coordinate-Form": a plane a*x + b*y + c*z = d.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class TForm64 : public OnePlaneFrame {
public:
    explicit TForm64(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit TForm64* Form64 = nullptr;

}  // namespace kv
