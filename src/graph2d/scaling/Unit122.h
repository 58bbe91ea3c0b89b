// "Settings - Linear scaling": the scaling settings dialog of a graph with the
// same unit on both axes.
#pragma once
#include "graph2d/scaling/ScalingSettingsForm.h"

namespace kv {

class TForm122 : public ScalingSettingsForm {
public:
    explicit TForm122(QWidget* parent) : ScalingSettingsForm(parent, true) {}
};
inline constinit TForm122* Form122 = nullptr;

}  // namespace kv
