/*
 * Sets up the shared theorem form for the height formula, giving captions for both the coordinates
 * and the sides.
 */
#include "topics/geometry/graph-topics/Unit257.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kHeightFormula{"Form257", u"Height formula", u"Line segment:", 10, 300, 80,
                                           u"Coordinates", u"Sides", true};
}

TForm257::TForm257(QWidget* parent) : TheoremParameterForm(parent, kHeightFormula) {}

}  // namespace kv
