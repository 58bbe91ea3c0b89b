// Degree and radian measure: the edit texts, the degree-minute-second text,
// the slider position and the unit-circle picture. Expected values computed
// with exact decimals (conversion cut to four decimals, minutes and seconds
// of the decimals cut to whole numbers).
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "support/TestHooks.h"
#include "topics/numbers/AngleMeasure.h"

namespace kv {
namespace {

QString Dms(const char* degrees, const char* minutes, const char* seconds) {
    return QString::fromLatin1(degrees) + QChar(0x00B0) + QString::fromLatin1(minutes) + QChar(0x00B4) +
           QString::fromLatin1(seconds) + QChar(0x00B4) + QChar(0x00B4);
}

TEST(AngleMeasure, ConversionsRoundToFourDecimals) {
    test::ScopedDecimalSeparator point(u'.');
    const struct {
        long double degrees;
        const char* radians;
    } toRadians[] = {
        // pi = 3.14159..., pi/2 = 1.57079..., 2 pi - 1.7E-6 = 6.28318...
        {180, "3.1416"}, {45.5L, "0.7941"}, {45.5125L, "0.7943"}, {-90, "-1.5708"},
        {123.4567L, "2.1547"}, {359.9999L, "6.2832"},
        // 1.7E-6 has an exponent in its general text: it rounds to zero, never "1.7453"
        {0.0001L, "0.0000"}, {-0.0001L, "0.0000"},
    };
    for (const auto& c : toRadians) {
        SCOPED_TRACE(c.radians);
        EXPECT_EQ(FourDecimalText(DegreesToRadians(c.degrees)), QString::fromLatin1(c.radians));
    }
    const struct {
        long double radians;
        const char* degrees;
    } toDegrees[] = {{1, "57.2958"}, {2.5L, "143.2394"}, {-0.5L, "-28.6479"}, {0.25L, "14.3239"}};
    for (const auto& c : toDegrees) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(FourDecimalText(RadiansToDegrees(c.radians)), QString::fromLatin1(c.degrees));
    }
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(FourDecimalText(DegreesToRadians(180)), QStringLiteral("3,1416"));
}

TEST(AngleMeasure, DegreeMinuteSecondText) {
    const struct {
        const char* text;
        QChar sep;
        QString expected;
    } cases[] = {
        {"    180.0000", u'.', Dms("180", "0", "0")},
        {"     45.5000", u'.', Dms("45", "30", "0")},
        {"     45.5125", u'.', Dms("45", "30", "45")},
        {"     57.2957", u'.', Dms("57", "17", "44")},
        {"    -90.0000", u'.', Dms("-90", "0", "0")},
        {"    123.4567", u'.', Dms("123", "27", "24")},
        {"    359.9999", u'.', Dms("359", "59", "59")},
        {"    143.2394", u'.', Dms("143", "14", "21")},
        // 38.868 minutes: 52.08 seconds, not the 51 of the minutes' first two decimals
        {"    -28.6478", u'.', Dms("-28", "38", "52")},
        {"      0.0001", u'.', Dms("0", "0", "0")},
        {"45     .5   ", u'.', Dms("45", "30", "0")},   // as the mask holds a value before it is aligned
        {"     45,5125", u',', Dms("45", "30", "45")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DegreeMinuteSecondText(QString::fromLatin1(c.text), c.sep), c.expected);
    }
    EXPECT_EQ(ZeroAngleText(), QString(QChar(48)) + QChar(176) + QChar(48) + QChar(96) + QChar(48) + QChar(96) + QChar(96));
}

TEST(AngleMeasure, SliderPositionAndFormulaTexts) {
    const struct {
        long double degrees;
        int position;
    } cases[] = {{405, 45}, {720, 0}, {-90, 270}, {-1, 359}, {-450, 270}, {-360, 0}, {359.6L, 0},
                 {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {180, 180}, {360, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.degrees));
        EXPECT_EQ(AngleSliderPosition(c.degrees), c.position);
    }
    test::ScopedDecimalSeparator point(u'.');
    EXPECT_EQ(SliderDegreeText(45), QStringLiteral("45") + QChar(0x00B0));
    EXPECT_EQ(SliderRadianText(45), QStringLiteral("0.78540"));
    EXPECT_EQ(SliderRadianText(360), QStringLiteral("6.28319"));
    EXPECT_EQ(SliderRadianText(0), QStringLiteral("0.00000"));
}

// Probes the picture at `radius` from the centre in the direction `degrees`;
// black wins in the 3 x 3 pixels around that point, so that a line of one
// pixel is found whichever way its raster falls.
QRgb At(const QImage& picture, double degrees, double radius) {
    const double a = degrees * 3.14159265358979323846 / 180;
    const int x = static_cast<int>(std::lround(100 + radius * std::cos(a)));
    const int y = static_cast<int>(std::lround(100 - radius * std::sin(a)));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((picture.pixel(x + dx, y + dy) & 0xFFFFFF) == 0) return 0;
    return picture.pixel(x, y) & 0xFFFFFF;
}

TEST(AngleMeasure, UnitCirclePicture) {
    constexpr QRgb red = 0xFF0000, face = kUnitCircleFace, black = 0x000000;
    QImage picture(kUnitCircleSize, kUnitCircleSize, QImage::Format_RGB32);
    QPoint last(0, 0);
    PaintUnitCircle(picture, 45, last);
    EXPECT_EQ(last, QPoint(171, 29));
    EXPECT_EQ(At(picture, 22.5, 50), red);      // inside the sector
    EXPECT_EQ(At(picture, 90, 50), face);       // outside it
    EXPECT_EQ(At(picture, 270, 50), face);
    EXPECT_EQ(At(picture, 45, 85), black);      // the radius beyond the sector
    EXPECT_EQ(At(picture, 0, 85), black);       // the zero direction
    EXPECT_EQ(At(picture, 90, 85), face);
    EXPECT_EQ(picture.pixel(100, 0) & 0xFFFFFF, black);   // the circle
    // the next angle erases the old radius
    PaintUnitCircle(picture, 200, last);
    EXPECT_EQ(At(picture, 45, 85), face);
    EXPECT_EQ(At(picture, 200, 85), black);
    EXPECT_EQ(At(picture, 90, 50), red);
    EXPECT_EQ(At(picture, 270, 50), face);
    PaintUnitCircle(picture, 360, last);
    for (double a : {10.0, 100.0, 190.0, 280.0}) EXPECT_EQ(At(picture, a, 50), red) << a;
    PaintUnitCircle(picture, 0, last);
    for (double a : {10.0, 100.0, 190.0, 280.0}) EXPECT_EQ(At(picture, a, 50), face) << a;
}

}  // namespace
}  // namespace kv
