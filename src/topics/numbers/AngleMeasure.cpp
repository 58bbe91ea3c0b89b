// Degree and radian measure: conversions, edit texts, the degree-minute-second
// text, the slider position and the unit-circle picture.
#include "topics/numbers/AngleMeasure.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

QPoint RadiusEnd(int position) {
    const long double alpha = position * kAnglePi / 180.0L;
    return {static_cast<int>(Round(100.0L + 100.0L * std::cos(alpha))),
            static_cast<int>(Round(100.0L - 100.0L * std::sin(alpha)))};
}

}  // namespace

long double DegreesToRadians(long double degrees) { return degrees * kAnglePi / 180.0L; }

long double RadiansToDegrees(long double radians) { return radians * 180.0L / kAnglePi; }

QString FourDecimalText(long double value) {
    const QChar sep = NumberSeparator();
    // Rounded once to four decimals (an exact decimal half away from zero); a
    // value that rounds to zero is written without a sign.
    if (RoundToDecimal(value, 18, 4).IsZero()) return QStringLiteral("0") + sep + QStringLiteral("0000");
    return FloatToStrF(value, ffFixed, 18, 4);
}

QString DegreeMinuteSecondText(const QString& degreeText, QChar sep) {
    const qsizetype p = degreeText.indexOf(sep);
    const QString degrees = Trim(p >= 0 ? degreeText.left(p) : degreeText);
    // The decimals as a whole number of units of 10^-k degrees, at most nine
    // of them: minutes and seconds are cut exactly, free of binary rounding.
    std::int64_t units = 0, scale = 1;
    if (p >= 0) {
        for (const QChar c : degreeText.mid(p + 1)) {
            if (!c.isDigit() || scale >= 1000000000) continue;
            units = units * 10 + c.digitValue();
            scale *= 10;
        }
    }
    const std::int64_t seconds = units * 3600;   // in units of 1/scale second
    const std::int64_t minutes = seconds / (60 * scale);
    const std::int64_t rest = (seconds % (60 * scale)) / scale;
    return degrees + QChar(0x00B0) + IntToStr(minutes) + QChar(0x00B4) + IntToStr(rest) + QChar(0x00B4) +
           QChar(0x00B4);
}

QString ZeroAngleText() { return QStringLiteral("0") + QChar(0x00B0) + QStringLiteral("0`0``"); }

int AngleSliderPosition(long double degrees) {
    const long double a = static_cast<long double>(Round(degrees));
    // Its place in the turn, 0..359: a negative angle counts from the full turn.
    long double place = std::fmod(a, 360.0L);
    if (place < 0) place += 360;
    return static_cast<int>(std::clamp<std::int64_t>(Round(place), 0, 359));
}

QString SliderDegreeText(int position) {
    const long double alpha = position * kAnglePi / 180.0L;
    return FloatToStrF(alpha * 180.0L / kAnglePi, ffFixed, 10, 0) + QChar(0x00B0);
}

QString SliderRadianText(int position) { return FloatToStrF(position * kAnglePi / 180.0L, ffFixed, 10, 5); }

void PaintEmptyUnitCircle(QImage& picture) {
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(QRgb(kUnitCircleFace)));
    p.drawRect(0, 0, kUnitCircleSize - 1, kUnitCircleSize - 1);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(100, 100), 100, 100);
}

void PaintUnitCircle(QImage& picture, int position, QPoint& lastEnd) {
    const QColor face{QRgb(kUnitCircleFace)};
    const QPoint centre(100, 100);
    picture.fill(face);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(centre, QPoint(200, 100));
    p.setPen(QPen(face, 1));
    p.drawLine(centre, lastEnd);
    const QPoint end = RadiusEnd(position);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(centre, end);
    lastEnd = end;
    p.setPen(QPen(face, 1));
    p.setBrush(face);
    p.drawEllipse(centre, 70, 70);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 100, 100);
    p.setBrush(Qt::red);
    if (position >= 360) {
        p.drawEllipse(centre, 70, 70);
        p.drawLine(centre, end);
    } else if (position > 0) {
        p.drawPie(QRect(30, 30, 140, 140), 0, position * 16);
    }
}

}  // namespace kv
