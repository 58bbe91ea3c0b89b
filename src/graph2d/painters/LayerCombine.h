// Combining whole picture layers: the painter and the topic redraws put one
// layer onto another with a raster operation, the source taken whole, and
// clear layers to the background colour.
#pragma once

#include "platform/gfx/Bitmap.h"

namespace kv {

// Draws all of layer onto target with its top left corner at (x, y),
// combined by op (copy, or AND so that white is transparent); the target
// clips it.
inline void CombineLayer(Canvas& target, int x, int y, const Bitmap& layer, RasterOp op) {
    if (layer.Empty()) return;
    if (!layer.Transparent) {
        target.CombineImage(x, y, layer.Image(), op);
        return;
    }
    const RasterOp saved = target.CopyMode;
    target.CopyMode = op;
    target.Draw(x, y, layer);
    target.CopyMode = saved;
}

// Fills the canvas rectangle (0, 0)-(width, height) with colour and leaves
// the brush solid in that colour, as a brush fill of it does.
inline void FillWithBrush(Canvas& canvas, int width, int height, TColor colour) {
    canvas.Brush.SetColor(colour);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillSolid(0, 0, width, height, colour);
}

}  // namespace kv
