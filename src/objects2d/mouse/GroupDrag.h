// Dragging a group along with a grabbed object: the objects of the grabbed
// object's block, or those marked in the object snap range, follow the
// grabbed main picker rigidly.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// Group membership: a block member whose block name equals blockName (ASCII
// case ignored), or a marked object that belongs to no block. Horizontal and
// vertical lines and ranges never take part.
// Writes into every member, beside each point and picker the group moves,
// its offset from the reference point given in pixels (PixelX, PixelY) and
// world units (WorldX, WorldY).
void StoreGroupDragOffsets(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX,
                           double WorldY);

// Puts every point and picker of every member at the new reference minus its
// stored offset; the series' point pickers keep their pixels until the next
// picker update. A member in the slope form gets its slope and intercept
// from its moved points.
void MoveDraggedGroup(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX, double WorldY);

}  // namespace kv
