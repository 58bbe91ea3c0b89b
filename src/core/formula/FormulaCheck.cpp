/*
 * Decides whether a formula text is well formed and whether it mentions a given name, without
 * computing a value. For the first question the text, the enabled variable letters and the current
 * decimal separator go into a Checker, which tests the text as a whole and then walks it once,
 * comparing neighbouring characters. Letters must belong to a complete word at their place in the
 * text or be an enabled variable. The first broken rule ends the check with false, and no position
 * or reason is reported.
 */
#include "core/formula/FormulaCheck.h"

#include <array>

#include "core/formula/FormulaState.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// A plain range test: QChar::isDigit would also accept the decimal digits of other scripts.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^'; }
// Letters that occur in the words of the language: ABCDEGHILNOPQRST.
bool IsWordLetter(QChar c) {
    switch (c.unicode()) {
    case u'A': case u'B': case u'C': case u'D': case u'E': case u'G': case u'H': case u'I':
    case u'L': case u'N': case u'O': case u'P': case u'Q': case u'R': case u'S': case u'T': return true;
    default: return false;
    }
}
// Letters that can begin a word: ACELPST.
bool BeginsWord(QChar c) {
    // Only a first look at the letter after an operator or "("; the whole word is tested when the
    // walk reaches that letter.
    switch (c.unicode()) {
    case u'A': case u'C': case u'E': case u'L': case u'P': case u'S': case u'T': return true;
    default: return false;
    }
}

// Each entry ends in "(", which WordAt relies on to tell functions from the names PI and E. A word
// with a new letter also needs that letter in IsWordLetter, and a new first letter in BeginsWord.
constexpr std::array<const char16_t*, 25> kFunctionWords{
    u"ABS(", u"SQR(", u"SQRT(", u"SGN(", u"COT(", u"SIN(", u"COS(", u"CSC(", u"SEC(", u"TAN(", u"ARCTAN(",
    u"ARCSIN(", u"ARCCOS(", u"LN(", u"LD(", u"LOG(", u"LG(", u"SINH(", u"COSH(", u"TANH(", u"COTH(",
    u"ARSINH(", u"ARCOSH(", u"ARTANH(", u"ARCOTH("};

struct Checker {
    QString F;
    QString Vars;  // enabled variable letters
    QChar Sep;

    bool IsVar(QChar c) const { return Vars.contains(c); }
    bool EndsOperand(qsizetype at) const {  // an operator, ")" or the end at this position
        return at >= F.size() || IsOperator(F[at]) || F[at] == u')';
    }
    // Whether Word occurs at Start, and, for a name without "(", is followed
    // by an operator, ")" or the end.
    bool WordAt(QStringView word, qsizetype start) const {
        if (start < 0 || start + word.size() > F.size()) return false;
        if (QStringView(F).mid(start, word.size()) != word) return false;
        return word.back() == u'(' || EndsOperand(start + word.size());
    }
    bool Covered(qsizetype i) const {
        const QChar c = F[i];
        auto covers = [&](QStringView word) {
            for (qsizetype j = 0; j < word.size(); ++j) {
                if (word[j] == c && WordAt(word, i - j)) return true;
            }
            return false;
        };
        for (const char16_t* w : kFunctionWords) {
            if (covers(QStringView(w))) return true;
        }
        if (covers(u"PI") || covers(u"E")) return true;
        return IsVar(c) && EndsOperand(i + 1);
    }

    bool Run() const {
        for (QChar c : F) {
            if (!(IsDigit(c) || IsOperator(c) || c == u'(' || c == u')' || IsWordLetter(c) || c == Sep || IsVar(c))) {
                return false;
            }
        }
        // An empty formula counts as correct; the accesses to F[0] and F[n - 1] below depend on
        // this return.
        if (F.isEmpty()) return true;
        if (!BracketsBalanced(F)) return false;
        if (F[0] == u'*' || F[0] == u'/' || F[0] == u'^') return false;
        const qsizetype n = F.size();
        const QChar last = F[n - 1];
        if (!(IsDigit(last) || last == u')' || last == u'E' || IsVar(last) ||
              (last == u'I' && n >= 2 && F[n - 2] == u'P'))) {
            return false;
        }
        int opened = 0, closed = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = F[i];
            if (c == u'(') ++opened;
            if (c == u')') ++closed;
            // Equal counts do not prove the order: "2)+(3" is balanced but fails here at its
            // second character.
            if (closed > opened) return false;
            const bool atEnd = i == n - 1;
            const QChar next = atEnd ? QChar() : F[i + 1];
            if (IsDigit(c)) {
                // There is no implied multiplication: "2X" and "2(3)" are refused.
                if (!atEnd && !(IsDigit(next) || next == Sep || IsOperator(next) || next == u')')) return false;
            } else if (IsVar(c) || IsWordLetter(c)) {
                if (!Covered(i)) return false;
                // A variable letter that is no part of a word ends an operand.
                if (IsVar(c) && !IsWordLetter(c) && !EndsOperand(i + 1)) return false;
            } else if (IsOperator(c)) {
                // A sign cannot follow an operator directly, so "2*-3" fails while "2*(-3)"
                // passes.
                if (atEnd || !(IsDigit(next) || next == u'(' || BeginsWord(next) || IsVar(next))) return false;
            } else if (c == Sep) {
                if (atEnd || !IsDigit(next)) return false;
            } else if (c == u'(') {
                if (atEnd || !(next == u'(' || next == u'+' || next == u'-' || IsDigit(next) || BeginsWord(next) ||
                               IsVar(next))) {
                    return false;
                }
            } else if (c == u')') {
                if (!atEnd && !(IsOperator(next) || next == u')')) return false;
                const QChar before = i > 0 ? F[i - 1] : QChar();
                if (!(IsDigit(before) || before == u')' || IsVar(before) || before == u'E' || before == u'I')) {
                    return false;
                }
            }
        }
        return true;
    }
};

}  // namespace

bool CheckFormula(const QStringList& Vars, const QString& Formula) {
    Checker checker;
    // The text is taken as it is, so "sin(X)" fails; only the variable names are raised to
    // capitals.
    checker.F = Formula;
    checker.Sep = DecimalComma == 1 ? QChar(u',') : QChar(u'.');
    for (const QString& v : Vars) {
        const QString name = UpperCase(v);
        if (name == u"X" || name == u"Y" || name == u"K" || name == u"W" || name == u"?") checker.Vars += name;
    }
    return checker.Run();
}

bool BracketsBalanced(const QString& S) { return S.count(u'(') == S.count(u')'); }

bool FormulaUsesName(const QString& Name, const QString& Formula) {
    // indexOf finds an empty name everywhere, and in an empty formula it would count as used.
    if (Name.isEmpty()) return false;
    auto before = [](QChar c) { return IsOperator(c) || c == u'(' || c == u' '; };
    auto after = [](QChar c) { return IsOperator(c) || c == u')'; };
    // Goes on past hits inside longer words: for E in "SEC(X)+E" the hit at 1 follows an S and
    // fails, the one at 7 counts.
    for (qsizetype p = Formula.indexOf(Name); p >= 0; p = Formula.indexOf(Name, p + 1)) {
        const qsizetype end = p + Name.size();
        const bool startOk = p == 0 || before(Formula[p - 1]);
        const bool endOk = end == Formula.size() || after(Formula[end]);
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace kv
