// Special functions of one real variable for the value tables: Beta, Gamma,
// log Gamma and the Bessel functions J, Y, I and K of order 0, 1 and n. Fixed
// polynomial and rational approximations and recurrences, so that every value
// is reproducible to the eight decimals the table prints. The arithmetic is
// done in extended precision and rounded to double on return. Nothing is
// checked: outside a function's domain the result is an infinity or a NaN,
// which the caller treats as a failed value.
#pragma once
#include <cstdint>

namespace kv {

double BesselI0(double x);
double BesselI1(double x);
double BesselIn(std::int32_t n, double x);   // n >= 1
double BesselJ0(double x);
double BesselJ1(double x);
double BesselJn(std::int32_t n, double x);   // n >= 1
double BesselK0(double x);                   // x > 0
double BesselK1(double x);
double BesselKn(std::int32_t n, double x);
double BesselY0(double x);                   // x > 0
double BesselY1(double x);
double BesselYn(std::int32_t n, double x);
double LogGamma(double x);                   // x > 0
double GammaFunction(double x);
double BetaFunction(double z, double w);     // z, w > 0

// 1 when x >= 0, else -1.
int SignOf(long double x);

}  // namespace kv
