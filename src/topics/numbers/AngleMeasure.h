// The computations of the window "Degree measure - Radian measure": the two
// conversions, the text an angle edit shows, the degree-minute-second text,
// the slider position of an angle and the unit-circle picture.
#pragma once
#include <QImage>
#include <QPoint>
#include <QString>

namespace kv {

inline constexpr long double kAnglePi = 3.14159265358979323846L;

// The largest magnitude an angle edit holds: six digits before the separator.
inline constexpr long double kAngleEditLimit = 1000000.0L;

long double DegreesToRadians(long double degrees);
long double RadiansToDegrees(long double radians);

// The text an angle edit receives for `value`: the value rounded to four
// decimals, as many as the edit's mask keeps, written with all four; a value
// that rounds to zero is "0" and four zeros, without a sign.
QString FourDecimalText(long double value);

// The degree-minute-second text of a degree edit's text (blanks and the
// separator `sep` included): the whole degrees with their sign, the minutes
// and the seconds of the decimals cut to whole numbers, "45°30´45´´".
QString DegreeMinuteSecondText(const QString& degreeText, QChar sep);

// The text of a zero angle: "0°0`0``".
QString ZeroAngleText();

// The slider position of an angle in degrees: the angle rounded (halves to
// the even neighbour), its place in the turn in whole degrees, 0..359; a
// negative angle lies as far below the full turn (-90 at 270).
int AngleSliderPosition(long double degrees);

// The captions of the formula labels at a slider position: "45°" and "0.78540".
QString SliderDegreeText(int position);
QString SliderRadianText(int position);

inline constexpr unsigned kUnitCircleFace = 0xDEDFDEu;   // the picture's background
inline constexpr int kUnitCircleSize = 200;

// Draws the unit circle with the radius and the red sector of `position`
// degrees into `picture` (200 x 200); `lastEnd` is the end of the radius
// drawn before and becomes the end of the new one.
void PaintUnitCircle(QImage& picture, int position, QPoint& lastEnd);
// The empty circle: face, frame and circle.
void PaintEmptyUnitCircle(QImage& picture);

}  // namespace kv
