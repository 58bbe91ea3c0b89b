// Makes a list box of a management window an owner-drawn object list: its
// items (empty texts) are painted as object entries from the names that
// `names` gives for their rows, 20 pixels high and 1500 wide (the list
// scrolls sideways over them), in the bold list font.
#pragma once
#include <QString>
#include <functional>

#include "objects2d/management/ObjectListEntries.h"

namespace kv {

class Canvas;
class ListBox;

// Paints the entry of row `row` on a canvas as wide as the item (`width`
// pixels); a check list's box takes the first `left` of them.
using ListEntryPainter = std::function<void(Canvas& canvas, int left, int width, int row)>;

// Makes a list box owner-drawn: its items are 20 pixels high and
// `itemWidth` wide, and `draw` paints each of them on the list's background
// or selection colour in the bold list font.
void MakeOwnerDrawnList(ListBox* list, int itemWidth, ListEntryPainter draw);

void MakeObjectList(ListBox* list, ObjectListVariant variant, std::function<QString(int row)> names);

}  // namespace kv
