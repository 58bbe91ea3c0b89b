// A canvas on a paint box: paint boxes have no pixels of their own, so the
// canvas draws into the surface below, at the box's place and clipped to it.
#pragma once
#include <QPointer>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Containers.h"

namespace kv {

class PaintBoxCanvas {
public:
    // The canvas aimed at the box's current place; pen, brush and font stay
    // from earlier use. Without a box it draws nothing.
    Canvas& Of(PaintBox* box);
    // Ends the painter, so the surface can resize or refill its pixels.
    void End() { canvas_.End(); }
    // Forgets the target, for a surface whose pixels may go.
    void Detach() {
        canvas_.ClearTarget();
        image_ = nullptr;
    }

private:
    Canvas canvas_;
    QImage* image_ = nullptr;
    QRect clip_;
    QPointer<PaintBox> box_;
};

}  // namespace kv
