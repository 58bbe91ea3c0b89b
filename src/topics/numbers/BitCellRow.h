// The bit cells of the bit windows: a grey square holding the bit's "0" or
// "1", with the place value 2 to its power written above it.
#pragma once
#include <QByteArray>

#include "platform/ui/ControlClasses.h"

class QWidget;

namespace kv {

struct BitCell {
    Shape* Cell = nullptr;
    Label* Bit = nullptr;     // "0" or "1"
    Label* Two = nullptr;     // "2"
    Label* Power = nullptr;   // the exponent, raised
};

// A cell of 33 x 33 pixels at (left, top) named "Shape<shape>", its bit label
// "Label<label>" and the place-value labels "Label<label + 1>" ("2") and
// "Label<label + 2>" (the exponent).
BitCell MakeBitCell(QWidget* parent, int shape, int label, int left, int top, int exponent);

// "1" becomes "0", anything else "1".
void ToggleBit(Label& bit);

}  // namespace kv
