// The legend block of the parametric and polar curves.
#include "topics/calculus/CurveLegends.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Index into GraphStyles for the parametric and polar curves; AddCurveFamilyLegend also takes its
// formula colour from this record, so a change here reaches both blocks.
constexpr int kRecord = 2;
constexpr int kTopicFormShift = 45;   // the block moves left while a parameter form is open

// The item number of entry t of GraphItemList, 0 where there is none.
int ItemOf(int t) {
    // A null or too short list leaves n at 0, so the caller falls back to slot 0 instead of
    // reading past the end.
    std::int32_t n = 0;
    if (GraphItemList && t < GraphItemList->size()) TryStrToInt(Trim(GraphItemList->at(t)), n);
    return n;
}

}  // namespace

void AddParametricLegend(std::vector<LegendItem>& items, const ParametricLegendValues& v) {
    if (!v.Function && !v.Derivative) return;
    // With a form open, texts move from x 105 to 60 and key lines from 55..95 to 10..50; both use
    // the same s so that they stay side by side.
    const int s = TopicFormOpen == 1 ? kTopicFormShift : 0;
    const int textX = 105 - s;
    const int a = ItemOf(0), b = ItemOf(1);
    // The item list has one entry per drawn curve: the derivative comes second after a function,
    // but first when it is drawn alone.
    const int c = v.Function ? b : a;   // the derivative's slot
    const QString range = v.From + (v.Polar ? QStringLiteral(" <= w <= ") : QStringLiteral(" <= k <= ")) + v.To;
    auto black = [&](int line, const QString& text) { items.push_back(LegendItem{line, text, -1, 0, textX}); };
    auto coloured = [&](int line, const QString& text, int slot) {
        LegendItem item{line, text, -1, 0, textX};
        // The slot comes from a text list, so it is range-checked before it indexes the colours;
        // outside 0 to 23 the item keeps its default colour.
        if (slot >= 0 && slot < 24) item.TextColour = TColor{GraphStyles[kRecord].Colors[slot]};
        items.push_back(item);
    };
    // A key line in the pen of the slot at pixel row y.
    auto key = [&](int y, int slot) {
        LegendItem item{0, QString(), kRecord, slot, textX};
        item.Key = LegendKey::Segment;
        item.Box = {55 - s, y, 95 - s, y};
        items.push_back(item);
    };
    if (!v.Polar) {
        if (v.Function) {
            black(0, range);
            key(56, a);
            coloured(2, QStringLiteral("X(k) = ") + v.X, a);
            coloured(3, QStringLiteral("Y(k) = ") + v.Y, a);
        }
        if (v.Derivative) {
            if (!v.Function) black(0, range);
            const int first = v.Function ? 4 : 2;
            coloured(first, QStringLiteral("1st derivative of :"), c);
            coloured(first + 1, QStringLiteral("X(k) = ") + v.X, c);
            coloured(first + 2, QStringLiteral("Y(k) = ") + v.Y, c);
            // Again the middle of the X and Y lines: 93 and 108 below a function, 63 and 78
            // without one.
            key(v.Function ? 101 : 71, c);
        }
        return;
    }
    if (v.Function) {
        black(0, range);
        key(15 * 2 + 18, a);
        coloured(2, QStringLiteral("f(w) = ") + v.R, a);
    }
    if (v.Derivative) {
        if (!v.Function) black(0, range);
        const int first = v.Function ? 3 : 2;
        coloured(first, QStringLiteral("1st derivative of :"), c);
        // One formula line, so the key is level with it: y 78 when first is 3, y 63 when it is 2.
        key(15 * (first + 1) + 18, c);
        coloured(first + 1, QStringLiteral("f(w) = ") + v.R, c);
    }
}

void AddCurveFamilyLegend(std::vector<LegendItem>& items, const CurveFamilyLegendValues& v) {
    constexpr int kFamilyRecord = 4;
    const int a = ItemOf(0);
    const bool m = v.MultiColoured;
    // Without a key the texts move left into the place it would have taken.
    const int textX = m ? 55 : 105;
    auto text = [&](int line, const QString& caption) { items.push_back(LegendItem{line, caption, -1, 0, textX}); };
    // The key of the family's pen, only while every curve is drawn in it.
    auto key = [&](int y) {
        if (m) return;
        LegendItem item{0, QString(), kFamilyRecord, a, textX};
        item.Key = LegendKey::Segment;
        item.Box = {55, y, 95, y};
        items.push_back(item);
    };
    text(0, v.From + QStringLiteral(" <= p <= ") + v.To + QStringLiteral(" Step width : ") + v.Step);
    using Form = CurveFamilyLegendValues::Form;
    if (v.Shape == Form::Explicit) {
        key(48);
        // The formula is written in the colour of the parametric curves' record.
        LegendItem formula{2, QStringLiteral("f(x,p) = ") + v.Formula, -1, 0, textX};
        if (a >= 0 && a < 24) formula.TextColour = TColor{GraphStyles[kRecord].Colors[a]};
        items.push_back(formula);
    } else if (v.Shape == Form::Parametric) {
        text(1, v.KFrom + QStringLiteral(" <= k <= ") + v.KTo);
        text(3, QStringLiteral("x = f(p,k) = ") + v.X);
        text(4, QStringLiteral("y = f(p,k) = ") + v.Y);
        key(70);
    } else {
        text(1, v.KFrom + QStringLiteral(" <= w <= ") + v.KTo);
        key(63);
        text(3, QStringLiteral("r = f(p,w) = ") + v.R);
    }
}

}  // namespace kv
