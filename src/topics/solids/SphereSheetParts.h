// What the sheets of "Sphere - Straight line" and "Sphere - Plane" share: the
// placing of their labels and the line of the four points a sphere was given by.
#pragma once

#include <array>

#include <QString>

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportSurface.h"
#include "topics/solids/SphereInputGroup.h"

namespace kv::sphere_sheet {

inline const QString kArrow = QStringLiteral("\u2192");   // the arrow over a vector's name

inline QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

class Sheet {
public:
    explicit Sheet(ReportSurface& surface) : surface_(surface) {}
    void Place(int number, int left, int top, const QString& text) { surface_.PlaceLabel(number, left, top, text); }
    void Heading(int number, int left, int top, const QString& text) {
        Place(number, left, top, text);
        surface_.AddLabelFontStyle(number, fsBold | fsUnderline);
    }
    void Title(const QString& text) {
        surface_.CentreLabel(21);
        Place(21, surface_.LabelPosition(21).x(), 24, text);
    }

private:
    ReportSurface& surface_;
};

// "A (x/y/z)  B (..)  C (..)  D (..)" from the twelve point edits.
inline QString FourPointLine(const std::array<MaskEdit*, 12>& edits) {
    QString text;
    static constexpr const char* kNames[4] = {"A (", "B (", "C (", "D ("};
    for (std::size_t p = 0; p < 4; ++p) {
        if (p > 0) text += QStringLiteral("  ");
        text += QLatin1String(kNames[p]) + EditValue(edits[3 * p]) + QLatin1Char('/') + EditValue(edits[3 * p + 1]) +
                QLatin1Char('/') + EditValue(edits[3 * p + 2]) + QLatin1Char(')');
    }
    return text;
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
        s.Place(90, 24, 288, FourPointLine(sphere.PointEdits));
    }
}

}  // namespace kv::sphere_sheet
