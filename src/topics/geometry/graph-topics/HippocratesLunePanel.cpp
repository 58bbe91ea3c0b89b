#include "topics/geometry/graph-topics/HippocratesLunePanel.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kLune{"Form260", u"Lune of Hippocrates", u"Line segment:", 10, 300, 80, u"Coordinates",
                                  nullptr, true};
}

HippocratesLunePanel::HippocratesLunePanel(QWidget* parent) : TheoremParameterForm(parent, kLune) {}

}  // namespace kv
