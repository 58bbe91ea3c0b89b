#include "topics/solids/SphereLegend.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/planes/PlaneLegend.h"
#include "topics/solids/Unit120.h"
#include "view3d/engine/SceneLegend.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF;

long double EditValue(const QString& text) { return StrToFloat(StripBlanks(text)); }

// "MP (x/y/z)"; a coordinate that is not a number ends the description.
QString CentreLine(const QString& x, const QString& y, const QString& z) {
    return QStringLiteral("MP (") + FormatResultNumber(true, EditValue(x)) + QLatin1Char('/') +
           FormatResultNumber(true, EditValue(y)) + QLatin1Char('/') + FormatResultNumber(true, EditValue(z)) +
           QLatin1Char(')');
}

// "r = " and the root of r squared; left out when r squared is not a number
// or negative.
void WriteRadiusLine(Canvas& c, int y, const QString& radiusSquared) {
    long double value = 0;
    if (!TryStrToFloat(StripBlanks(radiusSquared), value) || !(value >= 0)) return;
    c.TextOut(10, y, QStringLiteral("r = ") + FormatResultNumber(true, std::sqrt(value)));
}

// A header at y, underlined at yLine.
void WriteHeader(Canvas& c, int y, int yLine, const QString& text, int length) {
    c.TextOut(10, y, text);
    const TColor pen = c.Pen.Color;
    c.Pen.Color = kWhite;
    c.MoveTo(10, yLine);
    c.LineTo(10 + length, yLine);
    c.Pen.Color = pen;
}

bool WriteSphereSphere(SceneLegendPage& page) {
    if (!Form120) return true;
    TForm120& f = *Form120;
    Canvas& c = page.Canvas();
    const bool cut = !f.Lbl_Rad->isHidden();
    const int Y = 20;
    if (cut) WriteIntersectionPlaneBlock(page);
    c.Font.Color = kWhite;
    try {
        const int d1 = cut ? Y + 315 : 20;
        page.WriteUnderlinedHeader(10, d1, QStringLiteral("Sphere 1:"), 50);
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
    if (!cut) return true;
    WriteHeader(c, Y + 450, Y + 464, QStringLiteral("Centre of inters. circle:"), 86);
    c.TextOut(10, Y + 470, QStringLiteral("r = ") + f.Lbl_MP->Caption().trimmed());
    WriteHeader(c, Y + 490, Y + 504, QStringLiteral("Radius of inters. circle:"), 86);
    c.TextOut(10, Y + 510, QStringLiteral("r = ") + f.Lbl_Rad->Caption().trimmed());
    return true;
}

}  // namespace

void RegisterSphereLegends() { SetSceneLegendWriter(SceneLegendSlot::SphereSphere, WriteSphereSphere); }

}  // namespace kv
