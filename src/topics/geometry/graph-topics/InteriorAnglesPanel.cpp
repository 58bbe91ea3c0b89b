/*
 * Hands the fixed design of the triangle's form to TheoremParameterForm; the class adds no widgets
 * or handlers of its own.
 */
#include "topics/geometry/graph-topics/InteriorAnglesPanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kInteriorAngles{"Form262", u"Interior angles of a triangle", u"Line segment:", 10, 300, 60,
                                            u"Coordinates", nullptr, true};
}

InteriorAnglesPanel::InteriorAnglesPanel(QWidget* parent) : TheoremParameterForm(parent, kInteriorAngles) {}

}  // namespace kv
