// Screen updates of the pixels that paint boxes draw on their surface.
#pragma once
#include <QRect>

namespace kv {

class Surface;

// Asks host to copy rect (its coordinates) of its pixels to the screen at
// its next paint. Drawing asks after every line: a rect inside the one this
// host was asked for last, with no surface painted since, is on its way
// already and is not asked for again.
void UpdateSurfacePixels(Surface& host, const QRect& rect);
// Called when a surface paints: requests made from then on wait for the next paint.
void SurfacePainting();

}  // namespace kv
