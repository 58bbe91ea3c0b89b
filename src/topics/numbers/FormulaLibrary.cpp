/*
 * Calculates a formula holding variable names by turning it into one without them.
 * CalculateLibraryFormula lets MarkVariables replace the variables by "?" and collect a value for
 * each, has the marked text checked, puts the values in place of the marks and hands the text to
 * the evaluator, with which it shares the globals RadianMode, ReuseBracketCount and
 * EvaluationError. The other functions keep no state: they build, split and compare stored formula
 * lines and order names and recent paths without regard to case.
 */
#include "topics/numbers/FormulaLibrary.h"

#include <algorithm>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

bool OneOf(QChar c, const char16_t* set) {
    for (; *set; ++set)
        if (c == QChar(*set)) return true;
    return false;
}

// What stands before an operand, and what ends one in the marked formula.
constexpr char16_t kOperandStart[] = u"+-*/^()";
// What ends an operand of the scanned text.
constexpr char16_t kOperandEnd[] = u"+-*/,^()?";
// What may follow the constants E and PI.
constexpr char16_t kAfterConstant[] = u"-*+/^)";

// Each entry includes its opening bracket, so "SIN(" is a call while a bare "SIN" is looked up as
// a variable.
constexpr const char16_t* kFunctionCalls[] = {
    u"ABS(",    u"CSC(",    u"SEC(",    u"SQR(",    u"SGN(",    u"COS(",    u"COT(",    u"SIN(",    u"TAN(",
    u"SQRT(",   u"COSH(",   u"COTH(",   u"SINH(",   u"TANH(",   u"LN(",     u"LOG(",    u"LD(",     u"LG(",
    u"ARCTAN(", u"ARCSIN(", u"ARCCOS(", u"ARCCOT(", u"ARCOSH(", u"ARSINH(", u"ARTANH(", u"ARCOTH("};

// Whether the operand at p of the scanned text is a constant or a function
// call, which the marking leaves alone.
bool IsConstantOrCall(const QString& w, qsizetype p) {
    const qsizetype last = w.size() - 1;
    const QChar next = p + 1 <= last ? w.at(p + 1) : QChar();
    // E and PI are constants only where the operand ends behind them: "E*2" holds the constant,
    // "EX" is a name to look up.
    if (w.at(p) == u'E' && (p == last || OneOf(next, kAfterConstant))) return true;
    if (QStringView(w).mid(p, 2) == u"PI" && (p + 2 > last || OneOf(w.at(p + 2), kAfterConstant))) return true;
    for (const char16_t* call : kFunctionCalls)
        if (QStringView(w).mid(p).startsWith(QStringView(call))) return true;
    return false;
}

// Replaces the leftmost operand of `text` that is `name` as a whole by "?".
void MarkLeftmost(QString& text, const QString& name) {
    const qsizetype n = name.size();
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        if (QStringView(text).mid(i, n) != name) continue;
        // Both sides must be an operator, a bracket or the edge of the text: for A in "AX+A" the
        // first letter is passed over and the result is "AX+?".
        const bool startOk = i == 0 || OneOf(text.at(i - 1), kOperandStart);
        const bool endOk = i + n == text.size() || OneOf(text.at(i + n), kOperandStart);
        if (startOk && endOk) {
            text.replace(i, n, QStringLiteral("?"));
            return;
        }
    }
}

}  // namespace

FormulaMarks MarkVariables(const QString& formula, const QStringList& names, const QStringList& values) {
    FormulaMarks marked;
    marked.Text = formula;
    // The added signs give the first and last operand a neighbour like the rest. This copy is only
    // scanned; the marks go into marked.Text, so a replacement does not shift p.
    const QString w = u'+' + formula + u'+';
    for (qsizetype p = 0; p < w.size(); ++p) {
        if (p > 0 && !OneOf(w.at(p - 1), kOperandStart)) continue;
        if (IsConstantOrCall(w, p)) continue;
        qsizetype end = p;
        while (end < w.size() && !OneOf(w.at(end), kOperandEnd)) ++end;
        // Digits and points are dropped, so a number leaves an empty name. "3,35" ends at the
        // comma as "3", and the "35" is skipped because a comma starts no operand.
        QString name;
        for (qsizetype i = p; i < end; ++i)
            if (!w.at(i).isDigit() && w.at(i) != u'.') name += w.at(i);
        if (name.isEmpty()) continue;   // a number
        if (!names.contains(name, Qt::CaseSensitive)) {
            marked.Undefined = true;
            break;
        }
        // Earlier occurrences are already "?", so the leftmost one still there is the one just
        // scanned. With A = 5 and B = 3, "A^2+B^2" becomes "?^2+?^2" with the values 5 and 3.
        MarkLeftmost(marked.Text, name);
        const int index = IndexOfText(names, name);
        marked.Values.push_back(StrToFloat(index < values.size() ? values.at(index) : QString()));
    }
    return marked;
}

QString LibraryValueText(long double value) { return FloatToStr(value); }

bool MarkedFormulaChecks(const FormulaMarks& marked) {
    return CheckFormula({QStringLiteral("?")}, Trim(marked.Text));
}

LibraryOutcome CalculateLibraryFormula(const QString& formula, const QStringList& names, const QStringList& values,
                                       bool radians) {
    LibraryOutcome outcome;
    const QString trimmed = Trim(formula);
    if (trimmed.isEmpty() || trimmed.contains(u'?')) return outcome;
    outcome.Marks = MarkVariables(trimmed, names, values);
    FormulaMarks& marked = outcome.Marks;
    // Set ahead, so that the early returns below, the two in the loop included, report a failed
    // check.
    outcome.Kind = LibraryCalculation::CheckFailed;
    if (!MarkedFormulaChecks(marked)) return outcome;
    // Each mark takes the value of its occurrence; a mark that is no operand
    // would never be replaced, and a checked formula has none.
    std::size_t k = 0;
    while (marked.Text.contains(u'?')) {
        if (k >= marked.Values.size()) return outcome;
        const QString before = marked.Text;
        marked.Text = SubstituteVariable(QStringLiteral("?"), marked.Text, LibraryValueText(marked.Values[k++]));
        if (marked.Text == before) return outcome;
    }
    ReuseBracketCount = 0;
    RadianMode = radians ? 1 : 0;
    outcome.Value = EvaluateFormula(marked.Text, 0, 0);
    // Value is filled in either case, so a caller has to look at Kind before using it.
    outcome.Kind = EvaluationError != 0 ? LibraryCalculation::EvaluationFailed : LibraryCalculation::Done;
    return outcome;
}

QString MakeFormulaLine(const QString& name, const QString& formula) {
    return name + QStringLiteral(" = \t") + formula;
}

FormulaLineParts SplitFormulaLine(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return {Trim(line), QString()};
    return {Trim(line.left(eq)), Trim(line.mid(eq + 1))};
}

bool FormulaAlreadyStored(const QStringList& lines, const QString& name, const QString& formula) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        const FormulaLineParts parts = SplitFormulaLine(line);
        return parts.Name.compare(Trim(name), Qt::CaseInsensitive) == 0 &&
               parts.Formula.compare(Trim(formula), Qt::CaseInsensitive) == 0;
    });
}

int SortedNameIndex(const QStringList& names, const QString& name) {
    // Needs a list already ascending with case ignored. An equal name goes behind its twin: "b"
    // into A, B, C gives 2. A name after all others gives the size of the list.
    const auto at = std::upper_bound(names.begin(), names.end(), name, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return static_cast<int>(at - names.begin());
}

QStringList SortedNames(const QStringList& names) {
    QStringList sorted;
    for (const QString& name : names) sorted.insert(SortedNameIndex(sorted, name), name);
    return sorted;
}

void RememberRecent(std::array<QString, 4>& recent, const QString& path) {
    auto same = [&](int k) { return recent[std::size_t(k)].compare(path, Qt::CaseInsensitive) == 0; };
    if (same(0)) return;
    // The entries above the path's old place move down one.
    const int from = same(1) ? 1 : same(2) ? 2 : 3;
    // Counting down reads each entry before it is overwritten: a, b, c, d with path c becomes c,
    // a, b, d, and a new path e gives e, a, b, c.
    for (int k = from; k > 0; --k) recent[std::size_t(k)] = recent[std::size_t(k - 1)];
    recent[0] = path;
}

}  // namespace kv
