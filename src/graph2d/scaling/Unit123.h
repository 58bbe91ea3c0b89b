// "Settings - Non-linear scaling": the scaling settings dialog of a graph whose
// axes are scaled independently.
#pragma once
#include "graph2d/scaling/ScalingSettingsForm.h"

namespace kv {

class TForm123 : public ScalingSettingsForm {
public:
    explicit TForm123(QWidget* parent) : ScalingSettingsForm(parent, false) {}
};
inline constinit TForm123* Form123 = nullptr;

}  // namespace kv
