// "Lune of Hippocrates": the parameter form of the half discs over the legs
// of the right triangle in a semicircle, with half the base AB.
#pragma once
#include "topics/geometry/graph-topics/TheoremParameterForm.h"

namespace kv {

class HippocratesLunePanel : public TheoremParameterForm {
public:
    explicit HippocratesLunePanel(QWidget* parent = nullptr);
};

inline constinit HippocratesLunePanel* gHippocratesLunePanel = nullptr;

}  // namespace kv
