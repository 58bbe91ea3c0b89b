// The legend of the triangle dragged with the mouse: keys in the pens of
// style record 23.
#include "topics/geometry/graph-topics/MouseTriangleLegend.h"

#include "core/settings/GraphStyles.h"

namespace kv {

namespace {
constexpr int kMouseRecord = 23;
}  // namespace

void AddMouseTriangleLegend(std::vector<LegendItem>& items, const std::array<bool, 7>& Lines) {
    const TopicGraphStyle& style = GraphStyles[kMouseRecord];
    items.push_back(LegendItem{.Line = 0,
                               .Text = QStringLiteral("Triangle"),
                               .Key = LegendKey::Triangle,
                               .KeyColour = TColor{style.Colors[0]},
                               .ThinSolidKey = true});
    struct Key {
        const char16_t* text;
        int slot;
    };
    // The circles share slot 3, as the figure draws both in that slot.
    static constexpr Key kKeys[] = {{u"Angle bisectors", 2}, {u"Perpendiculars", 1}, {u"Circumcircle", 3},
                                    {u"Altitudes", 4},       {u"Medians", 5},        {u"Incircle", 3},
                                    {u"Excircles", 6}};
    int line = 1;
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        if (!Lines[k]) continue;
        items.push_back(LegendItem{.Line = line++,
                                   .Text = QString::fromUtf16(kKeys[k].text),
                                   .Record = kMouseRecord,
                                   .Slot = kKeys[k].slot,
                                   .TextX = 60,
                                   .Narrow = true});
    }
}

}  // namespace kv
