// Combining whole picture layers: the painter and the topic redraws put one
// layer onto another with a raster operation, the source taken whole, and
// clear layers to the background colour.
#pragma once

#include <QRect>

#include "platform/gfx/Bitmap.h"

namespace kv {

// A picture that holds a copy of part of the graph area on the screen: the
// picture's pixels inside Region equal the screen's at picture point +
// Offset, for as long as neither image has changed since the copy (both
// still have the cache keys noted then; every write to an image, and every
// painter begun on it, changes its key). Copying the picture back onto the
// screen at that offset may leave that region out.
struct ScreenCopy {
    qint64 PictureKey = 0, ScreenKey = 0;
    QRect Region;    // picture coordinates
    QPoint Offset;   // from picture to screen canvas coordinates
};
inline constinit ScreenCopy GraphPictureScreenCopy{};

// Notes that picture now holds, inside region (picture coordinates), the
// pixels of the screen canvas at picture point + offset. Painters on both are
// ended, so that any later drawing changes a key.
inline void NoteScreenCopy(const QImage* picture, const Canvas& screen, QRect region, QPoint offset) {
    GraphPictureScreenCopy = ScreenCopy{};
    const QImage* host = screen.Image();
    if (!picture || !host || picture->isNull() || host->isNull()) return;
    Canvas::EndAllOn(picture);
    Canvas::EndAllOn(host);
    // Only what lies on both images and inside the screen's clip was copied.
    region &= picture->rect();
    region &= host->rect().translated(-screen.Origin() - offset);
    region &= screen.ClipRect().translated(-offset);
    if (region.isEmpty()) return;
    GraphPictureScreenCopy = ScreenCopy{picture->cacheKey(), host->cacheKey(), region, offset};
}

// The region of picture that still equals the screen at offset, or an empty one.
inline QRect UnchangedScreenCopy(const QImage* picture, const Canvas& screen, QPoint offset) {
    const ScreenCopy& copy = GraphPictureScreenCopy;
    const QImage* host = screen.Image();
    if (!picture || !host || copy.Region.isEmpty() || copy.Offset != offset) return {};
    if (picture->cacheKey() != copy.PictureKey || host->cacheKey() != copy.ScreenKey) return {};
    return copy.Region;
}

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
