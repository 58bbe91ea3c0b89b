// The sphere block of the sphere sheets ("Sphere - Plane", "Sphere - Straight
// line", and sphere 1 of "Sphere - Sphere"): the sphere as its input group holds it.
#pragma once
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <array>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/print/report/ReportDocument.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/space-parts/SphereSheetParts.h"

namespace kv::sphere_sheet {

// The four points a sphere was given by on their line of the sheet; where
// their numbers are so long that the line would run past the right margin
// (the band is 718 units wide between the margins of 10 mm), C and D go on
// in the line below.
inline void PlaceFourPoints(Sheet& s, const std::array<MaskEdit*, 12>& edits) {
    constexpr double kLeft = 24, kBandWidth = 718;
    const QString line = FourPointLine(edits);
    ReportFont font;
    font.Style = fsBold;
    const QFontMetricsF metrics(font.ToQFont(kReportUnitsPerInch));
    const qsizetype c = line.indexOf(QStringLiteral("  C ("));
    if (kLeft + metrics.horizontalAdvance(line) <= kBandWidth || c < 0) {
        s.Place(90, 24, 288, line);
        return;
    }
    s.Place(90, 24, 288, line.left(c));
    s.Place(94, 24, 320, line.mid(c + 2));
}

// The normal form as the sheet prints it (centre x, y, z and r squared): the
// four fields as they show it; but a sphere of four points beyond the
// fields' reach, for which they show 0, is printed with its true centre and
// r squared from the hidden edits, at the fields' three decimals, so that the
// sheet never prints a sphere the window did not compute.
inline std::array<QString, 4> NormalFormValues(const SphereInputGroup& sphere) {
    std::array<QString, 4> shown;
    for (std::size_t k = 0; k < 4; ++k) shown[k] = EditValue(sphere.NormalEdits[k]);
    if (!sphere.FourPoint->Checked()) return shown;
    std::array<long double, 4> hidden{};
    bool beyond = false;
    for (std::size_t k = 0; k < 4; ++k) {
        long double v = 0;
        if (!TryStrToFloat(sphere.HiddenEdits[k]->Text(), v)) return shown;
        hidden[k] = v;
        beyond = beyond || BeyondSphereEdits(v);
        if (!TryStrToFloat(StripBlanks(shown[k]), v) || v != 0) return shown;   // not the zeros of the limit
    }
    if (!beyond) return shown;
    std::array<QString, 4> printed;
    for (std::size_t k = 0; k < 4; ++k) {
        QString t = FloatToStrF(hidden[k], ffFixed, 18, 3);
        // a zero that is rounding noise is printed without a sign
        if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c != u'0'; })) t.remove(u'-');
        printed[k] = t;
    }
    return printed;
}

// "SPHERE:" with its normal form (the centre n and r^2) and, where the
// sphere was given by them, its four points; `centreCaption` before the
// centre (the two sheets space it differently).
inline void PlaceSphere(Sheet& s, const SphereInputGroup& sphere, const QString& centreCaption) {
    s.Place(108, 24, 96, QStringLiteral("SPHERE:"));
    s.Heading(74, 24, 128, QStringLiteral("Normal form:"));
    const std::array<QString, 4> normal = NormalFormValues(sphere);
    s.Place(87, 92, 160, normal[0]);
    s.Place(26, 92, 192, normal[1]);
    s.Place(27, 92, 224, normal[2]);
    s.Place(75, 24, 170, kArrow);
    s.Place(17, 24, 192, centreCaption);
    s.Place(104, 184, 192, QStringLiteral(" r^2 = "));
    s.Place(29, 236, 192, normal[3]);
    if (sphere.FourPoint->Checked()) {
        s.Heading(19, 24, 256, QStringLiteral("4-Point-Form:"));
        PlaceFourPoints(s, sphere.PointEdits);
    }
}

}  // namespace kv::sphere_sheet
