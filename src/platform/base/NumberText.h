// Number texts of the program: conversions between numbers and texts in the
// program's number format (FormatSettings: decimal and thousands separator).
// Never use printf, strtod or QLocale for numbers that are shown or stored.
#pragma once
#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>
#include <vector>

namespace kv {

// How FloatToStrF writes a value.
enum TFloatFormat : std::uint8_t {
    ffGeneral,   // shortest text: plain digits, or mantissa and exponent (1E-7, 2.5E20)
    ffExponent,  // d.ddd...E+xx with Precision digits, the exponent with at least Digits digits
    ffFixed,     // Digits decimals; general notation when the integer digits exceed Precision
    ffNumber     // as ffFixed, with thousands separators
};

// A value rounded to a number of decimal digits: Value = 0.Digits * 10^Exponent.
// The digits are the exact binary value rounded once to what was asked, an
// exact decimal half away from zero (so 2.675, which an extended holds as
// 2.67499999..., gives 2.67 and 0.125 gives 0.13); trailing zeros are dropped.
// A zero has no digits and is not negative.
struct DecimalValue {
    bool Negative = false;
    bool Infinite = false;
    bool NaN = false;
    int Exponent = 0;
    int Count = 0;
    char Digits[20] = {};
    bool IsZero() const { return Count == 0 && !Infinite && !NaN; }
};

// Rounds Value to at most Precision significant digits (1..18) and at most
// Decimals digits after the decimal point, whichever keeps fewer.
DecimalValue RoundToDecimal(long double Value, int Precision, int Decimals);
// The extended nearest to the decimal (an infinity when it exceeds the range).
long double DecimalToValue(const DecimalValue& Decimal);
// RoundDecimal (DecimalRounding.h) gives the value of the rounded decimal
// without its digits.

QString FloatToStr(long double Value);  // ffGeneral with 15 significant digits
QString FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits);
// Format strings: "0.000", "#,##0.00", "0.00E+00", sections "pos;neg;zero",
// literals in quotes.
QString FormatFloat(const QString& Format, long double Value);
QString IntToStr(std::int64_t Value);

// Text to number with the program's decimal separator only: blanks at both
// ends, an optional sign, digits with at most one separator, an optional
// exponent. "1.5" is no number while the separator is ",".
bool TryStrToFloat(const QString& S, long double& Value);
long double StrToFloat(const QString& S);   // throws ConvertError
long double StrToFloatDef(const QString& S, long double Default);
// Integers: blanks before, an optional sign, decimal digits or "$"/"0x" and
// hexadecimal digits (which may fill all 32 bits).
bool TryStrToInt(const QString& S, std::int32_t& Value);
std::int32_t StrToInt(const QString& S);     // throws ConvertError
std::int32_t StrToIntDef(const QString& S, std::int32_t Default);

// Reads a number in the fixed syntax [sign] digits [sep digits] [E [sign] digits]
// with the given separator. Result: 0 read, 1 not a number, 2 beyond the
// extended range (a value too small to hold reads as 0).
int ReadNumber(const QChar* Text, qsizetype Length, QChar Separator, long double& Value);
// Whether ReadNumber reads Text as a number (0 or 2), checking its syntax only.
bool IsNumberText(const QChar* Text, qsizetype Length, QChar Separator);

// One argument of Format.
class FormatArg {
public:
    FormatArg(const QString& s) : value_(s) {}
    FormatArg(const char* s) : value_(QString::fromUtf8(s)) {}
    template <std::integral T>
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    FormatArg(T v) : value_(static_cast<long double>(v)) {}
    const std::variant<QString, std::int64_t, long double>& Value() const { return value_; }

private:
    std::variant<QString, std::int64_t, long double> value_;
};

// Formats with %s %d %u %x %e %f %g %n %m and %%, each with optional index
// ("%1:s"), "-" for left alignment, width and ".precision". Floats go through
// the number texts above (%f: 2 decimals by default, %e: 15 digits, %g:
// general, %n and %m: thousands separators and 2 decimals). A missing or
// unsuitable argument throws ConvertError.
QString Format(const QString& Fmt, std::initializer_list<FormatArg> Args);
QString Format(const QString& Fmt, const std::vector<FormatArg>& Args);

}  // namespace kv
