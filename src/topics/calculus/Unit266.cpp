/*
 * Sets up the shared rolling curve panel for the cycloid, as Form266.
 */
#include "topics/calculus/Unit266.h"

namespace kv {

TForm266::TForm266(QWidget* parent)
    : RollingCurvePanel(parent, "Form266", QStringLiteral("Cycloid"), RollingCurve::Cycloid) {
    ClearOnClose(Form266);
}

}  // namespace kv
