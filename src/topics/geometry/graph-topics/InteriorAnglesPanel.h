// "Interior angles of a triangle": the parameter form of the triangle whose
// angles are copied to the parallel through its apex, with half its base AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class InteriorAnglesPanel : public TheoremParameterForm {
public:
    explicit InteriorAnglesPanel(QWidget* parent = nullptr);
};

inline constinit InteriorAnglesPanel* gInteriorAnglesPanel = nullptr;

}  // namespace kv
