// The passes of the symbolic differentiation window: name mapping, the call
// texts, the success test and the refusal texts.
#include "core/symbolic/SymbolicPasses.h"

#include <array>

#include "core/formula/FormulaCheck.h"
#include "core/symbolic/SymbolicCalculate.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Turns a formula in X into the lines of its first two derivatives or of one primitive.
// CalculateSymbolicLines checks the formula, maps its names to the library's spelling, wraps the
// text in diff(...,x) or int(...,x), calls the library and maps the answer back. In derivative
// mode the mapped answer of the first pass is the input of the second. A call that fails ends the
// run with a refusal text.
constexpr int kAnswerBufferSize = 1500;

bool IsTokenDelimiter(QChar c) {
    return c == u'(' || c == u')' || c == u'*' || c == u'+' || c == u'-' || c == u'/' || c == u'^';
}

}  // namespace

QStringList SymbolicProgramNames() {
    return {"ARCSIN", "ARCCOS", "ARCTAN", "ARCCOT", "SGN", "LOG"};
}

// Past the fourth row this list does not pair with SymbolicProgramNames (SGN faces EXP, and there
// is one row more), so the two mapping passes carry paired lists of their own.
QStringList SymbolicLibraryNames() {
    return {"ASIN", "ACOS", "ATAN", "ACOT", "EXP", "SIGN", "LG"};
}

QString MapFunctionNames(const QString& Text, const QStringList& From, const QStringList& To) {
    QString text = Text;
    // The walk runs to the end of the changed text: a replacement that
    // lengthens the text must not leave names near its end unmapped.
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0 && !IsTokenDelimiter(text[i - 1])) continue;
        for (int k = 0; k < From.size() && k < To.size(); ++k) {
            const QString& name = From[k];
            if (name.isEmpty() || QStringView(text).mid(i, name.size()) != name) continue;
            const int end = i + static_cast<int>(name.size());
            if (end < text.size() && !IsTokenDelimiter(text[end])) continue;
            text.replace(i, name.size(), To[k]);
            // Steps over the inserted name so that it is not matched again: in 2*SGN(X) the name
            // at index 2 becomes SIGN, i moves to 5, and the walk goes on at the bracket.
            i += static_cast<int>(To[k].size()) - 1;
            break;
        }
    }
    return text;
}

QString MapNamesForward(const QString& Text) {
    return MapFunctionNames(Text, {"ARCSIN", "ARCCOS", "ARCTAN", "ARCCOT", "SGN", "LOG"},
                            {"ASIN", "ACOS", "ATAN", "ACOT", "SIGN", "LG"});
}

QString MapNamesBackward(const QString& Text) {
    // The forward lists have no row for E^, so an exponential from the first derivative goes into
    // the second call as E^(...).
    return MapFunctionNames(Text, {"ASIN", "ACOS", "ATAN", "ACOT", "SIGN", "EXP"},
                            {"ARCSIN", "ARCCOS", "ARCTAN", "ARCCOT", "SGN", "E^"});
}

bool CallSymbolicLibrary(const QString& Input, bool Primitive, QString& Result) {
    const QByteArray input = Input.toLatin1();
    std::array<char, kAnswerBufferSize> output{};
    const std::int32_t code = symbolic_calculate(input.constData(), output.data(), kAnswerBufferSize);
    Result = QString::fromLatin1(output.data());
    if (code <= 0) return false;
    // A call name still in the answer means that part was left unsolved. The search is
    // case-sensitive and needs the raw answer, before the caller puts it in upper case.
    if (Result.contains(Primitive ? QStringLiteral("int") : QStringLiteral("diff"))) return false;
    return Result != QStringLiteral("0/0");
}

SymbolicLines CalculateSymbolicLines(const QString& Formula, bool Primitive) {
    SymbolicLines lines;
    const QString formula = Formula.trimmed();
    if (formula.isEmpty() || !CheckFormula({"X"}, formula)) {
        lines.FormulaRefused = true;
        return lines;
    }
    const auto refuse = [&lines, Primitive] {
        if (Primitive) {
            lines.First.append(kTooComplexPrimitive);
        } else {
            lines.First.append(kTooComplexDerivative);
            lines.Second.append(kTooComplexDerivative);
        }
    };
    // Names the library is not given: SQR also catches every SQRT.
    for (const char* name : {"SEC", "CSC", "SQR", "LD"}) {
        if (formula.contains(QLatin1String(name))) {
            refuse();
            return lines;
        }
    }
    QString work = UpperCase(formula);
    const int passes = Primitive ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        // A decimal comma would read as the comma before the variable: 2,5*X has to go in as
        // diff(2.5*X,x).
        work.replace(u',', u'.');
        work = MapNamesForward(work);
        const QString input = (Primitive ? QStringLiteral("int(") : QStringLiteral("diff(")) + work + QStringLiteral(",x)");
        QString answer;
        if (!CallSymbolicLibrary(input, Primitive, answer)) {
            refuse();
            return lines;
        }
        work = MapNamesBackward(UpperCase(answer).trimmed());
        const QString line = UpperCase(work.trimmed());
        (pass == 0 ? lines.First : lines.Second).append(line);
    }
    return lines;
}

}  // namespace kv
