// "Settings - Linear scaling": the scaling settings dialog of a graph with the
// same unit on both axes.
#pragma once
#include "graph2d/scaling/ScalingSettingsForm.h"

namespace kv {

using TForm122 = ScalingSettingsDialog<true>;
inline constinit TForm122* Form122 = nullptr;

}  // namespace kv
