// The 25 functions of the formula language: their names, and their values
// as the text algorithm applies them (FormulaFunctions.h).
#include "core/formula/FormulaFunctions.h"

#include <array>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

struct FunctionName {
    const char16_t* Name;
    const char16_t* NotAfter;  // a name that ends in this one ("ARCSIN" is not "SIN")
};

// In the order in which the end of the text before a bracket is compared,
// the order of formula_functions::Function.
constexpr std::array<FunctionName, 25> kFunctions{{
    {u"ABS", u""}, {u"SQR", u""}, {u"SQRT", u""}, {u"SGN", u""}, {u"COT", u"ARC"}, {u"SIN", u"ARC"},
    {u"COS", u"ARC"}, {u"CSC", u""}, {u"SEC", u""}, {u"TAN", u"ARC"}, {u"ARCTAN", u""}, {u"ARCSIN", u""},
    {u"ARCCOS", u""}, {u"LN", u""}, {u"LD", u""}, {u"LOG", u""}, {u"LG", u""}, {u"SINH", u"AR"},
    {u"COSH", u"AR"}, {u"TANH", u"AR"}, {u"COTH", u"AR"}, {u"ARSINH", u""}, {u"ARCOSH", u""},
    {u"ARTANH", u""}, {u"ARCOTH", u""},
}};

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

bool FunctionHasShortValue(int Index) { return IsShortValueFunction(Index); }

bool ApplyFunction(int Index, long double v, long double& Result, bool& Fixed) {
    const long double r = FunctionResult(Index, v, Fixed);
    if (!std::isfinite(r)) return false;  // no value, or an arithmetic fault that ends the evaluation
    Result = r;
    return true;
}

}  // namespace kv
