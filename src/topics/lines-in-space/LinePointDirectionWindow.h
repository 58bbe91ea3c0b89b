// "Operations with straight lines in P-D-Form": a line through a point with a direction.
#pragma once
#include "topics/lines-in-space/LineFrame.h"

namespace kv {

class LinePointDirectionWindow : public LineFrame {
public:
    explicit LinePointDirectionWindow(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit LinePointDirectionWindow* gLinePointDirectionWindow = nullptr;

}  // namespace kv
