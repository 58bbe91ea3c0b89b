// Conversion of one whole number between decimal, hexadecimal, binary,
// octal and Roman notation.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

// Roman numerals: the value written with M, CM, D, CD, C, XC, L, XL, X, IX,
// V, IV, I (0 gives the empty text); and the value of a text, each pair of
// the reading table counted as often as its letters occur, so that the order
// of the symbols does not matter and other characters are ignored.
QString IntToRomanText(std::int32_t n);
std::int32_t RomanTextToInt(QString s);

// The fields in the order of the window's radio buttons.
enum class NumberType : std::uint8_t { Decimal, Hexadecimal, Binary, Octal, Roman };
inline constexpr int kNumberTypeCount = 5;

// The conversion from the source field: the five field texts after it, and
// the message 114 argument when the source held a digit its notation does not have.
struct NumberTypeConversion {
    std::array<QString, kNumberTypeCount> Fields;
    QString InvalidDigitsOf;   // "hexadecimal number", "binary number", "octal number"; empty: none
};

// `fields` are the trimmed texts of the five fields before the conversion.
NumberTypeConversion ConvertNumberType(NumberType source, const std::array<QString, kNumberTypeCount>& fields);

}  // namespace kv
