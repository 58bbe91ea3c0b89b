// The "Print window" and "Copy to clipboard" commands every window offers, and
// the vertical colour gradient the 3D windows paint their background with.
#pragma once
#include <QSize>

#include "platform/gfx/Color.h"

namespace kv {

class Bitmap;
class Form;

// Prints the window as the user sees it (menu bar and client area) on one
// page of the application's printer, scaled by PrintImageSize and placed at
// the page's top left corner. A printer that cannot start the job is reported
// in an error box; nothing is printed then.
void PrintWindow(Form& form);

// Puts a picture of the window's client area, client width by client height,
// on the clipboard.
void CopyWindowToClipboard(Form& form);

// The printed size of a window image: it keeps its aspect ratio and fills the
// page's shorter side, a portrait page its width, any other its height; when
// that would run past the page in the other direction, it fills that side
// instead. Each side is rounded to a whole pixel. An empty window gives an
// empty size.
QSize PrintImageSize(int formWidth, int formHeight, int pageWidth, int pageHeight);

// Fills the bitmap from top to bottom with horizontal bands whose colour runs
// from fromColor towards toColor. A bitmap of height 0 is left alone.
void FillVerticalGradient(Bitmap& bitmap, TColor fromColor, TColor toColor);

}  // namespace kv
