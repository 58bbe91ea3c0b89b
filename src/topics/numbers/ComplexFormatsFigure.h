// The figure of "Display formats of complex numbers": the conversion's rows
// at the upper left and the number as a vector in the Gaussian plane, with
// its circle, the projections onto the axes and the direction of rotation.
#pragma once
#include "topics/numbers/ComplexFormatsMath.h"

namespace kv {

class Canvas;

struct ComplexFormatsSettings {
    ComplexConversion conversion = ComplexConversion::PolarToCartesian;
    long double first = 5, second = 145;   // the two typed values
    bool circle = true;                    // "Show circle"
    bool auxLines = false;                 // "Show auxiliary lines"
    bool rotation = false;                 // "Show rotational direction"
};

void PaintComplexFormats(Canvas& c, const ComplexFormatsSettings& s);

}  // namespace kv
