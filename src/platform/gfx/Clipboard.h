// Pictures on the system clipboard.
#pragma once
#include <QImage>

namespace kv {

// Places a copy of the picture on the clipboard.
void SetClipboardImage(const QImage& image);
// True when the clipboard holds a picture.
bool ClipboardHasImage();
// The clipboard's picture as a 32-bit image; a null image when it holds none.
QImage ClipboardImage();

}  // namespace kv
