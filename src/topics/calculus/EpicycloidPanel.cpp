/*
 * Sets up RollingCurvePanel for the epicycloid and hands gEpicycloidPanel to ClearOnClose.
 */
#include "topics/calculus/EpicycloidPanel.h"

namespace kv {

EpicycloidPanel::EpicycloidPanel(QWidget* parent)
    : RollingCurvePanel(parent, "Form268", QStringLiteral("Epicycloid"), RollingCurve::Epicycloid) {
    ClearOnClose(gEpicycloidPanel);
}

}  // namespace kv
