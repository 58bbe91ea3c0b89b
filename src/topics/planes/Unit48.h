// "Operations with planes in 3-P-Form": a plane through three points.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class TForm48 : public OnePlaneFrame {
public:
    explicit TForm48(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit TForm48* Form48 = nullptr;

}  // namespace kv
