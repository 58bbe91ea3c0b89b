/*
 * Completes a complex number from two typed values and sets out the text rows that explain its
 * conversion. ComplexFromInput fills r, phi in degrees, x and y whichever form was typed, so the
 * row builders can read any of them. ComplexFormatTexts then strings the builders together by
 * conversion and returns positioned texts without drawing them. Its width function must measure in
 * the font used for drawing, or the Greek letters miss their gaps.
 */
#include "topics/numbers/ComplexFormatsMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString F(long double v) { return FormatResultNumber(true, v); }

// The Greek letters stand in the blank runs the rows leave for them, found
// by the widths of the texts before them.
using Width = std::function<int(const QString&)>;

// Appends the rows of one block; "j" in the Greek face is phi.
struct Rows {
    std::vector<FigureText> texts;
    void Add(int x, int y, const QString& text) { texts.push_back({x, y, text}); }
    void Phi(int x, int y) { texts.push_back({x, y, QStringLiteral("j"), FigureFace::Greek}); }
};

// The prefixes measured here must match the row text below: the second one includes the three
// blanks left for the first phi. With y = 38 and close false the letters are at 38 and the rows at
// 40 and 60.
void Polar(Rows& rows, const ComplexNumber& z, int y, bool close, const Width& width) {
    const QString value = QStringLiteral("  = ") + F(z.r) + QStringLiteral("*(cos(") + F(z.phi) +
                          QStringLiteral("°)+jsin(") + F(z.phi) + QStringLiteral("°))");
    rows.Phi(20 + width(QStringLiteral("z = r*(cos ")), y);
    rows.Phi(20 + width(QStringLiteral("z = r*(cos   + jsin ")), y);
    // The cartesian-polar conversion writes its rows two pixels higher.
    const int row = close ? y : y + 2;
    rows.Add(20, row, QStringLiteral("z = r*(cos   + jsin   )"));
    rows.Add(20, row + 20, value);
}

// Exponents are separate texts set 5 pixels higher: for y = 38 the rows are at 38 and 58, their
// exponents at 33 and 53. In the second row the number starts at 40, and the remaining 22 pixels
// of the 62 are a fixed allowance for "*e".
void Exponential(Rows& rows, const ComplexNumber& z, int y, const Width& width) {
    rows.Add(20, y, QStringLiteral("z = r*e"));
    const int exponent = 20 + width(QStringLiteral("z = r*e"));
    rows.Add(exponent, y - 5, QStringLiteral("j"));
    rows.Phi(exponent + width(QStringLiteral("j")), y - 5);
    rows.Add(20, y + 20, QStringLiteral("z = "));
    rows.Add(40, y + 20, F(z.r) + QStringLiteral("*e"));
    rows.Add(width(F(z.r)) + 62, y + 15, QStringLiteral("j ") + F(z.phi) + QStringLiteral("°"));
}

// Only the plus sign is added by hand, since a negative number brings its own minus: 3 and -4 give
// "3-4j".
void CartesianInput(Rows& rows, const ComplexNumber& z) {
    rows.Add(20, 38, QStringLiteral("z = x + jy"));
    rows.Add(20, 58, QStringLiteral("z = ") + F(z.x) + (z.y < 0 ? QString() : QStringLiteral("+")) + F(z.y) +
                         QStringLiteral("j"));
}

// One measured position serves both phi letters, although only the cosine row is measured. The
// block reaches down to y + 80, which the caller must leave free.
void CartesianCalculation(Rows& rows, const ComplexNumber& z, int y, const Width& width) {
    rows.Add(20, y, QStringLiteral("Calculation:"));
    const int phi = 20 + width(QStringLiteral("x = r*cos "));
    rows.Phi(phi, y + 18);
    rows.Add(20, y + 20, QStringLiteral("x = r*cos  "));
    rows.Add(20, y + 40, QStringLiteral("  = ") + F(z.r) + QStringLiteral("*cos(") + F(z.phi) + QStringLiteral("°) = ") +
                             F(z.x));
    rows.Phi(phi, y + 58);
    rows.Add(20, y + 60, QStringLiteral("y = r*sin  "));
    rows.Add(20, y + 80, QStringLiteral("  = ") + F(z.r) + QStringLiteral("*sin(") + F(z.phi) + QStringLiteral("°) = ") +
                             F(z.y));
}

void CartesianResult(Rows& rows, const ComplexNumber& z, int y, const QString& heading) {
    rows.Add(20, y, heading);
    rows.Add(20, y + 20, QStringLiteral("z = x +jy"));
    // An imaginary part that reads 0 in three decimals is left out.
    QString imaginary;
    // The absolute value is tested so that a tiny negative part can't read as "-0.000", and both
    // decimal marks are allowed for. With r = 5 and phi = 180 the computed sine is not exactly 0,
    // but the part is dropped and only the real part is shown.
    const QString shown = FixedText(std::fabs(z.y), 12, 3);
    if (z.y != 0 && shown != QStringLiteral("0,000") && shown != QStringLiteral("0.000"))
        imaginary = (z.y < 0 ? QString() : QStringLiteral("+")) + F(z.y) + QStringLiteral("j");
    rows.Add(20, y + 40, QStringLiteral("  = ") + F(z.x) + imaginary);
}

// The root signs are separate texts placed in blanks of the rows, at fixed positions.
void ModulusArgument(Rows& rows, const ComplexNumber& z) {
    rows.Add(20, 98, QStringLiteral("Calculation:"));
    rows.Add(70, 118, QStringLiteral("√"));
    rows.Add(20, 118, QStringLiteral("r = |z| =   x^2 +y^2"));
    rows.Add(70, 138, QStringLiteral("√"));
    rows.Add(60, 138, QStringLiteral("="));
    rows.Add(80, 138, F(z.x * z.x) + QStringLiteral("+") + F(z.y * z.y) + QStringLiteral(" = ") + F(z.r));
    rows.Phi(20, 158);
    rows.Add(35, 158, QStringLiteral("= arctan(y/x)"));
    // For x = 0 the quotient y/x doesn't exist, so only the angle is written. Otherwise the value
    // shown is z.phi with its quadrant already settled: x = -3 and y = 4 give about 126.87.
    rows.Add(35, 178, z.x != 0 ? QStringLiteral("= arctan(") + F(z.y) + QStringLiteral("/") + F(z.x) +
                                     QStringLiteral(") =") + F(z.phi) + QStringLiteral(" °")
                               : QStringLiteral("= ") + F(z.phi) + QStringLiteral(" °"));
}

void ModulusAngle(Rows& rows, const ComplexNumber& z) {
    rows.Phi(20, 138);
    rows.Add(20, 120, QStringLiteral("r = ") + F(z.r));
    rows.Add(30, 140, QStringLiteral(" = ") + F(z.phi));
}

}  // namespace

// Decides how both typed values are read: as x and y, or as r and phi. The figure uses it as well.
bool TakesCartesian(ComplexConversion c) {
    return c == ComplexConversion::CartesianToPolar || c == ComplexConversion::CartesianToExponential;
}

ComplexNumber ComplexFromInput(ComplexConversion c, long double first, long double second) {
    ComplexNumber z;
    if (TakesCartesian(c)) {
        z.r = std::sqrt(first * first + second * second);
        if (first != 0) {
            const long double a = std::atan(second / first);
            // atan gives only -90 to 90 degrees, so the quadrant is added: (3, 4) stays 53.13,
            // (-3, -4) becomes 53.13 + 180 = 233.13, and (3, -4) becomes -53.13 + 360 = 306.87.
            // For the origin neither branch runs, and phi keeps the initial value of
            // ComplexNumber.
            const long double shift = first > 0 ? (second >= 0 ? 0 : 2 * kPi) : kPi;
            z.phi = (a + shift) * 180 / kPi;
        } else if (second != 0) {
            // On the imaginary axis the number points straight up or down.
            z.phi = second > 0 ? 90 : 270;
        }
        z.x = first;
        z.y = second;
        return z;
    }
    // r and phi are kept as typed, without bringing the angle into one turn, so the rows repeat
    // the user's own numbers. For 5 and 145 degrees x is about -4.096 and y about 2.868.
    z.r = first;
    z.phi = second;
    z.x = z.r * std::cos(z.phi * kPi / 180);
    z.y = z.r * std::sin(z.phi * kPi / 180);
    return z;
}

std::vector<FigureText> ComplexFormatTexts(ComplexConversion c, const ComplexNumber& z,
                                           const std::function<int(const QString&)>& width) {
    Rows rows;
    // The y values are chosen to fit the height of each block: Polar at 38 ends with its row at
    // 60, and the calculation starts at 100. A builder that gets another row needs the later
    // positions moved as well.
    switch (c) {
        case ComplexConversion::PolarToCartesian:
            rows.Add(20, 20, QStringLiteral("Pos.: Polar form"));
            Polar(rows, z, 38, false, width);
            CartesianCalculation(rows, z, 100, width);
            CartesianResult(rows, z, 230, QStringLiteral("Result cart. Form:"));
            break;
        case ComplexConversion::ExponentialToCartesian:
            rows.Add(20, 20, QStringLiteral("Pos.: Exponential form"));
            Exponential(rows, z, 38, width);
            rows.Add(20, 98, QStringLiteral("Changing into polar form"));
            Polar(rows, z, 118, false, width);
            CartesianCalculation(rows, z, 230, width);
            CartesianResult(rows, z, 360, QStringLiteral("Result cartes. form:"));
            break;
        case ComplexConversion::CartesianToPolar:
            rows.Add(20, 20, QStringLiteral("Pos.: Cartes. form"));
            CartesianInput(rows, z);
            // CartesianInput and ModulusArgument have their positions built in, down to 178, so
            // only the result block from 238 on is placed here.
            ModulusArgument(rows, z);
            rows.Add(20, 238, QStringLiteral("Result polar form"));
            Polar(rows, z, 258, true, width);
            break;
        case ComplexConversion::ExponentialToPolar:
            rows.Add(20, 20, QStringLiteral("Pos.: Exponential form"));
            Exponential(rows, z, 38, width);
            rows.Add(20, 98, QStringLiteral("Changing into polar form"));
            // ModulusAngle also has fixed rows, at 120 and 140, which fit between the heading and
            // the result in both conversions that use it.
            ModulusAngle(rows, z);
            rows.Add(20, 238, QStringLiteral("Result polar form"));
            Polar(rows, z, 258, false, width);
            break;
        case ComplexConversion::PolarToExponential:
            rows.Add(20, 20, QStringLiteral("Pos.: Polar form"));
            Polar(rows, z, 38, false, width);
            rows.Add(20, 100, QStringLiteral("Changing into exponential form:"));
            ModulusAngle(rows, z);
            rows.Add(20, 240, QStringLiteral("Result exponential form:"));
            Exponential(rows, z, 258, width);
            break;
        case ComplexConversion::CartesianToExponential:
            rows.Add(20, 20, QStringLiteral("Pos.: Cartes. form"));
            CartesianInput(rows, z);
            ModulusArgument(rows, z);
            rows.Add(20, 238, QStringLiteral("Result exponential form :"));
            Exponential(rows, z, 258, width);
            break;
    }
    return rows.texts;
}

}  // namespace kv
