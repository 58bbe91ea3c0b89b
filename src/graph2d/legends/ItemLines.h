// The legend lines of the topics that hand the graph window a list of
// curves: one line per entry of GraphItemList, each with the colour key of
// its item and a text naming the curve.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

// Line t of a list, or an empty text where the list has none.
inline QString ListLine(const std::unique_ptr<QStringList>& list, int t) {
    if (!list || t < 0 || t >= list->size()) return QString();
    return list->at(t);
}

// For every entry t of GraphItemList the key of its item number n in
// `record` on line t + offset, and the text textOf(t, n) gives. An entry that
// is no number gets neither key nor text.
template <class TextOf>
void AddItemLines(std::vector<LegendItem>& items, int record, int offset, TextOf textOf) {
    if (!GraphItemList) return;
    for (int t = 0; t < GraphItemList->size(); ++t) {
        std::int32_t n = 0;
        if (!TryStrToInt(Trim(GraphItemList->at(t)), n)) continue;
        items.push_back(LegendItem{t + offset, textOf(t, n), record, n, 105});
    }
}

}  // namespace kv
