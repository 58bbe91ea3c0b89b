// The picker grid the drag rules of the topic points work in: x counted from
// the plot's left edge (45 pixels into the paint box), y in paint-box rows.
// A world position goes to a picker by the view of the last paint.
#pragma once
#include <QPoint>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"

namespace kv::picker_grid {

inline constexpr int kPlotLeft = 45;

// The row of the x axis and the column of the y axis.
inline int AxisRow() { return GuardedPixel(ViewOriginY) + GraphTopOffset; }
inline int AxisColumn() { return GuardedPixel(ViewOriginX); }

// The column of world x and the row of world y.
inline int Column(long double x) { return GuardedPixel(x / ViewScaleX + ViewOriginX); }
inline int Row(long double y) { return GuardedPixel(ViewOriginY - y / ViewScaleY) + GraphTopOffset; }

// The world x of a picker column and the world y of a picker row.
inline double WorldX(int column) { return column * ViewScaleX + ViewXMin; }
inline double WorldY(int row) { return ViewYMax - (row - 5) * ViewScaleY; }

// The picker of a mouse position (X, Y) in a paint box of width x height,
// kept on the plot: left of it at column 0, above row 5 at row 5, right of it
// at the column width, below it at the row height.
inline QPoint MousePicker(int X, int Y, int width, int height) {
    QPoint picker(X - kPlotLeft, Y);
    if (X < kPlotLeft) picker.setX(0);
    if (Y < 5) picker.setY(5);
    if (X > width + kPlotLeft) picker.setX(width);
    if (Y > height - 5) picker.setY(height);
    return picker;
}

}  // namespace kv::picker_grid
