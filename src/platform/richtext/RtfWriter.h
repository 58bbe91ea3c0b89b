// Writes a text document as Rich Text: a font table, a colour table, each
// paragraph with its alignment and each run with its font, size, bold,
// italic, underline, strike-out and colour. Text outside ASCII is written as
// \'hh in Windows-1252 where that code page has the character, otherwise as
// \uN with "?" for readers that do not know \u.
#pragma once
#include <QByteArray>

class QTextDocument;

namespace kv {

QByteArray WriteRichText(const QTextDocument& document);

}  // namespace kv
