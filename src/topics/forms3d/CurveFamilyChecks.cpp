/*
 * Checks the texts of the curve families window before a family is drawn or a formula is saved.
 * Each check returns the first refusal it meets, as a message number with its inserts, or an empty
 * refusal when the input passes. Both pass a formula through CurveParameterAsX and then test it
 * against the variables X and K alone. The graph check goes on to count the members and compare
 * the k bounds.
 */
#include "topics/forms3d/CurveFamilyChecks.h"

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr int kMsgIncorrect = 74, kMsgLimits = 85, kMsgTooManyCurves = 208, kMsgThreeTerms = 162;
constexpr int kMaxMembers = 20;

const QStringList& CurveVariables() {
    static const QStringList vars{QStringLiteral("X"), QStringLiteral("K")};
    return vars;
}

double Number(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

}  // namespace

int CurveFamilyMemberCount(double from, double to, double step) {
    // Written as a negation so that a step that is not a number is refused as well.
    if (!(step > 0)) return -1;
    int n = 0;
    // The test n <= 20 lets the count reach 21 and no further, so 0 to 1000 by 1 ends after 21
    // rounds.
    for (double p = from; p <= to && n <= kMaxMembers; p += step) ++n;
    return n;
}

CurveRefusal CheckCurveFamilyGraph(const CurveFamilyFormInput& input) {
    const QString f[3] = {input.X.trimmed(), input.Y.trimmed(), input.Z.trimmed()};
    if (f[0].isEmpty() || f[1].isEmpty() || f[2].isEmpty()) return {kMsgThreeTerms, {}};
    static const char16_t* const names[] = {u"Function x = f(k)", u"Function y = f(k)", u"Function z = f(k)"};
    for (int row = 0; row < 3; ++row) {
        if (!CheckFormula(CurveVariables(), CurveParameterAsX(f[row])))
            return {kMsgIncorrect, {QString::fromUtf16(names[row]), QString()}};
    }
    const int n = CurveFamilyMemberCount(Number(input.PFrom), Number(input.PTo), Number(input.PStep));
    if (n < 0 || n > kMaxMembers) return {kMsgTooManyCurves, {}};
    if (!(Number(input.KFrom) < Number(input.KTo))) return {kMsgLimits, {QStringLiteral("k"), QStringLiteral("k")}};
    return {};
}

CurveRefusal CheckCurveFamilyFormulaToSave(const QString& formula, int row) {
    static const char16_t* const names[] = {u"Function x = f(p,k)", u"Function y = f(k)", u"Function z = f(k)"};
    const QString asX = CurveParameterAsX(formula.trimmed());
    if (asX.isEmpty() || !CheckFormula(CurveVariables(), asX))
        return {kMsgIncorrect, {QString::fromUtf16(names[row]), QStringLiteral(". This formula cannot be saved")}};
    return {};
}

}  // namespace kv
