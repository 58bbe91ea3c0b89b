// The three ciphers of the cryptography window: the Caesar shift on the
// letters A-Z, the Caesar shift on every character code and the Vigenere
// cipher with a code word. Texts are taken line by line; upper-casing turns
// only a-z into A-Z.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

enum class CipherMethod : std::uint8_t { CaesarLetters, CaesarAscii, Vigenere };

// The shift of code character `k` on the letters: its code - 65 after
// upper-casing, taken modulo 26 so that a letter outside A-Z (an accented
// letter, a blank inside a code word) still moves letters to letters and
// decrypting undoes it.
int LetterShift(QChar k);

QString CaesarLettersEncrypt(const QString& line, QChar code);
QString CaesarLettersDecrypt(const QString& line, QChar code);
// Character codes of one byte move by the shift modulo 256; a character
// beyond one byte stays as it is.
QString CaesarAsciiEncrypt(const QString& line, QChar code);
QString CaesarAsciiDecrypt(const QString& line, QChar code);
QString VigenereEncrypt(const QString& line, const QString& word);
QString VigenereDecrypt(const QString& line, const QString& word);

// Every line by the method; `code` is the trimmed, non-empty code text.
QStringList EncryptLines(const QStringList& lines, CipherMethod method, const QString& code);
QStringList DecryptLines(const QStringList& lines, CipherMethod method, const QString& code);

}  // namespace kv
