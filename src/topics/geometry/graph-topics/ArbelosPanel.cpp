/*
 * Opens the shared theorem form with one constant design record and adds no controls of its own.
 */
#include "topics/geometry/graph-topics/ArbelosPanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kArbelos{"Form256", u"Arbelos' theorem", u"Radius:", 30, 300, 80, u"Coordinates",
                                     nullptr, false};
}

ArbelosPanel::ArbelosPanel(QWidget* parent) : TheoremParameterForm(parent, kArbelos) {}

}  // namespace kv
