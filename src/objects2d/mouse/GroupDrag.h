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
// Records where every member lies at the press, relative to the reference
// point given in pixels (PixelX, PixelY) and world units (WorldX, WorldY).
void StoreGroupDragOffsets(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX,
                           double WorldY);

// Puts every member recorded at the press back at its press position moved by
// the reference's displacement; the series' point pickers keep their pixels
// until the next picker update.
void MoveDraggedGroup(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX, double WorldY);

}  // namespace kv
