// The values of the functions of the formula language, before they are
// written back. Inline, so that the compiled fast path computes a function
// in the registers it already holds the argument in.
#pragma once
#include <cmath>
#include <limits>

#include "core/formula/FormulaState.h"

namespace kv {

namespace formula_functions {

enum Function : int {
    fAbs, fSqr, fSqrt, fSgn, fCot, fSin, fCos, fCsc, fSec, fTan, fArcTan, fArcSin, fArcCos, fLn, fLd, fLog,
    fLg, fSinh, fCosh, fTanh, fCoth, fArSinh, fArCosh, fArTanh, fArCoth
};

constexpr long double kPi = 3.1415926535897932385L;

inline long double Angle(long double v) { return RadianMode == 1 ? v : v * kPi / 180; }
// A result in radians times 180 / pi, the factor taken first.
constexpr long double kDegreesPerRadian = 180 / kPi;
inline long double InAngleUnit(long double r) { return RadianMode == 1 ? r : r * kDegreesPerRadian; }

constexpr long double kNoValue = std::numeric_limits<long double>::quiet_NaN();

}  // namespace formula_functions

// Whether the precise variant writes this function's value with 10 decimals.
constexpr bool IsShortValueFunction(int Index) {
    using namespace formula_functions;
    return Index == fSqrt || Index == fCot || Index == fCsc || Index == fSec;
}

// Function Index applied to V: a value that is not finite where the function
// has none or the computation faults. Fixed is set for a result written as
// an integer text ("-1", "0", "1").
[[gnu::always_inline]] inline long double FunctionResult(int Index, long double v, bool& Fixed) {
    using namespace formula_functions;
    Fixed = false;
    switch (Index) {
    case fAbs: return std::fabs(v);
    case fSqr: return v * v;
    case fSqrt:
        if (v < 0) return kNoValue;
        return std::sqrt(v);
    case fSgn:
        Fixed = true;
        return v < 0 ? -1 : (v == 0 ? 0 : 1);
    case fCot: {
        if (RadianMode == 1 && v == 0) return kNoValue;
        const long double t = std::tan(Angle(v));
        if (t == 0) return kNoValue;
        return 1 / t;
    }
    case fSin: return std::sin(Angle(v));
    case fCos: return std::cos(Angle(v));
    case fCsc: {
        const long double s = std::sin(Angle(v));
        if (s == 0) return kNoValue;
        return 1 / s;
    }
    case fSec: {
        const long double c = std::cos(Angle(v));
        if (c == 0) return kNoValue;
        return 1 / c;
    }
    case fTan: {
        if (v == 0) {
            Fixed = true;
            return 0;
        }
        const long double a = Angle(v);
        return std::sin(a) / std::cos(a);
    }
    case fArcTan: return InAngleUnit(std::atan(v));
    case fArcSin:
        if (v < -1 || v > 1) return kNoValue;
        return InAngleUnit(std::asin(v));
    case fArcCos:
        if (v < -1 || v > 1) return kNoValue;
        return InAngleUnit(std::acos(v));
    case fLn:
        if (v <= 0) return kNoValue;
        return std::log(v);
    case fLd:
        if (v <= 0) return kNoValue;
        return std::log2(v);
    case fLog:
    case fLg:
        if (v <= 0) return kNoValue;
        return std::log(v) / std::log(10.0L);
    case fSinh: return std::sinh(v);
    case fCosh: return std::cosh(v);
    case fTanh: return std::tanh(v);
    case fCoth:
        if (v == 0) {
            Fixed = true;
            return 0;
        }
        return (std::exp(v) + std::exp(-v)) / (std::exp(v) - std::exp(-v));
    case fArSinh: {
        // Odd by definition; for negative v the formula of |v| avoids the
        // cancellation in v + sqrt(v * v + 1), which reaches ln(0) from -1E10 on.
        const long double a = std::fabs(v);
        const long double r = std::log(a + std::sqrt(a * a + 1));
        return v < 0 ? -r : r;
    }
    case fArCosh:
        if (v < 1) return kNoValue;
        return std::log(v + std::sqrt(v * v - 1));
    case fArTanh:
        if (v <= -1 || v >= 1) return kNoValue;
        return 0.5L * std::log((1 + v) / (1 - v));
    case fArCoth:
        if (v >= -1 && v <= 1) return kNoValue;
        return 0.5L * std::log((v + 1) / (v - 1));
    default:
        return kNoValue;
    }
}

}  // namespace kv
