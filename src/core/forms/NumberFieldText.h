// The text rules of number fields: blanks, the decimal separator chosen by
// DecimalComma, column alignment, trailing zeros and a lenient conversion.
// Widget-free; the routines on edits, grids and list boxes use them.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// "," when DecimalComma is 1, "." otherwise.
QChar NumberSeparator();

// "" for a lone sign (blanks around it ignored); otherwise S without blanks.
QString StripBlanks(const QString& S);
QString RepeatBlank(std::uint16_t Count);
// A mask written with a decimal comma, for the current separator: with
// DecimalComma 0 its first comma becomes a point; a mask of blanks is "".
QString MaskForSeparator(const QString& Mask);
// Drops leading zeros (one zero before the separator stays); a negative zero
// becomes "0,000" ("0.000").
QString NormalizeNumberText(const QString& S);
// The number of a field text realigned in the field: the separator stays at
// its position, blanks in front, the fraction filled with zeros to the
// field's length. A text without separator is returned as it is.
QString AlignNumberText(const QString& T);
// With DecimalComma 1 the first comma becomes a point; otherwise S.
QString DecimalToPoint(const QString& S);
// With DecimalComma 1 the first point becomes a comma; otherwise S.
QString DecimalToLocale(const QString& S);
// "12,500" gives "12,5", "12,000" gives "12", "-0,000" gives "0"; texts
// without separator or with "E" stay.
QString TrimTrailingZeros(const QString& S);
// A result list line: the number right-aligned by its separator in a column
// of Width digits (two blanks per missing digit), zero fractions written with
// Decimals zeros. Throws ConvertError when the parts are not whole numbers.
QString AlignedNumberLine(const QString& Value, int Width, int Decimals);
// 0 for "" or a text that is no number; blanks are ignored, a comma or a
// point is the separator, one final separator is dropped.
double StrToFloatLenient(const QString& S);

}  // namespace kv
