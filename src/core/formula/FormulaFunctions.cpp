// The 25 functions of the formula language.
#include <array>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

enum Function : int {
    fAbs, fSqr, fSqrt, fSgn, fCot, fSin, fCos, fCsc, fSec, fTan, fArcTan, fArcSin, fArcCos, fLn, fLd, fLog,
    fLg, fSinh, fCosh, fTanh, fCoth, fArSinh, fArCosh, fArTanh, fArCoth
};

struct FunctionName {
    const char16_t* Name;
    const char16_t* NotAfter;  // a name that ends in this one ("ARCSIN" is not "SIN")
};

// In the order in which the end of the text before a bracket is compared.
constexpr std::array<FunctionName, 25> kFunctions{{
    {u"ABS", u""}, {u"SQR", u""}, {u"SQRT", u""}, {u"SGN", u""}, {u"COT", u"ARC"}, {u"SIN", u"ARC"},
    {u"COS", u"ARC"}, {u"CSC", u""}, {u"SEC", u""}, {u"TAN", u"ARC"}, {u"ARCTAN", u""}, {u"ARCSIN", u""},
    {u"ARCCOS", u""}, {u"LN", u""}, {u"LD", u""}, {u"LOG", u""}, {u"LG", u""}, {u"SINH", u"AR"},
    {u"COSH", u"AR"}, {u"TANH", u"AR"}, {u"COTH", u"AR"}, {u"ARSINH", u""}, {u"ARCOSH", u""},
    {u"ARTANH", u""}, {u"ARCOTH", u""},
}};

constexpr long double kPi = 3.1415926535897932385L;

long double Angle(long double v) { return RadianMode == 1 ? v : v * kPi / 180; }
// A result in radians times 180 / pi, the factor taken first.
constexpr long double kDegreesPerRadian = 180 / kPi;
long double InAngleUnit(long double r) { return RadianMode == 1 ? r : r * kDegreesPerRadian; }

}  // namespace

int MatchFunction(QStringView Prefix, int& NameLength) {
    // Every name ends in one of these letters; most texts before a bracket do not.
    if (Prefix.isEmpty()) return -1;
    const QChar last = Prefix.back();
    if (last != u'S' && last != u'R' && last != u'T' && last != u'N' && last != u'C' && last != u'D' &&
        last != u'G' && last != u'H') {
        return -1;
    }
    for (int i = 0; i < static_cast<int>(kFunctions.size()); ++i) {
        const QStringView name(kFunctions[static_cast<std::size_t>(i)].Name);
        if (!Prefix.endsWith(name)) continue;
        const QStringView notAfter(kFunctions[static_cast<std::size_t>(i)].NotAfter);
        if (!notAfter.isEmpty() && Prefix.chopped(name.size()).endsWith(notAfter)) continue;
        NameLength = static_cast<int>(name.size());
        return i;
    }
    return -1;
}

bool FunctionHasShortValue(int Index) {
    return Index == fSqrt || Index == fCot || Index == fCsc || Index == fSec;
}

bool ApplyFunction(int Index, long double v, long double& Result, bool& Fixed) {
    Fixed = false;
    long double r = 0;
    switch (Index) {
    case fAbs: r = std::fabs(v); break;
    case fSqr: r = v * v; break;
    case fSqrt:
        if (v < 0) return false;
        r = std::sqrt(v);
        break;
    case fSgn:
        Fixed = true;
        r = v < 0 ? -1 : (v == 0 ? 0 : 1);
        break;
    case fCot: {
        if (RadianMode == 1 && v == 0) return false;
        const long double t = std::tan(Angle(v));
        if (t == 0) return false;
        r = 1 / t;
        break;
    }
    case fSin: r = std::sin(Angle(v)); break;
    case fCos: r = std::cos(Angle(v)); break;
    case fCsc: {
        const long double s = std::sin(Angle(v));
        if (s == 0) return false;
        r = 1 / s;
        break;
    }
    case fSec: {
        const long double c = std::cos(Angle(v));
        if (c == 0) return false;
        r = 1 / c;
        break;
    }
    case fTan:
        if (v == 0) {
            Fixed = true;
            r = 0;
        } else {
            const long double a = Angle(v);
            r = std::sin(a) / std::cos(a);
        }
        break;
    case fArcTan: r = InAngleUnit(std::atan(v)); break;
    case fArcSin:
        if (v < -1 || v > 1) return false;
        r = InAngleUnit(std::asin(v));
        break;
    case fArcCos:
        if (v < -1 || v > 1) return false;
        r = InAngleUnit(std::acos(v));
        break;
    case fLn:
        if (v <= 0) return false;
        r = std::log(v);
        break;
    case fLd:
        if (v <= 0) return false;
        r = std::log2(v);
        break;
    case fLog:
    case fLg:
        if (v <= 0) return false;
        r = std::log(v) / std::log(10.0L);
        break;
    case fSinh: r = std::sinh(v); break;
    case fCosh: r = std::cosh(v); break;
    case fTanh: r = std::tanh(v); break;
    case fCoth:
        if (v == 0) {
            Fixed = true;
            r = 0;
        } else {
            r = (std::exp(v) + std::exp(-v)) / (std::exp(v) - std::exp(-v));
        }
        break;
    case fArSinh: {
        // Odd by definition; for negative v the formula of |v| avoids the
        // cancellation in v + sqrt(v * v + 1), which reaches ln(0) from -1E10 on.
        const long double a = std::fabs(v);
        r = std::log(a + std::sqrt(a * a + 1));
        if (v < 0) r = -r;
        break;
    }
    case fArCosh:
        if (v < 1) return false;
        r = std::log(v + std::sqrt(v * v - 1));
        break;
    case fArTanh:
        if (v <= -1 || v >= 1) return false;
        r = 0.5L * std::log((1 + v) / (1 - v));
        break;
    case fArCoth:
        if (v >= -1 && v <= 1) return false;
        r = 0.5L * std::log((v + 1) / (v - 1));
        break;
    default:
        return false;
    }
    if (!std::isfinite(r)) return false;  // an arithmetic fault ends the evaluation
    Result = r;
    return true;
}

}  // namespace kv
