// The rows of horizontal scroll bars on a side panel of an interactive graph
// topic: each a caption at the left, its value label at the right and the
// scroll bar under both, one row every 48 pixels unless a panel asks for
// another spacing.
#pragma once
#include <span>

#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct ScrollBarRow {
    ScrollBar** bar;
    const char* barName;
    Label** caption;
    const char* captionName;
    const char16_t* captionText;
    Label** value;   // written by the panel as the bar moves; empty at first
    const char* valueName;
    int min, max, position;
};

// Makes the rows on the panel from top down, `rowHeight` apart, and returns
// the top below the last row. The caption is `captionWidth` wide; the value
// label fills the rest of the line up to the scroll bar's right edge.
int MakeScrollBarRows(Panel* panel, std::span<const ScrollBarRow> rows, int top, int captionWidth = 100,
                      int rowHeight = 48);

}  // namespace kv
