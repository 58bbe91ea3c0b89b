// Reads Rich Text into a text document: fonts, sizes, bold, italic,
// underline, strike-out, colours, paragraph alignment and text in any code
// page or as \u characters. Malformed input never throws and never hangs;
// what cannot be understood is left out.
#pragma once
#include <QByteArray>
#include <vector>

class QTextDocument;

namespace kv {

// True when the bytes start a Rich Text document, that is with "{\rtf".
bool IsRichText(const QByteArray& bytes);

// Replaces the document's content with the Rich Text of bytes. With
// firstFormats, gives for each paragraph the index of the character format
// it starts with (an empty paragraph: its own character format), as the
// reader knows them from building it: a text of millions of paragraphs
// need not be looked through for them. Left empty when they are not known.
void ReadRichText(const QByteArray& bytes, QTextDocument& document, std::vector<int>* firstFormats = nullptr);

// Replaces the document's content with the bytes: Rich Text when they start
// with "{\rtf", otherwise plain text (UTF-8, or Windows-1252 when not valid
// UTF-8) in the document's default font. firstFormats as for ReadRichText.
void LoadDocumentBytes(const QByteArray& bytes, QTextDocument& document, std::vector<int>* firstFormats = nullptr);

}  // namespace kv
