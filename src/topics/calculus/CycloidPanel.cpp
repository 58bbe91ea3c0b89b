/*
 * Configures RollingCurvePanel as the cycloid's and has closing clear gCycloidPanel.
 */
#include "topics/calculus/CycloidPanel.h"

namespace kv {

CycloidPanel::CycloidPanel(QWidget* parent)
    : RollingCurvePanel(parent, "Form266", QStringLiteral("Cycloid"), RollingCurve::Cycloid) {
    ClearOnClose(gCycloidPanel);
}

}  // namespace kv
