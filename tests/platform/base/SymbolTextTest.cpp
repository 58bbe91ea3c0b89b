/*
 * Runs a table of strings through SymbolToUnicode and compares each result with the expected
 * Unicode text.
 */
#include <gtest/gtest.h>

#include "platform/base/SymbolText.h"

namespace kv {
namespace {

TEST(SymbolText, LatinLettersBecomeTheirGreekOnes) {
    struct Case {
        const char16_t* symbol;
        const char16_t* shown;
    };
    // Digits, comma, blank, equals sign and asterisk pass unchanged; j and f give two different
    // forms of phi.
    static constexpr Case kCases[] = {
        {u"a =", u"α ="},   {u"b =", u"β ="},     {u"g =", u"γ ="}, {u"e =", u"ε ="},
        {u"l *", u"λ *"},   {u"m", u"μ"},         {u"p", u"π"},     {u"q", u"θ"},
        {u"w", u"ω"},       {u"j", u"ϕ"},         {u"f", u"φ"},     {u"DS", u"ΔΣ"},
        {u"W", u"Ω"},       {u"F", u"Φ"},         {u"12,5 °", u"12,5 °"},
        {u"\u00AE", u"→"},  {u"", u""},
    };
    for (const Case& c : kCases) {
        const QString symbol = QString::fromUtf16(c.symbol);
        SCOPED_TRACE(symbol.toStdString());
        EXPECT_EQ(SymbolToUnicode(symbol), QString::fromUtf16(c.shown));
    }
}

}  // namespace
}  // namespace kv
