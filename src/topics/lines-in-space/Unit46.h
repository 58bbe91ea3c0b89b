// "Operations with straight lines in 2-P-Form": a line through two points.
#pragma once
#include "topics/lines-in-space/LineFrame.h"

namespace kv {

class TForm46 : public LineFrame {
public:
    explicit TForm46(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit TForm46* Form46 = nullptr;

}  // namespace kv
