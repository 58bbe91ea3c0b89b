// The ciphers of the cryptography window.
#include "topics/numbers/Cryptography.h"

#include "platform/base/Strings.h"

namespace kv {

namespace {

bool IsCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

// A capital moved `shift` places on, or back with a negative shift, wrapping
// around the alphabet.
QChar MoveLetter(QChar c, int shift) {
    // The remainder of a negative number is negative in C++, so 26 is added and the remainder
    // taken again. B moved by -3 gives 1 - 3 = -2, then 24, which is Y.
    const int moved = ((c.unicode() - u'A' + shift) % 26 + 26) % 26;
    return QChar(char16_t(u'A' + moved));
}

QChar UpperChar(QChar c) { return c >= u'a' && c <= u'z' ? QChar(char16_t(c.unicode() - 32)) : c; }

// Unlike LetterShift, this keeps the full byte range: K gives 10, and a blank gives 32 - 65 = -33,
// which becomes 223.
int AsciiShift(QChar k) { return ((UpperChar(k).unicode() - 65) % 256 + 256) % 256; }

// The shift lies between -255 and 255, so adding 256 keeps the sum from going negative before the
// remainder. With shift 10 a blank, code 32, becomes 42, an asterisk.
QString MoveBytes(const QString& text, int shift) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 256) c = QChar(char16_t((c.unicode() + shift + 256) % 256));
    return out;
}

// Direction is 1 to encrypt and -1 to decrypt. The key place advances only on a letter A-Z, so
// blanks and digits use up no key letter and both directions stay in step. An empty word returns
// the upper-cased line and avoids a remainder by zero.
QString Vigenere(const QString& line, const QString& word, int direction) {
    QString out = UpperCase(line);
    const QString key = UpperCase(word);
    if (key.isEmpty()) return out;
    qsizetype j = 0;
    for (QChar& c : out) {
        if (!IsCapital(c)) continue;
        c = MoveLetter(c, direction * LetterShift(key.at(j)));
        j = (j + 1) % key.size();
    }
    return out;
}

}  // namespace

// The digit 1 as code gives 49 - 65 = -16, which becomes a shift of 10.
int LetterShift(QChar k) { return ((UpperChar(k).unicode() - 65) % 26 + 26) % 26; }

QString CaesarLettersEncrypt(const QString& line, QChar code) {
    QString out = UpperCase(line);
    const int shift = LetterShift(code);
    for (QChar& c : out)
        if (IsCapital(c)) c = MoveLetter(c, shift);
    return out;
}

QString CaesarLettersDecrypt(const QString& line, QChar code) {
    QString out = UpperCase(line);
    const int shift = LetterShift(code);
    for (QChar& c : out)
        if (IsCapital(c)) c = MoveLetter(c, -shift);
    return out;
}

QString CaesarAsciiEncrypt(const QString& line, QChar code) { return MoveBytes(UpperCase(line), AsciiShift(code)); }

// The encrypted line is taken as it is: upper-casing it would change codes
// that the encryption produced.
QString CaesarAsciiDecrypt(const QString& line, QChar code) { return MoveBytes(line, -AsciiShift(code)); }

QString VigenereEncrypt(const QString& line, const QString& word) { return Vigenere(line, word, 1); }
QString VigenereDecrypt(const QString& line, const QString& word) { return Vigenere(line, word, -1); }

// Gives one output line for each input line, in the same order. Both Caesar methods use only the
// first character of the code, so the code must not be empty.
QStringList EncryptLines(const QStringList& lines, CipherMethod method, const QString& code) {
    QStringList out;
    for (const QString& line : lines) {
        switch (method) {
        case CipherMethod::CaesarLetters: out << CaesarLettersEncrypt(line, code.at(0)); break;
        case CipherMethod::CaesarAscii: out << CaesarAsciiEncrypt(line, code.at(0)); break;
        case CipherMethod::Vigenere: out << VigenereEncrypt(line, code); break;
        }
    }
    return out;
}

QStringList DecryptLines(const QStringList& lines, CipherMethod method, const QString& code) {
    QStringList out;
    for (const QString& line : lines) {
        switch (method) {
        case CipherMethod::CaesarLetters: out << CaesarLettersDecrypt(line, code.at(0)); break;
        case CipherMethod::CaesarAscii: out << CaesarAsciiDecrypt(line, code.at(0)); break;
        case CipherMethod::Vigenere: out << VigenereDecrypt(line, code); break;
        }
    }
    return out;
}

}  // namespace kv
