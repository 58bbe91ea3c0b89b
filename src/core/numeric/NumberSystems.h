// Conversions between decimal, binary, octal and hexadecimal texts.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// The decimal text of a hexadecimal digit string ("0".."9", "A".."F"; small
// letters count as capitals, other characters as 0), accumulated in 32-bit
// signed arithmetic: more than 8 digits wrap around.
QString HexToDecimalText(const QString& Hex);

// The bits of |N| from the highest "1" on, "-" in front for N < 0; 32 zeros
// for 0.
QString IntToBinaryText(std::int32_t N);

// The sum of the characters' digit values times powers of 2 (or 8) by their
// distance from the last character, rounded. Any decimal digit is taken with
// its value; a character that is no digit throws ConvertError.
std::int32_t BinaryTextToInt(const QString& S);
std::int32_t OctalTextToInt(const QString& S);

// The octal digits of the integer in S; the empty text for values <= 0.
// Throws ConvertError when S is no integer.
QString DecimalToOctalText(const QString& S);

// The hexadecimal digits of the integer in S, at least one; a negative value
// is written as its 32-bit pattern. Throws ConvertError when S is no integer.
QString DecimalToHexText(const QString& S);

}  // namespace kv
