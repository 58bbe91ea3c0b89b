/*
 * Supplies Thales's design to the shared form: radius 3.0 to 30.0, starting at 8.0, without a
 * sides box.
 */
#include "topics/geometry/graph-topics/ThalesPanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kThales{"Form254", u"Thales's theorem", u"Radius:", 30, 300, 80, u"Show coordinates",
                                    nullptr, false};
}

ThalesPanel::ThalesPanel(QWidget* parent) : TheoremParameterForm(parent, kThales) {}

}  // namespace kv
