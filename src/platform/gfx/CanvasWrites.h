// Noting where one canvas draws: a layer cleared before and drawn on in a
// small part only needs that part cleared and combined again.
#pragma once
#include <QRect>

namespace kv {

class Canvas;

// Starts noting the places the canvas draws on (one canvas at a time; a
// new start ends the one before).
void StartNotingWrites(const Canvas& canvas);
// Stops, and tells a rectangle (image coordinates) that holds every pixel
// the canvas changed since the start. An operation that cannot tell where
// it draws, handing out the canvas's painter or image, or a new target
// counts as the whole clip rectangle.
QRect StopNotingWrites(const Canvas& canvas);

}  // namespace kv
