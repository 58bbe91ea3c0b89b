// How the evaluator splits one bracket-free text into tokens, shared by the
// text algorithm and the compiler of the fast path.
#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kv::token_split {

// The character tests look the character up in one table: every character
// of a level passes them, and a lookup is one test where a switch takes many.
constexpr std::uint8_t kArithmetic = 1, kBracket = 2, kWrittenBack = 4;
constexpr auto kCharClasses = [] {
    std::array<std::uint8_t, 128> table{};
    for (char16_t c : {u'+', u'-', u'*', u'/', u'^'}) table[c] = kArithmetic;
    table[u'('] = table[u')'] = kBracket;
    table[u'$'] = kWrittenBack;
    return table;
}();
inline std::uint8_t ClassOf(QChar c) { return c.unicode() < 128 ? kCharClasses[c.unicode()] : 0; }

inline bool IsArithmetic(QChar c) { return ClassOf(c) & kArithmetic; }

inline bool IsOperatorOrBracket(QChar c) { return ClassOf(c) & (kArithmetic | kBracket); }

// An operator followed by a sign: the second character is a sign.
inline bool IsSignPair(QChar c, QChar next) {
    switch (next.unicode()) {
    case u'-': return IsArithmetic(c);
    case u'+': return c == u'+' || c == u'-';
    default: return false;
    }
}

// The token of an operator or bracket: the texts are shared, so that a
// token takes no memory of its own.
inline QString OperatorToken(QChar c) {
    switch (c.unicode()) {
    case u'+': return QStringLiteral("+");
    case u'-': return QStringLiteral("-");
    case u'*': return QStringLiteral("*");
    case u'/': return QStringLiteral("/");
    case u'^': return QStringLiteral("^");
    case u'(': return QStringLiteral("(");
    case u')': return QStringLiteral(")");
    default: return QString(c);
    }
}

// The token of a sign that joins the operand after it.
inline QString SignedToken(QStringView piece, char16_t sign) {
    QString token;
    token.reserve(piece.size() + 1);
    token += QChar(sign);
    token += piece;
    return token;
}

// Splits one bracket-free text into its tokens, handing each to Put as a
// piece of Text, with the sign ("-" or "+", 0 none) that stands before it
// in the token; Put returns false to stop.
template <class Put>
void SplitTokens(QStringView Text, Put&& put) {
    const qsizetype n = Text.size();
    // The characters by pointer: a level is walked character by character.
    const QChar* const t = Text.data();
    // The name being read: the characters from pendingStart on. They are
    // always a run of the text (a written-back number moves on to an
    // operator, which ends the name), so the token is one piece of it.
    qsizetype pendingStart = 0, pendingLength = 0;
    auto putPending = [&] {
        const bool stored = put(Text.mid(pendingStart, pendingLength), char16_t(0));
        pendingLength = 0;
        return stored;
    };
    bool signPending = false;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'$') {
            // A written-back number: its own "-" and everything up to the next operator.
            qsizetype j = i + 1;
            if (j < n && t[j] == u'-') ++j;
            while (j < n && !IsArithmetic(t[j])) ++j;
            if (!put(Text.mid(i + 1, j - i - 1), char16_t(0))) return;
            i = j;
            continue;  // at the end of the text a pending name is dropped
        }
        if (IsOperatorOrBracket(c)) {
            if (pendingLength > 0 && !putPending()) return;
            if (i + 1 < n && IsSignPair(c, t[i + 1])) {
                if (!put(Text.mid(i, 1), char16_t(0))) return;
                signPending = true;
                ++i;
                continue;
            }
            if (!signPending) {
                if (!put(Text.mid(i, 1), char16_t(0))) return;
                ++i;
                continue;
            }
            // A sign behind an operator joins the operand after it.
            signPending = false;
            qsizetype j = i + 1;
            if (j < n && t[j] == u'$') {
                // A sign before a reduced bracket applies to its value.
                ++j;
                bool negative = c == u'-';
                bool valueNegative = false;
                if (j < n && t[j] == u'-') {
                    valueNegative = true;
                    negative = !negative;
                    ++j;
                }
                const qsizetype start = j;
                while (j < n && !IsArithmetic(t[j])) ++j;
                const char16_t sign = negative ? u'-' : c == u'+' && !valueNegative ? u'+' : char16_t(0);
                if (!put(Text.mid(start, j - start), sign)) return;
            } else {
                while (j < n && !IsArithmetic(t[j])) ++j;
                if (!put(Text.mid(i, j - i), char16_t(0))) return;
            }
            i = j;
            continue;
        }
        // A name runs up to the next operator, bracket or written-back
        // number; no name is pending where one starts (an operator ends the
        // last, and a written-back number runs up to an operator).
        qsizetype j = i + 1;
        while (j < n && ClassOf(t[j]) == 0) ++j;
        pendingStart = i;
        pendingLength = j - i;
        if (j == n && !putPending()) return;
        i = j;
    }
}

}  // namespace kv::token_split
