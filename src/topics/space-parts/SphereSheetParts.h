// What the sheets of "Sphere - Straight line" and "Sphere - Plane" share: the
// placing of their labels and the line of the four points a sphere was given by.
#pragma once

#include <array>

#include <QString>

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportSurface.h"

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

}  // namespace kv::sphere_sheet
