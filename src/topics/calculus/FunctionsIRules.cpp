// Widget-free rules of the function plotting form.
#include "topics/calculus/FunctionsIRules.h"

#include "core/formula/FormulaCheck.h"

namespace kv {

// The tests are case sensitive and look for capitals. "2*PI*X" passes because its P is followed by
// I, while "P*X" and a line ending in P fail. An empty line passes.
bool IsExplicitFunctionLine(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'P' && (i + 1 >= line.size() || line.at(i + 1) != u'I')) return false;
    }
    return !line.contains(u'K') && !line.contains(u'W') && !line.contains(u'Y');
}

QStringList ExplicitFunctionLines(const QStringList& lines) {
    QStringList listed;
    for (const QString& line : lines) {
        if (IsExplicitFunctionLine(line)) listed.append(line);
    }
    return listed;
}

QString FunctionOrdinal(int n) {
    static constexpr const char16_t* kOrdinals[kFunctionEditCount] = {
        u"1st function", u"2nd function", u"3rd function", u"4th function",
        u"5th function", u"6th function", u"7th function", u"8th function"};
    if (n < 0 || n >= kFunctionEditCount) return QString();
    return QString::fromUtf16(kOrdinals[n]);
}

int FirstInvalidFunction(const FunctionTexts& texts) {
    for (int n = 0; n < kFunctionEditCount; ++n) {
        // An empty edit counts as unused, not as an error, and X is the one variable name handed
        // to CheckFormula. With "X^2", an empty text and a third text that fails the check, the
        // result is 2.
        if (!texts[n].isEmpty() && !CheckFormula({QStringLiteral("X")}, texts[n])) return n;
    }
    return -1;
}

bool AllFunctionsEmpty(const FunctionTexts& texts) {
    for (const QString& text : texts) {
        if (!text.isEmpty()) return false;
    }
    return true;
}

void BuildFunctionLists(const FunctionTexts& texts, QStringList& formulas, QStringList& items) {
    formulas.clear();
    items.clear();
    static constexpr const char16_t* kItems[kFunctionEditCount] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7"};
    for (int n = 0; n < kFunctionEditCount; ++n) {
        if (texts[n].isEmpty()) continue;
        formulas.append(texts[n]);
        // The item keeps the edit number when gaps close up: texts in edits 0 and 2 give two
        // formulas with the items "0" and "2".
        items.append(QString::fromUtf16(kItems[n]));
    }
}

QString FormulaForSaving(const QString& formula, SaveForm form) {
    QString converted = formula;
    // "X^2" becomes "W^2" here and "K^2" in parametric form. IsExplicitFunctionLine rejects both
    // letters, so neither line is listed among the explicit functions.
    if (form == SaveForm::Polar) converted.replace(u'X', u'W');
    else if (form == SaveForm::Parametric) converted.replace(u'X', u'K');
    return converted;
}

}  // namespace kv
