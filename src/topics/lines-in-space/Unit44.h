// "Operations with straight lines in P-D-Form": a line through a point with a direction.
#pragma once
#include "topics/lines-in-space/LineFrame.h"

namespace kv {

class TForm44 : public LineFrame {
public:
    explicit TForm44(QWidget* parent = nullptr);

protected:
    void ResetFormVariable() override;
};

inline constinit TForm44* Form44 = nullptr;

}  // namespace kv
