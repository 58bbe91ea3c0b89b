// The composite picture (GraphComposite) is cleared and given the redrawn
// picture at every paint, but read only while a parameter form is open. The
// clearing and the copy are noted instead, and made by Composite() when it
// hands out the layer; every read of the layer goes through it. A picture
// noted shares its pixels with the redraw's, as they were when noted.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace kv {

// Due: the layer in colour everywhere, and the source part of picture over
// it with its top left corner at offset (a null picture: nothing over it).
void NoteCompositeCopy(const QImage& picture, QRect source, QPoint offset, TColor colour);
void DropCompositeCopy();
// The colour of a clearing still due with no picture over it yet.
std::optional<TColor> CompositeClearDue();
// The composite picture (nullptr before the main window made it) with any
// clearing or copy due made.
Bitmap* Composite();

}  // namespace kv
