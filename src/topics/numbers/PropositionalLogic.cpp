#include "topics/numbers/PropositionalLogic.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr char16_t kOperators[] = u"+%#<=/\\";

bool IsOperator(QChar c) {
    for (const char16_t* o = kOperators; *o; ++o)
        if (c == QChar(*o)) return true;
    return false;
}

bool IsVariable(QChar c) { return c >= u'A' && c <= u'E'; }

// The character at i, or a null character outside the text.
QChar At(const QString& s, qsizetype i) { return i >= 0 && i < s.size() ? s.at(i) : QChar(); }

// Whether the character at i keeps the rule of its kind; characters of no
// kind have no rule of their own (their neighbours reject them).
bool KeepsRule(const QString& s, qsizetype i) {
    const QChar c = s.at(i), before = At(s, i - 1), after = At(s, i + 1);
    const bool first = i == 0, last = i == s.size() - 1;
    if (IsVariable(c)) {
        const bool afterOk = last || IsOperator(after) || after == u'-' || after == u')';
        const bool beforeOk = first || IsOperator(before) || before == u'-' || before == u'(';
        return afterOk && beforeOk;
    }
    if (IsOperator(c)) {
        return (IsVariable(after) || after == u'(') && (IsVariable(before) || before == u')');
    }
    if (c == u'-') return first || (before == u'(' && IsVariable(after) && At(s, i + 2) == u')');
    if (c == u'(') {
        const bool afterOk = IsVariable(after) || after == u'-' || after == u'(';
        const bool beforeOk = first || IsOperator(before) || before == u'-' || before == u'(';
        return afterOk && beforeOk;
    }
    if (c == u')') return (IsVariable(before) || before == u')') && (last || IsOperator(after) || after == u')');
    return true;
}

// The brackets of the evaluated text "(" + formula + ")" open before they
// close, at every depth.
bool BracketsInOrder(const QString& formula) {
    int depth = 1;
    for (const QChar c : formula) {
        if (c == u'(') ++depth;
        if (c == u')' && --depth < 1) return false;
    }
    return depth == 1;
}

int Apply(QChar op, int x, int y) {
    switch (op.unicode()) {
    case u'+': return x & y;
    case u'%': return x | y;
    case u'#': return x ^ y;
    case u'<': return (x == 1 && y == 0) ? 0 : 1;
    case u'=': return x == y ? 1 : 0;
    case u'\\': return (x & y) ^ 1;   // NAND
    case u'/': return (x | y) ^ 1;    // NOR
    default: return x;
    }
}

// The value of one bracket's content: its first digit (negated by a "-"
// directly before it), then every operator followed by a digit, from left to right.
int EvaluateContent(const QString& content) {
    qsizetype first = 0;
    while (first < content.size() && !content.at(first).isDigit()) ++first;
    if (first == content.size()) return 0;   // a checked formula has no empty bracket
    int v = content.at(first) == u'1' ? 1 : 0;
    if (At(content, first - 1) == u'-') v ^= 1;
    for (qsizetype i = first + 1; i + 1 < content.size(); ++i) {
        if (IsOperator(content.at(i)) && content.at(i + 1).isDigit())
            v = Apply(content.at(i), v, content.at(i + 1) == u'1' ? 1 : 0);
    }
    return v;
}

// The blanks between the variable values and the result, by the number of variables.
constexpr int kResultGap[] = {0, 74, 61, 47, 35, 26};

}  // namespace

bool CheckLogicFormula(const QString& formula) {
    const QString s = Trim(formula);
    bool anyVariable = false;
    int opened = 0, closed = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!KeepsRule(s, i)) return false;
        anyVariable = anyVariable || IsVariable(s.at(i));
        if (s.at(i) == u'(') ++opened;
        if (s.at(i) == u')') ++closed;
    }
    return anyVariable && opened == closed && BracketsInOrder(s);
}

int LogicVariableCount(const QString& formula) {
    int n = 0;
    for (const QChar c : formula)
        if (IsVariable(c)) n = std::max(n, c.unicode() - u'A' + 1);
    return n;
}

int LogicRowValue(int row, int variable) { return 1 - ((row >> variable) & 1); }

int EvaluateLogicRow(const QString& formula, int row) {
    QString s = u'(' + Trim(formula) + u')';
    for (QChar& c : s)
        if (IsVariable(c)) c = QChar(u'0' + LogicRowValue(row, c.unicode() - u'A'));
    const qsizetype pairs = s.count(u'(');
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        const qsizetype close = s.indexOf(u')');
        const qsizetype open = close < 0 ? -1 : s.lastIndexOf(u'(', close);
        if (open < 0) break;
        const int v = EvaluateContent(s.mid(open + 1, close - open - 1));
        s.replace(open, close - open + 1, QString(QChar(u'0' + v)));
    }
    return s.size() == 1 && s.at(0) == u'1' ? 1 : 0;
}

TruthTable BuildTruthTable(const QString& formula) {
    TruthTable table;
    const int n = LogicVariableCount(formula);
    table.VariableCount = n;
    if (n == 0) return table;
    const QString gap(kResultGap[n], u' ');
    for (int row = 0; row < (1 << n); ++row) {
        QStringList values;
        for (int k = 0; k < n; ++k) {
            const QString v = QString(QChar(u'0' + LogicRowValue(row, k)));
            values << v;
            table.Columns[std::size_t(k)] << v;
        }
        const QString f = QString(QChar(u'0' + EvaluateLogicRow(formula, row)));
        table.Columns[5] << f;
        table.Lines << u' ' + values.join(u'\t') + u'\t' + gap + f;
    }
    return table;
}

}  // namespace kv
