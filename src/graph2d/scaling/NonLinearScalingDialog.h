// "Settings - Non-linear scaling": the scaling settings dialog of a graph whose
// axes are scaled independently.
#pragma once
#include "graph2d/scaling/ScalingSettingsForm.h"

namespace kv {

using NonLinearScalingDialog = ScalingSettingsDialog<false>;
inline constinit NonLinearScalingDialog* gNonLinearScalingDialog = nullptr;

}  // namespace kv
