// The ellipse and regular polygon legend: keys in the pens of style record
// 17 and the figure's values as the topic window showed them.
#include "topics/geometry/PlaneFigureLegends.h"

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kFigureRecord = 17;   // slot 0 ellipse, 1 polygon, 2 circumcircle and incircle
constexpr int kLastValueLine = 9;

// A typed number without the zeros that end its fraction; typed numbers are
// shown as typed.
QString Number(const QString& typed) {
    return TrimTrailingZeros(Trim(typed));
}

// One entry of a value list: its texts on the line of its offset.
struct ValueEntry {
    QString Text{};
    QString Symbol{};     // Latin letters that stand for Greek ones, at SymbolX
    QString Value{};      // after the symbol, at ValueX
    int SymbolX = 0;
    int ValueX = 0;
};

void AddValueList(std::vector<LegendItem>& items, std::int32_t start, const std::vector<ValueEntry>& entries) {
    for (std::int32_t line = start; line <= kLastValueLine; ++line) {
        const std::int64_t offset = static_cast<std::int64_t>(line) - start;
        if (offset < 0 || offset >= static_cast<std::int64_t>(entries.size())) continue;
        const ValueEntry& entry = entries[static_cast<std::size_t>(offset)];
        items.push_back(LegendItem{.Line = line, .Text = entry.Text});
        if (entry.Symbol.isEmpty()) continue;
        items.push_back(LegendItem{.Line = line, .Text = entry.Symbol, .TextX = entry.SymbolX, .Greek = true});
        items.push_back(LegendItem{.Line = line, .Text = entry.Value, .TextX = entry.ValueX});
    }
}

}  // namespace

void PaintEllipseLegend(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& f, std::int32_t Start) {
    if (!f.Open || !f.EllipseValues) return;
    AddValueList(items, Start,
                 {{QStringLiteral("Half axis a = ") + Number(f.HalfAxisA)},
                  {QStringLiteral("Half axis b = ") + Number(f.HalfAxisB)},
                  {QStringLiteral("Linear ecc. e = ") + Number(f.LinearEccentricity)},
                  {QStringLiteral("Numerical Ecc. "), QStringLiteral("e ="), Number(f.NumericalEccentricity), 188, 208},
                  {QStringLiteral("Area A = ") + Number(f.EllipseArea)},
                  {QStringLiteral("Half parameter p = ") + Number(f.HalfParameter)},
                  {QStringLiteral("Perimeter p = ") + f.EllipsePerimeter}});
}

void PaintRegularPolygonLegend(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& f,
                               std::int32_t Start) {
    if (!f.Open || !f.PolygonValues) return;
    AddValueList(items, Start,
                 {{QStringLiteral("Count of edges n = ") + Trim(f.Corners)},
                  {QStringLiteral("Circumradius R = ") + Number(f.Circumradius)},
                  {QStringLiteral("Inradius r = ") + f.Inradius},
                  {QStringLiteral("Interior angle = ") + f.InteriorAngle},
                  {QStringLiteral("Area A = ") + f.PolygonArea},
                  {QStringLiteral("Sum of angles = ") + f.AngleSum},
                  {QStringLiteral("Sum of diagonals nd = ") + f.Diagonals},
                  {QStringLiteral("Perimeter p = ") + f.PolygonPerimeter}});
}

void AddEllipsePolygonValueLists(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& window) {
    if (!window.Open) return;
    if (window.EllipseShown) PaintEllipseLegend(items, window, 1);
    if (window.PolygonShown) PaintRegularPolygonLegend(items, window, window.Circles ? 2 : 1);
}

void AddEllipsePolygonLegend(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& window) {
    if (!window.Open) return;
    // The value lists under the keys were written before the blocks, from
    // the same lines; writing them again here would change no pixel.
    if (window.EllipseShown) {
        LegendItem key{.Line = 0, .Text = QStringLiteral("Ellipse"), .Record = kFigureRecord, .Slot = 0,
                       .Key = LegendKey::Ellipse, .Box = {80, 15, 90, 21}};
        if (window.EllipseFilled) {
            key.Fill = FillColours[2];
            key.TextColour = clBlack;
        }
        items.push_back(key);
    }
    if (window.PolygonShown) {
        LegendItem key{.Line = 0, .Text = QStringLiteral("Polygon"), .Record = kFigureRecord, .Slot = 1,
                       .Key = LegendKey::Rectangle, .Box = {55, 14, 65, 24}};
        if (window.PolygonFilled) {
            key.Fill = FillColours[3];
            key.TextColour = clBlack;
        }
        items.push_back(key);
        if (window.Circles)
            items.push_back(
                LegendItem{.Line = 1, .Text = QStringLiteral("Circumcircle/Incircle"), .Record = kFigureRecord, .Slot = 2});
    }
}

}  // namespace kv
