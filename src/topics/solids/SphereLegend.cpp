/*
 * Writes the description of the three sphere scenes onto the legend page. Each writer reads the
 * edits and result labels of its topic window, turns them into numbers or trimmed captions and
 * sets them at fixed heights, which shift with the form of input or with the cut.
 * RegisterSphereLegends puts the writers into their slots, from where the scene legend can call
 * them. A writer returns false when a needed coordinate is not a number, with the lines drawn so
 * far left standing, and true otherwise, also when its window does not exist.
 */
#include "topics/solids/SphereLegend.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/planes/PlaneLegend.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "topics/solids/SphereLineWindow.h"
#include "topics/solids/SphereSphereWindow.h"
#include "view3d/engine/SceneLegend.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF;

// Throws ConvertError for a text without a number; the three writers catch it and end their
// description.
long double EditValue(const QString& text) { return StrToFloat(StripBlanks(text)); }

// "MP (x/y/z)"; a coordinate that is not a number ends the description.
QString CentreLine(const QString& x, const QString& y, const QString& z) {
    // The whole text is built before the caller draws it, so a bad z leaves no half-written centre
    // on the page.
    return QStringLiteral("MP (") + FormatResultNumber(true, EditValue(x)) + QLatin1Char('/') +
           FormatResultNumber(true, EditValue(y)) + QLatin1Char('/') + FormatResultNumber(true, EditValue(z)) +
           QLatin1Char(')');
}

// "r = " and the root of r squared; left out when r squared is not a number
// or negative.
void WriteRadiusLine(Canvas& c, int y, const QString& radiusSquared) {
    long double value = 0;
    // TryStrToFloat does not throw, so a bad r squared costs only this line and the description
    // goes on. The negated comparison turns away NaN as well as negative values. An r squared of 9
    // is written as the radius 3.
    if (!TryStrToFloat(StripBlanks(radiusSquared), value) || !(value >= 0)) return;
    c.TextOut(10, y, QStringLiteral("r = ") + FormatResultNumber(true, std::sqrt(value)));
}

// A header at y, underlined at yLine.
void WriteHeader(Canvas& c, int y, int yLine, const QString& text, int length) {
    c.TextOut(10, y, text);
    // The pen colour is kept and put back, so later drawing on this canvas is not left with white.
    const TColor pen = c.Pen.Color;
    c.Pen.Color = kWhite;
    c.MoveTo(10, yLine);
    c.LineTo(10 + length, yLine);
    c.Pen.Color = pen;
}

bool WriteSphereSphere(SceneLegendPage& page) {
    if (!gSphereSphereWindow) return true;
    SphereSphereWindow& f = *gSphereSphereWindow;
    Canvas& c = page.Canvas();
    // The radius label serves as the sign that the spheres cut in a circle. isHidden asks for the
    // label's own state; isVisible would also be false whenever the window around it is not shown.
    const bool cut = !f.Lbl_Rad->isHidden();
    const int Y = 20;
    if (cut) WriteIntersectionPlaneBlock(page);
    c.Font.Color = kWhite;
    try {
        // With a cut the plane block stands above, so sphere 1 starts at 335 instead of 20. Sphere
        // 2 follows 75 lower in both cases, at 410 or 95.
        const int d1 = cut ? Y + 315 : 20;
        page.WriteUnderlinedHeader(10, d1, QStringLiteral("Sphere 1:"), 50);
        // Only sphere 1 can come from four points. Its centre is then read from the hidden edits,
        // which hold full precision, and not from the rounded visible ones.
        if (f.Rb_Punkteform->Checked()) {
            c.TextOut(10, d1 + 15, CentreLine(f.EX->Text(), f.EY->Text(), f.EZ->Text()));
            WriteRadiusLine(c, d1 + 35, f.ERAD->Text());
        } else {
            c.TextOut(10, d1 + 15, CentreLine(f.Ed_Norm_X_1->Text(), f.Ed_Norm_Y_1->Text(), f.Ed_Norm_Z_1->Text()));
            WriteRadiusLine(c, d1 + 35, f.Ed_Norm_Rad_1->Text());
        }
        const int d2 = cut ? Y + 390 : 95;
        page.WriteUnderlinedHeader(10, d2, QStringLiteral("Sphere 2:"), 50);
        c.TextOut(10, d2 + 15, CentreLine(f.Ed_Norm_X_2->Text(), f.Ed_Norm_Y_2->Text(), f.Ed_Norm_Z_2->Text()));
        WriteRadiusLine(c, d2 + 35, f.Ed_Norm_Rad_2->Text());
    } catch (const ConvertError&) {
        // A coordinate that is not a number ends the description there.
        return false;
    }
    // Without a cut there is no circle to describe, so the page ends after the second sphere.
    if (!cut) return true;
    WriteHeader(c, Y + 450, Y + 464, QStringLiteral("Centre of inters. circle:"), 86);
    c.TextOut(10, Y + 470, QStringLiteral("r = ") + f.Lbl_MP->Caption().trimmed());
    WriteHeader(c, Y + 490, Y + 504, QStringLiteral("Radius of inters. circle:"), 86);
    c.TextOut(10, Y + 510, QStringLiteral("r = ") + f.Lbl_Rad->Caption().trimmed());
    return true;
}

// The prefix brings its own opening bracket, as in "A (", and the closing one is added here. A bad
// coordinate throws before anything of the line is drawn.
QString PointLine(const char* prefix, const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) {
    return QLatin1String(prefix) + FormatResultNumber(true, EditValue(x->Text())) + QLatin1Char('/') +
           FormatResultNumber(true, EditValue(y->Text())) + QLatin1Char('/') +
           FormatResultNumber(true, EditValue(z->Text())) + QLatin1Char(')');
}

// The line from its unseen details sheet, then the sphere, its four points
// when it was given by them, the intersection points and the chord.
bool WriteSphereLine(SceneLegendPage& page) {
    if (!gSphereLineWindow) return true;
    SphereLineWindow& f = *gSphereLineWindow;
    // The line block is left out while no line details sheet exists; the sphere is still
    // described.
    if (gLineDetailsWindow) WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73, QStringLiteral("s: "), 25);
    Canvas& c = page.Canvas();
    c.Font.Color = kWhite;
    const int Y = 25;
    const bool four = f.Rb_Punkteform->Checked();
    try {
        WriteHeader(c, Y + 255, Y + 270, QStringLiteral("Sphere:"), 43);
        if (four) {
            c.TextOut(10, Y + 285, CentreLine(f.EX->Text(), f.EY->Text(), f.EZ->Text()));
            WriteRadiusLine(c, Y + 305, f.ERAD->Text());
            c.TextOut(10, Y + 330, QStringLiteral("Sphere points:"));
            static constexpr const char* kNames[4] = {"A (", "B (", "C (", "D ("};
            for (std::size_t p = 0; p < 4; ++p) {
                // The rows of A to D stand at 375, 395, 415 and 435.
                c.TextOut(10, Y + 350 + 20 * static_cast<int>(p),
                          PointLine(kNames[p], f.PointEdits[3 * p], f.PointEdits[3 * p + 1], f.PointEdits[3 * p + 2]));
            }
        } else {
            c.TextOut(10, Y + 285, CentreLine(f.Ed_Norm_X->Text(), f.Ed_Norm_Y->Text(), f.Ed_Norm_Z->Text()));
            WriteRadiusLine(c, Y + 305, f.Ed_Norm_Rad->Text());
        }
    } catch (const ConvertError&) {
        return false;
    }
    // Below the last point row the results start at 460; in normal form, without point rows, they
    // move up to 355.
    const int head = four ? Y + 435 : Y + 330;
    WriteHeader(c, head, head + 14, QStringLiteral("Intersection points:"), four ? 112 : 82);
    c.TextOut(10, head + 20, f.Lbl_SP1->Caption().trimmed());
    c.TextOut(10, head + 40, f.Lbl_SP2->Caption().trimmed());
    // An empty caption means there is no chord to report, so its header is left out too.
    if (!f.Lbl_Sehne->Caption().isEmpty()) {
        WriteHeader(c, head + 65, head + 79, QStringLiteral("Chord length:"), four ? 78 : 77);
        c.TextOut(10, head + 85, f.Lbl_Sehne->Caption().trimmed());
    }
    return true;
}

// The plane from its unseen details sheet, then the sphere, its four points
// when it was given by them, the perpendicular point and the circle radius;
// nothing while the plane's normal vector is zero.
bool WriteSpherePlane(SceneLegendPage& page) {
    if (!gSpherePlaneWindow) return true;
    SpherePlaneWindow& f = *gSpherePlaneWindow;
    Canvas& c = page.Canvas();
    const int Y = 20;
    const bool four = f.Rb_Punkteform->Checked();
    try {
        const long double n[3] = {EditValue(f.PlaneEdits[0]->Text()), EditValue(f.PlaneEdits[1]->Text()),
                                  EditValue(f.PlaneEdits[2]->Text())};
        // This test comes before the first drawing call, so a zero normal vector leaves the page
        // untouched. It returns true because a missing plane is not a failed conversion.
        if (n[0] == 0 && n[1] == 0 && n[2] == 0) return true;
        WritePlaneDetailsBlock(page);
        c.Font.Color = kWhite;
        WriteHeader(c, Y + 300, Y + 315, QStringLiteral("Sphere:"), 43);
        if (four) {
            c.TextOut(10, Y + 330, CentreLine(f.EX->Text(), f.EY->Text(), f.EZ->Text()));
            WriteRadiusLine(c, Y + 350, f.ERAD->Text());
            c.TextOut(10, Y + 370, QStringLiteral("Sphere points:"));
            static constexpr const char* kNames[4] = {"A (", "B (", "C (", "D ("};
            for (std::size_t p = 0; p < 4; ++p) {
                c.TextOut(10, Y + 390 + 20 * static_cast<int>(p),
                          PointLine(kNames[p], f.PointEdits[3 * p], f.PointEdits[3 * p + 1], f.PointEdits[3 * p + 2]));
            }
        } else {
            c.TextOut(10, Y + 330, CentreLine(f.Ed_Norm_X->Text(), f.Ed_Norm_Y->Text(), f.Ed_Norm_Z->Text()));
            WriteRadiusLine(c, Y + 350, f.Ed_Norm_Rad->Text());
        }
    } catch (const ConvertError&) {
        return false;
    }
    // With four points the last row stands at 470, so the results follow at 495; otherwise they
    // start at 395.
    const int foot = four ? Y + 475 : Y + 375;
    c.TextOut(10, foot, QStringLiteral("Perpendicular point:"));
    c.TextOut(10, foot + 20, f.Lbl_Lot_Erg->Caption().trimmed());
    // Both tests are needed: the label may be hidden while it still carries a text, and it may be
    // shown without one.
    if (!f.Lbl_Schnitt_Erg->Caption().isEmpty() && !f.Lbl_Schnitt_Erg->isHidden()) {
        WriteHeader(c, foot + 45, foot + 59, QStringLiteral("Radius of inters. circle:"), four ? 131 : 86);
        c.TextOut(10, foot + 65, QStringLiteral("r = ") + f.Lbl_Schnitt_Erg->Caption().trimmed());
    }
    return true;
}

}  // namespace

// A second call sets the same three functions again, so repeating it changes nothing.
void RegisterSphereLegends() {
    SetSceneLegendWriter(SceneLegendSlot::SphereSphere, WriteSphereSphere);
    SetSceneLegendWriter(SceneLegendSlot::SphereLine, WriteSphereLine);
    SetSceneLegendWriter(SceneLegendSlot::SpherePlane, WriteSpherePlane);
}

}  // namespace kv
