/*
 * Checks how the names of RTF control words, given without backslash or parameter, map to a kind
 * and, for special characters, to the character they stand for. One test runs a table of names
 * through LookUp, where near misses must come back as Unknown; the other checks which words
 * IsUnderlineWord accepts. Neither test needs a document or any state shared with the other.
 */
#include <gtest/gtest.h>

#include "platform/richtext/RtfKeywords.h"

namespace kv::rtf {
namespace {

// Control words found by first letter and length: the first and last names
// of the destination list, words sharing a letter and length, names with an
// upper-case letter, and words that only look like known ones.
TEST(RtfKeywords, LooksUpControlWords) {
    struct Case {
        const char* Name;
        Word Kind;
        // Stays zero for words that stand for no character, and the test compares it for them too,
        // so LookUp must not leave a stray character in such a result.
        char16_t Char = 0;
    };
    // Near misses stand beside the real names: "mmathpr" differs from "mmathPr" in case alone,
    // "fonttb" and "fonttbls" are one letter shorter and longer than "fonttbl", and "footerx" has
    // the length of "footerf".
    const Case cases[] = {
        {"aftncn", Word::SkippedDestination},
        {"xmlnstbl", Word::SkippedDestination},
        {"mmathPr", Word::SkippedDestination},
        {"mmathpr", Word::Unknown},
        {"footer", Word::SkippedDestination},
        {"footerf", Word::SkippedDestination},
        {"footerr", Word::SkippedDestination},
        {"footerx", Word::Unknown},
        {"fonttbl", Word::FontTable},
        {"fonttb", Word::Unknown},
        {"fonttbls", Word::Unknown},
        {"colortbl", Word::ColorTable},
        {"colorschememapping", Word::SkippedDestination},
        {"b", Word::Bold},
        {"B", Word::Unknown},
        {"f", Word::Font},
        {"fs", Word::FontSize},
        {"fcharset", Word::Charset},
        {"pc", Word::Pc},
        {"pca", Word::Pca},
        {"pn", Word::SkippedDestination},
        {"par", Word::ParagraphEnd},
        {"page", Word::ParagraphEnd},
        {"pard", Word::ParagraphDefaults},
        {"qc", Word::AlignCentre},
        {"red", Word::Red},
        {"blue", Word::Blue},
        {"u", Word::Unicode},
        {"uc", Word::UnicodeSkip},
        {"ulnone", Word::UnderlineNone},
        {"zwnj", Word::Special, 0x200C},
        {"tab", Word::Special, u'\t'},
        {"rdblquote", Word::Special, 0x201D},
        {"ldblquote", Word::Special, 0x201C},
        {"", Word::Unknown},
        {"0", Word::Unknown},
        {"abcdefghijklmnopqrstuvwxyzabcdef", Word::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The view ends at the terminating null, so the empty name arrives with length zero and
        // has no first letter to look at.
        const Keyword key = LookUp(QByteArrayView(c.Name));
        EXPECT_EQ(key.Kind, c.Kind);
        EXPECT_EQ(key.Char, c.Char);
    }
}

// "ulnone" starts like the others but ends underlining, which is why it must be refused here and
// has a kind of its own in LookUp.
TEST(RtfKeywords, UnderlineWords) {
    for (const char* word : {"ul", "uld", "ulwave", "uldb"}) EXPECT_TRUE(IsUnderlineWord(QByteArrayView(word))) << word;
    for (const char* word : {"ulnone", "ulc", "u", "lu", ""}) EXPECT_FALSE(IsUnderlineWord(QByteArrayView(word))) << word;
}

}  // namespace
}  // namespace kv::rtf
