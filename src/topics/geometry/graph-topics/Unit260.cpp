/*
 * Supplies the lune's captions and settings as constant data, from which the shared theorem form
 * is constructed.
 */
#include "topics/geometry/graph-topics/Unit260.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kLune{"Form260", u"Lune of Hippocrates", u"Line segment:", 10, 300, 80, u"Coordinates",
                                  nullptr, true};
}

TForm260::TForm260(QWidget* parent) : TheoremParameterForm(parent, kLune) {}

}  // namespace kv
