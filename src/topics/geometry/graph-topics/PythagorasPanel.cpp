/*
 * Supplies the constant design from which TheoremParameterForm sets itself up; the constructor
 * adds no controls or handlers.
 */
#include "topics/geometry/graph-topics/PythagorasPanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kPythagoras{"Form255", u"Theorem of Pythagoras", u"Line segment:", 30, 300, 50,
                                        u"Coordinates", u"Sides", true};
}

PythagorasPanel::PythagorasPanel(QWidget* parent) : TheoremParameterForm(parent, kPythagoras) {}

}  // namespace kv
