#include "topics/calculus/TangentNormalLegend.h"

#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kStyleRecord = 10;
constexpr int kTextLeft = 105;
constexpr int kTopicFormShift = 45;   // the texts move left while a parameter form is open

QString ItemText(int n, const QString& formula) {
    switch (n) {
    case 0: return QStringLiteral("f(x) = ") + formula;
    case 1: return QStringLiteral("Tangent");
    case 2: return QStringLiteral("Normal");
    case 3: return QStringLiteral("1st derivative of f(x) = ") + formula;
    default: return QString();
    }
}

}  // namespace

void AddTangentNormalLegend(std::vector<LegendItem>& items, const TangentNormalLegendValues& v) {
    if (!v.Shown) return;
    const int x = kTextLeft - (TopicFormOpen == 1 ? kTopicFormShift : 0);
    items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("Analysis point x = ") + v.Position, .TextX = x});
    int last = 0;
    if (GraphItemList) {
        for (int t = 0; t < GraphItemList->size(); ++t) {
            std::int32_t n = 0;
            if (!TryStrToInt(Trim(GraphItemList->at(t)), n)) continue;
            items.push_back(LegendItem{.Line = t + 1, .Text = ItemText(n, v.Formula), .Record = kStyleRecord,
                                       .Slot = n, .TextX = x});
            last = t + 1;
        }
    }
    if (!v.Values) return;
    for (const QString& line : v.Results) items.push_back(LegendItem{.Line = ++last, .Text = line, .TextX = x});
}

}  // namespace kv
