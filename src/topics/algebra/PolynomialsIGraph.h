// The curves of "Polynomials I" in the function graph: the polynomial the
// window's coefficients and degree give, and its first two derivatives.
#pragma once

namespace kv {

// What the window puts into the curve pass's snapshot.
struct PolynomialsICurves {
    int Degree = 0;   // the degree chosen in the window
};

// The value at x of the polynomial of PolyCoefficients of the given degree
// (1 to 5), or of its first or second derivative; defined is false for a
// degree or derivative outside those.
long double PolynomialsIValue(int degree, int derivative, long double x, bool& defined);

}  // namespace kv
