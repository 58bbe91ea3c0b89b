// "Settings - Linear scaling": the scaling settings dialog of a graph with the
// same unit on both axes.
#pragma once
#include "graph2d/scaling/ScalingSettingsForm.h"

namespace kv {

using LinearScalingDialog = ScalingSettingsDialog<true>;
inline constinit LinearScalingDialog* gLinearScalingDialog = nullptr;

}  // namespace kv
