// "Archimedes' circles": the parameter form of the twin circles in the
// arbelos, with half the diameter AB and a switch for the centres of the
// circles.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class ArchimedesCirclesPanel : public TheoremParameterForm {
public:
    explicit ArchimedesCirclesPanel(QWidget* parent = nullptr);

    CheckBox* Chb_MP = nullptr;   // "Center points"
};

inline constinit ArchimedesCirclesPanel* gArchimedesCirclesPanel = nullptr;

}  // namespace kv
