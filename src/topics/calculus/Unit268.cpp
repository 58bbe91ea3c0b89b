/*
 * Sets up the shared rolling curve panel for the epicycloid, as Form268.
 */
#include "topics/calculus/Unit268.h"

namespace kv {

TForm268::TForm268(QWidget* parent)
    : RollingCurvePanel(parent, "Form268", QStringLiteral("Epicycloid"), RollingCurve::Epicycloid) {
    ClearOnClose(Form268);
}

}  // namespace kv
