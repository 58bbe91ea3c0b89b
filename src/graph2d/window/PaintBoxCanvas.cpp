// Canvases of paint boxes on their host surface.
#include "graph2d/window/PaintBoxCanvas.h"

#include <algorithm>

#include "platform/ui/Surface.h"
#include "platform/ui/SurfaceUpdates.h"

namespace kv {

Canvas& PaintBoxCanvas::Of(PaintBox* box) {
    QPoint origin;
    Surface* host = box ? box->Host(&origin) : nullptr;
    if (!host) {
        canvas_.ClearTarget();
        canvas_.OnChange = nullptr;
        image_ = nullptr;
        return canvas_;
    }
    // The surface makes new pixels when its size changed; our painter must
    // not be open on the old ones then.
    const QRect clip(origin, box->size());
    if (image_ && image_->size() != QSize(std::max(1, host->width()), std::max(1, host->height()))) canvas_.End();
    QImage* image = &host->Image();
    if (image == image_ && origin == canvas_.Origin() && clip == clip_ && box == box_) return canvas_;
    canvas_.SetImage(image, origin, clip);
    image_ = image;
    clip_ = clip;
    box_ = box;
    // What was drawn is shown at the box's place on its surface, as the
    // box's PixelsChanged asks; the place is the one drawn on, taken here
    // once rather than looked up again after every line.
    const QPointer<PaintBox> guarded(box);
    const QPointer<Surface> surface(host);
    canvas_.OnChange = [guarded, surface, clip] {
        if (guarded && surface) UpdateSurfacePixels(*surface, clip);
    };
    return canvas_;
}

}  // namespace kv
