// Text helpers with 1-based positions, as the program's string code counts
// them, and case changes that touch ASCII letters only.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// Position of the first occurrence of Sub in S, counted from 1; 0 when Sub is
// empty or does not occur.
int Pos(const QString& Sub, const QString& S);
// Count characters of S from the 1-based Index on; an index before the start
// counts from the first character, one past the end gives the empty text.
QString Copy(const QString& S, int Index, int Count);
// Removes Count characters from the 1-based Index on; out-of-range indexes
// change nothing.
void Delete(QString& S, int Index, int Count);
// Inserts Source into S before the 1-based Index (clamped to the text).
void Insert(const QString& Source, QString& S, int Index);

// Remove control characters and blanks (everything up to U+0020) at the ends.
QString Trim(const QString& S);
QString TrimLeft(const QString& S);
QString TrimRight(const QString& S);

// Change only the letters a-z / A-Z; every other character stays as it is.
QString UpperCase(const QString& S);
QString LowerCase(const QString& S);
// Upper case of every letter that has a one-character upper case (keeps the
// length, so "ß" stays).
QString AnsiUpperCase(const QString& S);

// Index of the first entry equal to S without regard to case; -1 when absent.
int IndexOfText(const QStringList& List, const QString& S);

// A caption as a control shows it: a single "&" (the mark of an access key)
// dropped, "&&" shown as one "&".
QString ShownCaption(const QString& caption);

}  // namespace kv
