// The walk the two reflections of the plane construction share: every point
// of a record of any of the 29 kinds, pickers included, goes through the
// reflection's point map; the values that follow from the points (rim
// pickers, equation constant, slope form, centre and corner offsets of a
// rectangle, incentre of a triangle) are set again from the images; a turn
// of the object's own is passed through the reflection's angle map.
#pragma once
#include <cstdint>
#include <functional>

namespace kv {

struct ReflectionMap {
    // The image of the point (x, y), written back into x and y.
    std::function<void(double& x, double& y)> Point;
    // The image of an object's own turn, in degrees.
    std::function<double(double angle)> Angle;
    // The height of the image of a horizontal line at height c, and the x
    // position of the image of a vertical line at x = c.
    std::function<double(double c)> HorizontalLine;
    std::function<double(double c)> VerticalLine;
    // A line reflection reverses the turning sense: the two end points of a
    // sector, arc or segment trade places.
    bool SwapArcEnds = false;
};

// Reflects record index of the kind (block order index) by the map. Nothing
// happens for an index that names no record.
void ReflectObject(int kind, std::int32_t index, const ReflectionMap& map);

}  // namespace kv
