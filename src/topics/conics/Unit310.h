// "Conic sections in axis-parallel position": the side panel of the conic sections
// in axis-parallel position: the conic about a centre (vertex) the user drags, analysed at the x of the last point.
#pragma once
#include "topics/conics/ConicModePanels.h"

namespace kv {

class TForm310 : public ConicKindPanel {
public:
    explicit TForm310(QWidget* parent = nullptr);
};

inline constinit TForm310* Form310 = nullptr;

}  // namespace kv
