/*
 * Describes the form for the interior angles as one constant design and leaves its behaviour to
 * the shared theorem form.
 */
#include "topics/geometry/graph-topics/Unit262.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kInteriorAngles{"Form262", u"Interior angles of a triangle", u"Line segment:", 10, 300, 60,
                                            u"Coordinates", nullptr, true};
}

TForm262::TForm262(QWidget* parent) : TheoremParameterForm(parent, kInteriorAngles) {}

}  // namespace kv
