// Rules the written-arithmetic trainers share, without widgets: the three
// explanation lines, the digit a column expects, and the clean-up of a
// self-defined number when its edit is left.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// The computation line, the carry line and the write line under a scheme.
struct TrainerLines {
    QString Computation;
    QString Carry;
    QString Write;
    bool operator==(const TrainerLines&) const = default;
};

// The k-th character of Text counted from the right (k = 1: the units
// digit); a null character when the text is shorter.
QChar DigitFromRight(const QString& Text, int k);

// A self-defined number as its edit shows it after it is left: no blanks, an
// empty entry becomes DefaultText, leading zeros go, zeros only become "1".
QString NormalizeTrainerNumber(const QString& Text, const QString& DefaultText);

// The mask of an edit holding Digits digits: "9;1; ", "99;1; " and so on.
QString DigitCountMask(int Digits);

// Text with "0" in front up to Length characters.
QString PadWithZeros(const QString& Text, int Length);

}  // namespace kv
