/*
 * Supplies the fixed design for Euclid's theorem; the constructor passes it to
 * TheoremParameterForm and adds nothing itself.
 */
#include "topics/geometry/graph-topics/EuclidPanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kEuclid{"Form258", u"Euclid's theorem", u"Line segment:", 10, 300, 50, u"Coordinates",
                                    u"Sides", true};
}

EuclidPanel::EuclidPanel(QWidget* parent) : TheoremParameterForm(parent, kEuclid) {}

}  // namespace kv
