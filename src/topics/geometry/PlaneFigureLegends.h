// Legend blocks of the "Ellipse - Regular polygon" topic: the colour keys of
// the ellipse, the polygon and its two circles, and the value lists under
// them.
#pragma once
#include <cstdint>
#include <vector>

#include "graph2d/legends/LegendPainter.h"
#include "topics/geometry/EllipsePolygonFigure.h"

namespace kv {

// The blocks work on the window as the topic's record read it where the
// legend is collected; they read no control themselves.

// The ellipse values from line Start on, in black, while the ellipse's "Show
// values" box is checked; nothing is written beyond line 9.
void PaintEllipseLegend(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& window,
                        std::int32_t Start);
// The regular polygon values from line Start on, while the polygon's "Show
// values" box is checked; nothing is written beyond line 9.
void PaintRegularPolygonLegend(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& window,
                               std::int32_t Start);

// The value list of the figure shown, before any topic block: the ellipse
// from line 1, the polygon from line 2 when its circles are listed on line 1,
// else from line 1.
void AddEllipsePolygonValueLists(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& window);
// The keys on lines 0 (and 1): the ellipse or the polygon, filled or as an
// outline, and the circles of the polygon when they are shown.
void AddEllipsePolygonLegend(std::vector<LegendItem>& items, const EllipsePolygonLegendValues& window);

}  // namespace kv
