// The Latin letters of the symbol face and the Greek letters they stand for.
#include "platform/base/SymbolText.h"

namespace kv {

namespace {

// Index: letter - 'A' (capitals) or letter - 'a' (small letters).
constexpr char16_t kCapitals[26] = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t kSmall[26] = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

}  // namespace

QString SymbolToUnicode(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') c = QChar(kCapitals[u - u'A']);
        else if (u >= u'a' && u <= u'z') c = QChar(kSmall[u - u'a']);
        else if (u == 0xAE) c = QChar(u'→');
    }
    return result;
}

}  // namespace kv
