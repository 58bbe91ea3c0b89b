// The control words of Rich Text that the reader knows by name: destinations
// without document text, words that stand for one character, the words of
// formats, paragraphs and tables, and the tests on words and characters the
// reader makes.
#pragma once
#include <QByteArrayView>
#include <QChar>
#include <cstdint>

namespace kv::rtf {

enum class Word : std::uint8_t {
    Unknown,
    SkippedDestination,   // a destination whose content is no document text
    FontTable,
    ColorTable,
    Binary,               // \bin: binary data follows
    Unicode,              // \u
    UnicodeSkip,          // \uc
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    DefaultFont,          // \deff
    Plain,
    Bold,
    Italic,
    Strike,
    UnderlineNone,
    Font,                 // \f
    FontSize,             // \fs
    Color,                // \cf
    ParagraphDefaults,    // \pard
    AlignLeft,
    AlignRight,
    AlignCentre,
    AlignJustify,
    ParagraphEnd,         // \par, \sect, \page, \row
    Charset,              // \fcharset
    CodePage,             // \cpg
    Red,
    Green,
    Blue,
    Special,              // stands for the character Char, such as \emdash or \tab
};

struct Keyword {
    Word Kind = Word::Unknown;
    char16_t Char = 0;
};

// What the control word is; Unknown for a word the reader does not know.
Keyword LookUp(QByteArrayView word);
// Any underline kind (\ul, \uld, \ulwave, ...); \ulnone ends underline and
// \ulc only colours it.
bool IsUnderlineWord(QByteArrayView word);
// False for characters the document would take for structure (paragraph and
// frame marks, embedded objects) and for control characters other than tab.
bool IsTextChar(QChar c);

}  // namespace kv::rtf
