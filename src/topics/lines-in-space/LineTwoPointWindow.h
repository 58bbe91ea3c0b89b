// "Operations with straight lines in 2-P-Form": a line through two points.
#pragma once
#include "topics/lines-in-space/LineFrame.h"

namespace kv {

class LineTwoPointWindow : public LineFrame {
public:
    explicit LineTwoPointWindow(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit LineTwoPointWindow* gLineTwoPointWindow = nullptr;

}  // namespace kv
