#include "topics/geometry/graph-topics/HeightTheoremPanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kHeightFormula{"Form257", u"Height formula", u"Line segment:", 10, 300, 80,
                                           u"Coordinates", u"Sides", true};
}

HeightTheoremPanel::HeightTheoremPanel(QWidget* parent) : TheoremParameterForm(parent, kHeightFormula) {}

}  // namespace kv
