/*
 * Lays out the rows from top down and stores each new widget through the row's pointers, which
 * must therefore be valid and not null.
 */
#include "topics/graph-topic-frame/ScrollBarRows.h"

#include <QString>

#include "platform/ui/Make.h"

namespace kv {

namespace {

constexpr int kLeft = 14;
constexpr int kBarWidth = 202;
constexpr int kGap = 6;   // between the caption and the value label

}  // namespace

int MakeScrollBarRows(Panel* panel, std::span<const ScrollBarRow> rows, int top, int captionWidth, int rowHeight) {
    const int valueLeft = kLeft + captionWidth + kGap;
    // With a caption width of 100 the value label starts at 120 and is 96 wide, ending at 216 like
    // the bar.
    const int valueWidth = kLeft + kBarWidth - valueLeft;
    for (const ScrollBarRow& row : rows) {
        *row.caption =
            Make<Label>(panel, row.captionName, {kLeft, top, captionWidth, 16}, QString::fromUtf16(row.captionText));
        *row.value = Make<Label>(panel, row.valueName, {valueLeft, top, valueWidth, 16}, QString());
        *row.bar = Make<ScrollBar>(panel, row.barName, {kLeft, top + 18, kBarWidth, 17});
        (*row.bar)->SetVertical(false);
        (*row.bar)->SetParams(row.position, row.min, row.max);
        top += rowHeight;
    }
    // Three rows of 48 from 8 return 152; an empty span returns top unchanged.
    return top;
}

}  // namespace kv
