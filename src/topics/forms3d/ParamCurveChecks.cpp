/*
 * Checks the texts of the curves window and rewrites its formulas without touching any control.
 * The public checks trim the formulas, test them in a fixed order and return at the first failure.
 * Formulas with the parameter p go through CurveParameterAsX first, since CheckFormula is given
 * only X and K as variables. Number texts are parsed on the way, so a conversion error leaves as
 * an exception and not as a refusal.
 */
#include "topics/forms3d/ParamCurveChecks.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr int kMsgIncorrect = 74, kMsgLimits = 85, kMsgStepTooBig = 86, kMsgThreeTerms = 162;

const QStringList& CurveVariables() {
    static const QStringList vars{QStringLiteral("X"), QStringLiteral("K")};
    return vars;
}

QString FunctionName(int row) {
    static const char16_t* const names[] = {u"Function x = f(k)", u"Function y = f(k)", u"Function z = f(k)"};
    return QString::fromUtf16(names[row]);
}

long double Number(const QString& text) { return StrToFloat(StripBlanks(text)); }

CurveRefusal Refuse(int message, QStringList args = {}) { return {message, std::move(args)}; }

// The k bounds in order: from below to.
CurveRefusal CheckKRange(const CurveFormInput& input) {
    // Equal bounds are refused too: from 2 to 2 is no range.
    if (!(Number(input.KFrom) < Number(input.KTo)))
        return Refuse(kMsgLimits, {QStringLiteral("k"), QStringLiteral("k")});
    return {};
}

}  // namespace

QString CurveParameterAsX(const QString& formula) {
    QString text = formula;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'P' && (i + 1 >= text.size() || text.at(i + 1) != u'I')) text[i] = u'X';
    }
    return text;
}

CurveRefusal CheckCurveGraphInput(const CurveFormInput& input) {
    const QString f[3] = {input.X.trimmed(), input.Y.trimmed(), input.Z.trimmed()};
    if (f[0].isEmpty() || f[1].isEmpty() || f[2].isEmpty()) return Refuse(kMsgThreeTerms);
    if (!input.ParameterMode) {
        for (int row = 0; row < 3; ++row) {
            if (!CheckFormula(CurveVariables(), f[row])) return Refuse(kMsgIncorrect, {FunctionName(row), QString()});
        }
        return CheckKRange(input);
    }
    // All three numbers are converted before any test, so a bad number text throws ahead of every
    // formula message. With p from 5 to -5 and step 0.5 the width is 10 and the step passes; the
    // order test then refuses the bounds. Equal bounds give width 0, which no positive step fits.
    const long double step = Number(input.PStep), from = Number(input.PFrom), to = Number(input.PTo);
    // A step of 0 or below would never reach the end of the p range.
    if (step > std::fabs(from - to) || !(step > 0)) return Refuse(kMsgStepTooBig);
    if (from > to) return Refuse(kMsgLimits, {QStringLiteral("p"), QStringLiteral("p")});
    for (const QString& formula : f) {
        if (!CheckFormula(CurveVariables(), CurveParameterAsX(formula)))
            return Refuse(kMsgIncorrect, {QStringLiteral("Function f(p,k)"), QString()});
    }
    return {};
}

CurveRefusal CheckCurveValuesInput(const CurveFormInput& input) {
    const QString f[3] = {input.X.trimmed(), input.Y.trimmed(), input.Z.trimmed()};
    for (const QString& formula : f) {
        if (formula.isEmpty()) return Refuse(kMsgIncorrect, {FunctionName(0), QString()});
    }
    for (int row = 0; row < 3; ++row) {
        if (!CheckFormula(CurveVariables(), f[row])) return Refuse(kMsgIncorrect, {FunctionName(row), QString()});
    }
    return CheckKRange(input);
}

bool CurveListLine(const QString& line, bool parameterMode) {
    for (char16_t letter : {u'W', u'X', u'Y'}) {
        if (line.contains(QChar(letter))) return false;
    }
    if (parameterMode) return true;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (line.at(i) == u'P' && line.at(i + 1) != u'I') return false;
    }
    return true;
}

QString ConvertedCurveFormula(const QString& formula, CurveSaveKind kind) {
    QString text = formula;
    // Going through K first merges both letters: for Polar, SIN(X)+K becomes SIN(K)+K and then
    // SIN(W)+W.
    text.replace(u'X', u'K');
    if (kind == CurveSaveKind::Normal) text.replace(u'K', u'X');
    else if (kind == CurveSaveKind::Polar) text.replace(u'K', u'W');
    return text;
}

// The row only names the function in the plain mode's message; with p the message speaks of f(p,k)
// for all three rows.
CurveRefusal CheckCurveFormulaToSave(const QString& formula, int row, bool parameterMode) {
    const QString text = formula.trimmed();
    if (!parameterMode) {
        if (text.isEmpty() || !CheckFormula(CurveVariables(), text))
            return Refuse(kMsgIncorrect, {FunctionName(row), QStringLiteral(". This formula cannot be saved")});
        return {};
    }
    const QString asX = CurveParameterAsX(text);
    if (asX.isEmpty() || !CheckFormula(CurveVariables(), asX)) {
        return Refuse(kMsgIncorrect,
                      {QStringLiteral("Function f(p,k)"), QStringLiteral(". This formula cannot be saved")});
    }
    return {};
}

}  // namespace kv
