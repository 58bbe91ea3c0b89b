/*
 * Configures the shared rolling-curve panel as a hypocycloid and passes gHypocycloidPanel to
 * ClearOnClose.
 */
#include "topics/calculus/HypocycloidPanel.h"

namespace kv {

HypocycloidPanel::HypocycloidPanel(QWidget* parent)
    : RollingCurvePanel(parent, "Form267", QStringLiteral("Hypocycloid"), RollingCurve::Hypocycloid) {
    ClearOnClose(gHypocycloidPanel);
}

}  // namespace kv
