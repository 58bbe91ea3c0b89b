// The line scrambler of the shipped data lists, and the list files built on it.
// Each character is rotated inside a fixed alphabet by an amount taken from a
// key and the character's place; characters outside the alphabet pass through.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

inline constexpr int kScrambleAlphabetSize = 151;

// The place 0..150 of C in the alphabet, or -1.
int ScrambleCharIndex(QChar C);
// The character Shift places further on (or back), wrapping round the alphabet;
// a character outside it comes back unchanged.
QChar RotateCharForward(std::uint8_t Shift, QChar C);
QChar RotateCharBackward(std::uint8_t Shift, QChar C);

// Mode "v" scrambles, "e" unscrambles, any other mode gives the empty text. An
// empty Key takes the built-in default key.
QString ScrambleText(QChar Mode, const QString& Text, const QString& Key);
QString ScrambleWithKey(const QString& Text, const QString& Key);
QString UnscrambleWithKey(const QString& Text, const QString& Key);
// The same with entry KeyIndex (0..2) of the key table.
QString ScrambleLine(const QString& Text, std::uint8_t KeyIndex);
QString UnscrambleLine(const QString& Text, std::uint8_t KeyIndex);

// Clears List and adds every line unscrambled with key entry 1, after the
// decimal-comma rule of the list files; false when the file cannot be read
// or holds a line that is no scrambled item (FindDamagedListLine).
bool LoadScrambledListFile(const QString& FileName, QStringList& List);
// The same, showing "File <NAME> is missing or damaged !" first on failure.
bool LoadScrambledListFileChecked(const QString& FileName, QStringList& List);
// Clears List and collects the unscrambled lines of section Section: from its
// header "[<n>..." up to the header of section Section + 1. No decimal-comma
// rule. False only when the file cannot be read, or is refused as above.
bool LoadScrambledSection(const QString& FileName, QStringList& List, std::int32_t Section);
// The same work on lines already in memory: the lines of a scrambled file
// unscrambled (key entry 1), and the unscrambled lines of section Section.
QStringList UnscrambleListLines(const QStringList& Lines);
QStringList SectionOfLines(const QStringList& Unscrambled, std::int32_t Section);
// One scrambled line per item (key entry 1); errors are dropped.
void SaveScrambledListFile(const QString& FileName, const QStringList& List);
// The same, telling the user when the file cannot be written; false then.
bool SaveScrambledListFileChecked(const QString& FileName, const QStringList& List);

}  // namespace kv
