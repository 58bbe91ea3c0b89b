/*
 * Passes the captions and settings for the theorem of Pythagoras to the shared theorem form, which
 * does the rest.
 */
#include "topics/geometry/graph-topics/Unit255.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kPythagoras{"Form255", u"Theorem of Pythagoras", u"Line segment:", 30, 300, 50,
                                        u"Coordinates", u"Sides", true};
}

TForm255::TForm255(QWidget* parent) : TheoremParameterForm(parent, kPythagoras) {}

}  // namespace kv
