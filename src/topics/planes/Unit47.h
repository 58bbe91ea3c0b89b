// "Operations with planes in P-D-Form": a plane through a point with two directions.
#pragma once
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

class TForm47 : public OnePlaneFrame {
public:
    explicit TForm47(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit TForm47* Form47 = nullptr;

}  // namespace kv
