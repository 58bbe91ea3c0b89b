// The rows of the curve side panels that set one value each: a caption and a
// value label side by side over a horizontal scroll bar.
#pragma once
#include <span>

#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct LabelledScrollBarRow {
    ScrollBar** bar;
    const char* barName;
    Label** caption;
    const char* captionName;
    const char16_t* captionText;
    Label** value;
    const char* valueName;
    int min, max, position;
};

// Builds the rows from `top` down, `rowHeight` apart, and returns the top
// below the last one. The caption is `captionWidth` wide; the value label
// fills the rest of the line up to the scroll bar's right edge.
int BuildLabelledScrollBars(Panel* panel, std::span<const LabelledScrollBarRow> rows, int top, int captionWidth,
                            int rowHeight);

}  // namespace kv
