/*
 * Hands the shared theorem form the constant design for Thales's theorem and adds no behaviour to
 * it.
 */
#include "topics/geometry/graph-topics/Unit254.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kThales{"Form254", u"Thales's theorem", u"Radius:", 30, 300, 80, u"Show coordiantes",
                                    nullptr, false};
}

TForm254::TForm254(QWidget* parent) : TheoremParameterForm(parent, kThales) {}

}  // namespace kv
