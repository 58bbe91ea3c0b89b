/*
 * Sets up the shared rolling curve panel for the hypocycloid, as Form267.
 */
#include "topics/calculus/Unit267.h"

namespace kv {

TForm267::TForm267(QWidget* parent)
    : RollingCurvePanel(parent, "Form267", QStringLiteral("Hypocycloid"), RollingCurve::Hypocycloid) {
    ClearOnClose(Form267);
}

}  // namespace kv
