// The ciphers of the cryptography window: the examples' sentences, the edge
// cases of each method, and round trips for every method and code.
#include <gtest/gtest.h>

#include "topics/numbers/Cryptography.h"

// Checks three ciphers, one shifting letters, one shifting character codes and one shifting
// letters by a repeated code word, without any window. Known sentences are encrypted line by line
// and compared with fixed results, and further tests send texts through encryption and back with
// many codes. The shift that a code letter stands for is checked on its own at the end. This
// printing helper makes failed comparisons show strings as readable text.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

TEST(Cryptography, EncryptsByEachMethod) {
    // Expected texts worked out apart from this code (a script of the three rules).
    const struct {
        CipherMethod method;
        const char16_t* code;
        const char16_t* plain;
        const char16_t* encrypted;
    } cases[] = {
        {CipherMethod::CaesarLetters, u"D", u"THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE",
         u"WKLV WHAW ZDV HQFUBSWHG ZLWK FDHVDU-FRGH"},
        {CipherMethod::CaesarAscii, u"K", u"THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE IN ASCII FORM",
         u"^RS]*^Ob^*aK]*OXM\\cZ^ON*aS^R*MKO]K\\7MYNO*SX*K]MSS*PY\\W"},
        {CipherMethod::Vigenere, u"QUAFT", u"THIS TEXT WAS ENCRYPTED WITH VIGENERE-CODE",
         u"JBIX MURT BTI YNHKOJTJW MCTM OYAESXHY-CTWU"},
        {CipherMethod::Vigenere, u"lemon", u"Attack at dawn", u"LXFOPV EF RNHR"},
        // shift 0 only upper-cases; shift 25 moves every letter one place back
        {CipherMethod::CaesarLetters, u"A", u"Hello, World 42! \u00E9", u"HELLO, WORLD 42! \u00E9"},
        {CipherMethod::CaesarLetters, u"Z", u"abc", u"ZAB"},
        {CipherMethod::CaesarLetters, u"z", u"abc", u"ZAB"},
        // blanks do not move the code word on
        {CipherMethod::Vigenere, u"AB", u"A A A", u"A B A"},
        {CipherMethod::CaesarAscii, u"B", u"Z", u"["},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf16(c.code);
        SCOPED_TRACE(QString::fromUtf16(c.plain).toStdString());
        EXPECT_EQ(EncryptLines({QString::fromUtf16(c.plain)}, c.method, code),
                  QStringList{QString::fromUtf16(c.encrypted)});
    }
}

// Character codes are taken modulo 256: 255 + 1 becomes 0, and 0 - 1 becomes 255.
TEST(Cryptography, AsciiCodesWrapAtOneByte) {
    EXPECT_EQ(CaesarAsciiEncrypt(QString(QChar(0xFF)), u'B'), QString(QChar(0)));
    EXPECT_EQ(CaesarAsciiDecrypt(QString(QChar(0)), u'B'), QString(QChar(0xFF)));
}

TEST(Cryptography, DecryptionUndoesEncryption) {
    EXPECT_EQ(CaesarLettersDecrypt(QStringLiteral("ZAB"), u'Z'), QStringLiteral("ABC"));
    EXPECT_EQ(CaesarAsciiDecrypt(QStringLiteral("["), u'B'), QStringLiteral("Z"));
    // The case of the code letter makes no difference: b shifts by 1 just as B does.
    EXPECT_EQ(CaesarAsciiDecrypt(QStringLiteral("["), u'b'), QStringLiteral("Z"));
    // each line starts again with the word's first letter
    EXPECT_EQ(EncryptLines({"A A A", "A A"}, CipherMethod::Vigenere, QStringLiteral("AB")),
              (QStringList{"A B A", "A B"}));
    // The letters are upper case from the start, because the letter methods raise lower case and
    // decryption could not restore it. An empty line is included and has to survive as a line.
    const QStringList plain = {QStringLiteral("THE QUICK BROWN FOX, 1234567890!"), QString(),
                               QStringLiteral("JUMPS OVER THE LAZY DOG \u00C4\u00D6\u00DC ~{|}")};
    // Codes outside A to Z and a word with a blank are allowed too; they still produce a shift.
    const QString codes[] = {QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("Z"),
                             QStringLiteral("q"), QString(QChar(0x00E9)), QStringLiteral("KEY WORD")};
    for (CipherMethod method : {CipherMethod::CaesarLetters, CipherMethod::CaesarAscii, CipherMethod::Vigenere}) {
        for (const QString& code : codes) {
            SCOPED_TRACE(code.toStdString());
            const QStringList encrypted = EncryptLines(plain, method, code);
            EXPECT_EQ(DecryptLines(encrypted, method, code), plain) << int(method);
            // The character method is left out here, since it moves blanks, digits and signs as
            // well.
            if (method != CipherMethod::CaesarAscii) {
                // letters stay letters, everything else stays where it was
                for (qsizetype l = 0; l < plain.size(); ++l)
                    for (qsizetype i = 0; i < plain[l].size(); ++i) {
                        const QChar p = plain[l][i], e = encrypted[l][i];
                        if (p >= u'A' && p <= u'Z') {
                            EXPECT_TRUE(e >= u'A' && e <= u'Z');
                        } else {
                            EXPECT_EQ(e, p);
                        }
                    }
            }
        }
    }
}

TEST(Cryptography, ShiftsOfCodeLetters) {
    // The shift is the distance from A modulo 26, made non-negative. A blank is 32 - 65 = -33, and
    // adding 52 gives 19. The letter 0x00E9 is 233 - 65 = 168, which leaves 12, so it is not
    // raised to upper case first.
    const struct {
        char16_t letter;
        int shift;
    } cases[] = {{u'A', 0}, {u'a', 0}, {u'Z', 25}, {u'z', 25}, {u'Q', 16}, {u' ', 19}, {0x00E9, 12}};
    for (const auto& c : cases) EXPECT_EQ(LetterShift(QChar(c.letter)), c.shift) << int(c.letter);
}

}  // namespace
}  // namespace kv
