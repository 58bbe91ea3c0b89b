// The control words of Rich Text that the reader knows by name: destinations
// without document text, words that stand for one character, and the tests
// on words and characters the reader makes.
#pragma once
#include <QByteArrayView>
#include <QChar>
#include <string_view>

namespace kv::rtf {

// True when the control word is the name.
bool Is(QByteArrayView word, std::string_view name);
// A destination whose content is no document text (font table and colour
// table excepted: the reader reads them).
bool IsSkippedDestination(QByteArrayView word);
// The character a control word such as \emdash or \tab stands for; 0 for none.
char16_t SpecialChar(QByteArrayView word);
// Any underline kind (\ul, \uld, \ulwave, ...); \ulnone ends underline and
// \ulc only colours it.
bool IsUnderlineWord(QByteArrayView word);
// The colour component a word of the colour table sets: 0 red, 1 green, 2 blue, -1 none.
int ColorComponent(QByteArrayView word);
// False for characters the document would take for structure (paragraph and
// frame marks, embedded objects) and for control characters other than tab.
bool IsTextChar(QChar c);

}  // namespace kv::rtf
