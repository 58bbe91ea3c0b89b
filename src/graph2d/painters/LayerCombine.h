// Combining whole picture layers: the painter and the topic redraws put one
// layer onto another with a raster operation, the source taken whole.
#pragma once

#include "platform/gfx/Bitmap.h"

namespace kv {

// Draws all of layer onto target with its top left corner at (x, y),
// combined by op (copy, or AND so that white is transparent); the target
// clips it.
inline void CombineLayer(Canvas& target, int x, int y, const Bitmap& layer, RasterOp op) {
    const RasterOp saved = target.CopyMode;
    target.CopyMode = op;
    target.Draw(x, y, layer);
    target.CopyMode = saved;
}

}  // namespace kv
