#include "topics/graph-topic-frame/ScrollBarRows.h"

#include <QString>

#include "platform/ui/Make.h"

namespace kv {

int MakeScrollBarRows(Panel* panel, std::span<const ScrollBarRow> rows, int top) {
    for (const ScrollBarRow& row : rows) {
        *row.caption = Make<Label>(panel, row.captionName, {14, top, 100, 16}, QString::fromUtf16(row.captionText));
        *row.value = Make<Label>(panel, row.valueName, {120, top, 96, 16}, QString());
        *row.bar = Make<ScrollBar>(panel, row.barName, {14, top + 18, 202, 17});
        (*row.bar)->SetVertical(false);
        (*row.bar)->SetParams(row.position, row.min, row.max);
        top += 48;
    }
    return top;
}

}  // namespace kv
