// Greek letters and a few signs that texts of the program give as Latin
// letters meant for a symbol face. They are turned into the Unicode
// characters and written in the normal face, so no symbol font is needed.
#pragma once
#include <QString>

namespace kv {

// "a =" becomes "α =", "D" becomes "Δ", character 0xAE becomes "→"; digits,
// blanks and the other signs stay as they are.
QString SymbolToUnicode(const QString& text);

}  // namespace kv
