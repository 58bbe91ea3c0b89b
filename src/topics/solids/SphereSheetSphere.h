// The sphere block of the sphere sheets ("Sphere - Plane", "Sphere - Straight
// line"): the sphere as its input group holds it.
#pragma once
#include <QFontMetricsF>
#include <QString>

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

// "SPHERE:" with its normal form (the centre n and r^2) and, where the
// sphere was given by them, its four points; `centreCaption` before the
// centre (the two sheets space it differently).
inline void PlaceSphere(Sheet& s, const SphereInputGroup& sphere, const QString& centreCaption) {
    s.Place(108, 24, 96, QStringLiteral("SPHERE:"));
    s.Heading(74, 24, 128, QStringLiteral("Normal form:"));
    s.Place(87, 92, 160, EditValue(sphere.NormalEdits[0]));
    s.Place(26, 92, 192, EditValue(sphere.NormalEdits[1]));
    s.Place(27, 92, 224, EditValue(sphere.NormalEdits[2]));
    s.Place(75, 24, 170, kArrow);
    s.Place(17, 24, 192, centreCaption);
    s.Place(104, 184, 192, QStringLiteral(" r^2 = "));
    s.Place(29, 236, 192, EditValue(sphere.NormalEdits[3]));
    if (sphere.FourPoint->Checked()) {
        s.Heading(19, 24, 256, QStringLiteral("4-Point-Form:"));
        PlaceFourPoints(s, sphere.PointEdits);
    }
}

}  // namespace kv::sphere_sheet
