#include "topics/geometry/CirclePartLegend.h"

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kRecord = 18;   // slot 0 the circle, 1 the part, 2 its straight lines

// A typed number without the zeros that end its fraction.
QString Number(const QString& typed) { return TrimTrailingZeros(Trim(typed)); }

TColor SlotColour(int slot) { return GraphStyles[kRecord].Colors[static_cast<std::size_t>(slot)]; }

}  // namespace

void AddCirclePartLegend(std::vector<LegendItem>& items, const CirclePartLegendValues& v) {
    // The circle: always a solid one-pixel outline in the colour of its slot.
    items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("Circle"), .Key = LegendKey::Ellipse,
                               .Box = {70, 15, 80, 25}, .KeyColour = SlotColour(0), .ThinSolidKey = true});
    // The part: a pie or a chord, filled in the part's fill colour (its name
    // then in that colour too) or as an outline, with a solid one-pixel pen.
    LegendItem part{.Line = 1,
                    .Text = v.Segment ? QStringLiteral("Circle segment") : QStringLiteral("Circular section"),
                    .Key = v.Segment ? LegendKey::Chord : LegendKey::Pie,
                    .Box = {65, 29, 85, 49},
                    .Corners = {79, 37, 71, 37},
                    .KeyColour = SlotColour(1),
                    .ThinSolidKey = true};
    if (v.Filled) {
        part.Fill = FillColours[4];
        part.TextColour = FillColours[4];
    }
    items.push_back(part);
    if (v.Lines)
        items.push_back(LegendItem{.Line = 2,
                                   .Text = v.Segment ? QStringLiteral("Lines AM a. BM") : QStringLiteral("Line AB"),
                                   .Record = kRecord,
                                   .Slot = 2});
    if (!v.Values) return;
    // Value k stands on line k, or on line k - 1 without the lines' key, so
    // that the values follow the last key directly.
    const int first = v.Lines ? 3 : 2;
    const auto& t = v.Texts;
    const auto value = [&](int k, const QString& text) {
        items.push_back(LegendItem{.Line = first + k, .Text = text});
    };
    const auto angle = [&](int k, const QString& typed) {
        value(k, QStringLiteral("Angle"));
        items.push_back(LegendItem{.Line = first + k, .Text = QStringLiteral("a ="), .TextX = 145, .Greek = true});
        items.push_back(LegendItem{.Line = first + k, .Text = Number(typed) + QChar(0x00B0), .TextX = 165});
    };
    if (!v.Segment) {
        value(0, QStringLiteral("Radius r = ") + Number(t[0]));
        value(1, QStringLiteral("Area ABM = ") + Number(t[1]));
        value(2, QStringLiteral("Perimeter p = ") + Number(t[2]));
        angle(3, t[3]);
        value(4, QStringLiteral("Arc length a = ") + Number(t[4]));
        value(5, QStringLiteral("Area circle A = ") + t[5]);
        value(6, QStringLiteral("Area circle segment AB = ") + t[6]);
        value(7, QStringLiteral("Chord c = ") + t[7]);
        return;
    }
    value(0, QStringLiteral("Radius r = ") + Number(t[0]));
    value(1, QStringLiteral("Area segment AB = ") + Number(t[1]));
    value(2, QStringLiteral("Height h = ") + Number(t[2]));
    angle(3, t[3]);
    value(4, QStringLiteral("Arc length a = ") + t[4]);
    value(5, QStringLiteral("Area circle A = ") + t[5]);
    value(6, QStringLiteral("Area circular sector ABM = ") + t[6]);
    value(7, QStringLiteral("Chord c = ") + t[7]);
    value(8, QStringLiteral("Circle perimeter p = ") + t[8]);
}

}  // namespace kv
