/*
 * Configures the shared theorem form for the arbelos through one constant design, with no logic
 * added here.
 */
#include "topics/geometry/graph-topics/Unit256.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kArbelos{"Form256", u"Arbelos' theorem", u"Radius:", 30, 300, 80, u"Coordinates",
                                     nullptr, false};
}

TForm256::TForm256(QWidget* parent) : TheoremParameterForm(parent, kArbelos) {}

}  // namespace kv
