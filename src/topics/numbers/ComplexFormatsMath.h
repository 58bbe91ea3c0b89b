// "Display formats of complex numbers": one complex number converted between
// its polar form r*(cos phi + j*sin phi), its exponential form r*e^(j phi)
// and its cartesian form x + jy, step by step as text rows. Values and texts
// only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

// The six conversions, numbered as the panel's radio buttons.
enum class ComplexConversion : std::uint8_t {
    PolarToCartesian = 1,
    ExponentialToCartesian,
    CartesianToPolar,
    ExponentialToPolar,
    PolarToExponential,
    CartesianToExponential,
};

bool TakesCartesian(ComplexConversion c);

struct ComplexNumber {
    long double r = 0, phi = 0;   // modulus, argument in degrees
    long double x = 0, y = 0;     // real and imaginary part
};

// From the two typed values: r and phi (degrees) for a polar or exponential
// input, x and y for a cartesian one. The argument of x + jy lies in
// [0, 360): 90 or 270 on the imaginary axis, 0 for z = 0.
ComplexNumber ComplexFromInput(ComplexConversion c, long double first, long double second);

// The rows of the conversion. `width` gives the pixel width of a text in the
// face the rows are written in (the exponent follows the modulus).
std::vector<FigureText> ComplexFormatTexts(ComplexConversion c, const ComplexNumber& z,
                                           const std::function<int(const QString&)>& width);

}  // namespace kv
