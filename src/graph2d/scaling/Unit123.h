// "Settings - Non-linear scaling": the scaling settings dialog of a graph whose
// axes are scaled independently.
#pragma once
#include "graph2d/scaling/ScalingSettingsForm.h"

namespace kv {

using TForm123 = ScalingSettingsDialog<false>;
inline constinit TForm123* Form123 = nullptr;

}  // namespace kv
