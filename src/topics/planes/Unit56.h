// "Operations with planes in N-Form": a plane through a point with its normal vector.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class TForm56 : public OnePlaneFrame {
public:
    explicit TForm56(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit TForm56* Form56 = nullptr;

}  // namespace kv
