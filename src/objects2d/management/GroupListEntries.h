// The entries of the listing of object groups: a pictogram of the kind and
// the group's caption, 20 pixels high.
#pragma once
#include <QRect>
#include <QStringView>

namespace kv {

class Canvas;

// Fills the item rectangle with the canvas's brush, then draws, with a
// black solid pen of width 1 and a clear brush, the pictogram of the kind
// code and its caption in the canvas's font, 90 pixels right of the item's
// left edge. In the check list (check) everything sits 15 pixels further
// right, past the check box, and the slope-form lines have a shorter
// caption. A code of none of the 29 kinds leaves only the filled rectangle.
void DrawGroupListEntry(Canvas& canvas, const QRect& item, QStringView code, bool check);

}  // namespace kv
