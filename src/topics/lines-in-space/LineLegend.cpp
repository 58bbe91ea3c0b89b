#include "topics/lines-in-space/LineLegend.h"

#include <algorithm>
#include <initializer_list>

#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "topics/lines-in-space/Unit180.h"
#include "topics/lines-in-space/Unit44.h"
#include "topics/lines-in-space/Unit46.h"
#include "view3d/engine/SceneLegend.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF;
const QString kLambda = QStringLiteral("+\u03BB*");
const QString kMu = QStringLiteral("+\u03BC*");

int SignWidth(Canvas& c, const QString& sign) {
    c.Font.SetSize(11);
    const int w = c.TextWidth(sign);
    c.Font.SetSize(8);
    return w;
}

void WriteSign(Canvas& c, int x, int y, const QString& sign) {
    c.Font.SetSize(11);
    c.TextOut(x, y, sign);
    c.Font.SetSize(8);
}

// One column of three entries at x, rows y0, y0 + 15, y0 + 30; its widest entry.
int WriteColumn(Canvas& c, int x, int y0, std::initializer_list<QString> entries) {
    int widest = 0, row = 0;
    for (const QString& e : entries) {
        c.TextOut(x, y0 + 15 * row++, e);
        widest = std::max(widest, c.TextWidth(e));
    }
    return widest;
}

// A window with no companion dialog open shows the line alone (the point,
// second-line and line-plane dialogs add their own summary lines).
bool WriteSingleLine(SceneLegendPage& page, bool open) {
    if (!open || !Form180) return true;
    WriteLineBlock(page, *Form180, QStringLiteral("Straight line:"), 73, QStringLiteral("s: "), 25);
    return true;
}

}  // namespace

void WriteLineBlock(SceneLegendPage& page, const TForm180& sheet, const QString& header, int underline,
                    const QString& name, int base) {
    using L = LineLabel;
    const LineTexts& t = sheet.Hidden();
    Canvas& c = page.Canvas();
    c.Font.Color = kWhite;
    const int B = base;
    page.WriteUnderlinedHeader(10, B, header, underline);
    c.TextOut(10, B + 25, name);
    const bool single = name == QLatin1String("s: ");
    const int wm = SignWidth(c, kMu);
    const int x1 = single ? 30 : 35;
    const int w1 = WriteColumn(c, x1, B + 10, {t[L::X1], t[L::Y1], t[L::Z1]});
    WriteSign(c, x1 + w1 + 8, B + 20, kLambda);
    WriteColumn(c, 30 + w1 + wm + 15, B + 10, {t[L::X2], t[L::Y2], t[L::Z2]});
    const QString prefix = name.trimmed() + QStringLiteral("  P1 (");
    c.TextOut(10, B + 70,
              prefix + t[L::A_X] + u'/' + t[L::A_Y] + u'/' + t[L::A_Z] + QStringLiteral(")   P2 (") + t[L::B_X] +
                  u'/' + t[L::B_Y] + u'/' + t[L::B_Z] + u')');
    static constexpr const char16_t* kAngles[] = {u"\u03B1 = ", u"\u03B2 = ", u"\u03B3 = "};
    const L angles[] = {L::Alpha, L::Beta, L::Gamma};
    for (int k = 0; k < 3; ++k) {
        WriteSign(c, 10, B + 96 + 15 * k, QString::fromUtf16(kAngles[k]));
        c.TextOut(40, B + 100 + 15 * k, Trim(t[angles[k]]));
    }
    c.TextOut(10, B + 160, QStringLiteral("Sx ") + t[L::SX]);
    c.TextOut(10, B + 175, QStringLiteral("Sy ") + t[L::SY]);
    c.TextOut(10, B + 190, QStringLiteral("Sz ") + t[L::SZ]);
    c.TextOut(10, B + 220, Trim(t[L::Ursprung]));
}

void RegisterLineLegends() {
    SetSceneLegendWriter(SceneLegendSlot::LinesTwoPoint, [](SceneLegendPage& page) {
        return WriteSingleLine(page, Form46 != nullptr);
    });
    SetSceneLegendWriter(SceneLegendSlot::LinesPointDirection, [](SceneLegendPage& page) {
        return WriteSingleLine(page, Form44 != nullptr);
    });
}

}  // namespace kv
