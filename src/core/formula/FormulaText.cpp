/*
 * Text helpers for putting numbers into formulas and writing results out. The substitution
 * functions delegate to Substitute, which replaces one free-standing operand, or to ReplaceAll,
 * which replaces plain matches without looking at their neighbours. The two number formatters
 * produce a decimal text first and judge its digits, falling back on RoundedInteger where these
 * lie next to a whole number. DecimalComma is the shared setting behind the separator they look
 * for.
 */
#include "core/formula/FormulaText.h"

#include <cmath>

#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

bool IsOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^'; }

// Only the first letter of the variable counts, and at most one occurrence is replaced. In "MAX+X"
// the first X has A before it and is skipped; the second stands after "+" at the end, so the value
// 3 gives "MAX+(3)".
QString Substitute(const QString& variable, const QString& formula, QString value, bool nonZero) {
    if (variable.isEmpty()) return formula;
    const QChar v = variable[0];
    const qsizetype n = formula.size();
    const QChar* const f = formula.constData();
    auto separates = [](QChar c) { return IsOperator(c) || c == u'(' || c == u')'; };
    // The occurrences of the letter, found by the library's search.
    for (qsizetype p = formula.indexOf(v); p >= 0; p = formula.indexOf(v, p + 1)) {
        const bool before = p == 0 || separates(f[p - 1]);
        const bool after = p == n - 1 || separates(f[p + 1]);
        if (!before || !after) continue;
        // This must precede the nonZero test: "1E-9" first becomes "0" and then, where zero is
        // excluded, 0.00001.
        if (value.contains(u"E-")) value = QStringLiteral("0");
        if (nonZero && value == u"0") value = DecimalComma == 1 ? QStringLiteral("0,00001") : QStringLiteral("0.00001");
        return formula.left(p) + u'(' + value + u')' + formula.mid(p + 1);
    }
    return formula;
}

QString ReplaceAll(const QString& name, const QString& formula, const QString& value) {
    if (name.isEmpty()) return formula;
    QString v = u'(' + value + u')';
    // The brackets are already part of v, so a tiny value goes in as a bare 0: "2*X" gives "2*0"
    // here, but "2*(0)" through Substitute.
    if (v.contains(u"E-")) v = QStringLiteral("0");
    // Occurrences left to right, none overlapping; the inserted texts are not searched.
    QString result;
    qsizetype from = 0;
    for (qsizetype p = formula.indexOf(name); p >= 0; p = formula.indexOf(name, from)) {
        result += QStringView(formula).mid(from, p - from);
        result += v;
        from = p + name.size();
    }
    // The tail after the last match; without a match from is still 0 and this copies the whole
    // formula.
    result += QStringView(formula).mid(from);
    return result;
}

// The integer nearest to X (halves to even) when X fits an integer text.
bool RoundedInteger(long double x, QString& text) {
    // Written as a negated comparison so that a NaN is refused as well; the bound stays below
    // 2^63, about 9.22E18.
    if (!(std::fabs(x) < 9.2e18L)) return false;
    text = IntToStr(Round(x));
    return true;
}

QChar Separator() { return DecimalComma == 1 ? QChar(u',') : QChar(u'.'); }

// 1-based position of the separator in S, 0 when absent.
qsizetype SeparatorPos(const QString& s) { return s.indexOf(Separator()) + 1; }

}  // namespace

QString SubstituteVariable(QString Variable, QString Formula, QString Value) {
    return Substitute(Variable, Formula, std::move(Value), false);
}

QString SubstituteVariableNonZero(QString Variable, QString Formula, QString Value) {
    return Substitute(Variable, Formula, std::move(Value), true);
}

QString SubstituteVariableAll(QString Variable, QString Formula, QString Value) {
    return ReplaceAll(Variable.left(1), Formula, Value);
}

QString SubstituteVariable2All(QString Name, QString Formula, QString Value) {
    return ReplaceAll(Name.left(2), Formula, Value);
}

QString FormatNumber5(long double X) {
    const QString t = FloatToStrF(X, ffFixed, 18, 18);
    // A 1-based separator position is also the 0-based index of the first decimal. 2.99996 yields
    // "9999" and returns "3", while 2.99985 yields "9998" and keeps its five decimals.
    const QString d = t.mid(SeparatorPos(t), 4);
    QString integer;
    if ((d == u"0000" || d == u"9999") && RoundedInteger(X, integer)) return integer;
    return FloatToStrF(X, ffFixed, 18, 5);
}

QString FormatResultNumber(bool ShowZero, long double X) {
    const QString g = FloatToStr(X);
    const qsizetype gp = SeparatorPos(g);
    const QString dg = gp > 0 ? g.mid(gp) : g;
    // Without a separator dg is the whole text, so 1234 returns here but 12345 goes on and comes
    // back through the integer branch below.
    if (dg.size() <= 4) return (g == u"0" && !ShowZero) ? QString() : g;
    const QString f = FloatToStrF(X, ffFixed, 18, 5);
    // Beyond 18 integer digits there are no decimals to trim: the general text says it best.
    if (f.contains(u'E')) return g;
    const qsizetype q = SeparatorPos(f);
    const QString i = f.left(q);
    QString d5 = f.mid(q, 5);
    QString integer;
    if ((d5 == u"00000" || d5 == u"99999") && RoundedInteger(X, integer)) return integer;
    // 2.500001 arrives as "2." and "50000", is trimmed to "5" and returns "2.5".
    if (d5.size() == 5 && d5[4] == u'0') {
        while (d5.size() > 1 && d5.endsWith(u'0')) d5.chop(1);
        return i + d5;
    }
    return f;
}

QString DropZeroTerm(QString Term) {
    static const char16_t* const zeros[] = {u"0*X", u"+0*X", u"-0*X", u"0*X+", u"+0*X+", u"-0*X+", u"+0", u"-0"};
    for (const char16_t* z : zeros) {
        if (Term == QStringView(z)) return QString();
    }
    for (const char16_t* head : {u"0*X^", u"+0*X^", u"-0*X^"}) {
        const QStringView h(head);
        if (!Term.startsWith(h)) continue;
        const QString exponent = Term.mid(h.size());
        // Exponents are compared as whole texts, so "0*X^15" vanishes but "0*X^16" and "0*X^2+"
        // stay.
        for (int e = 2; e <= 15; ++e) {
            if (exponent == IntToStr(e)) return QString();
        }
    }
    return Term;
}

long double ClampedArcCos(long double X) {
    // The held values are the doubles nearest to the decimal constants: the
    // arc cosine of 1 is taken as about 1.4136E-7 (8.1E-6 degrees).
    if (X >= 0.9999999L) return std::acos(static_cast<long double>(0.99999999999999));
    // An argument of -1 therefore gives about pi - 4.5E-7. A NaN fails both comparisons and
    // reaches the plain arc cosine.
    if (X <= -0.9999999L) return std::acos(static_cast<long double>(-0.9999999999999));
    return std::acos(X);
}

bool EndsWithZeroOperand(QString S) {
    if (S == u"0") return true;
    if (S.size() < 2 || !S.endsWith(u'0')) return false;
    // The character before the 0 decides: "10" and "1.0" end in a longer number and give false.
    const QChar c = S[S.size() - 2];
    return c == u'+' || c == u'*' || c == u'/' || c == u'^' || c == u'-' || c == u'(';
}

}  // namespace kv
