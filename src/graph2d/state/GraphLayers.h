// The picture layers of the 2D graph window. The main window creates the
// first six at start and frees them at its end; the graph window creates the
// topic and text layers for each opening. The window's layout sizes and
// clears them.
#pragma once
#include <QImage>
#include <QPoint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace kv {

inline constinit std::unique_ptr<Bitmap> GraphPicture{};      // the whole picture, 45 pixels of margin left of the plot
inline constinit std::unique_ptr<Bitmap> GraphObjectLayer{};  // objects and illustrations, combined by AND
inline constinit std::unique_ptr<Bitmap> GraphCurveLayer{};   // read through CurveLayer()
inline constinit std::unique_ptr<Bitmap> GraphComposite{};    // the composed picture while a parameter form is open
inline constinit std::unique_ptr<Bitmap> GraphAuxLayer{};     // read through AuxLayer()
inline constinit std::unique_ptr<Bitmap> PrintBitmap{};       // the paint box picture during print preview
inline constinit std::unique_ptr<Bitmap> TopicLayer{};        // layer of the interactive topic redraws
inline constinit std::unique_ptr<Bitmap> TextLayer{};         // analysis texts, combined 45 pixels to the right

// Creates the six layers the main window owns, in the order it creates them.
void CreateGraphPictureLayers();
// Frees them again.
void FreeGraphPictureLayers();

// The auxiliary layer gets a copy of the picture at every paint, but is
// seldom read. The paint notes the copy instead of making it; AuxLayer()
// makes a copy still due before handing out the layer, so its pixels are
// read and drawn on through it. The picture's pixels are shared meanwhile
// (a later write to the picture gives it pixels of its own), so the copy
// shows the picture as it was when noted.
// Due: the layer in colour everywhere, with picture at offset over it (a
// null picture: the layer cleared to colour).
void NoteAuxLayerCopy(const QImage& picture, QPoint offset, TColor colour);
// Forgets a copy still due, before the layer is cleared or written otherwise.
void DropAuxLayerCopy();
bool AuxLayerCopyDue();
// The auxiliary layer (nullptr before the main window made it) with any
// copy due made.
Bitmap* AuxLayer();

// The curve layer takes the picture's pixels at the end of a paint, and the
// redraw that follows writes a few small parts of the picture (the legend).
// Rather than the picture copying all its pixels for those writes, the layer
// lets go of them while the picture is written, takes them back after, and
// keeps its own pixels of the parts written aside; CurveLayer() puts them
// back before handing out the layer, so its pixels are read and drawn on
// through it. The parts are pixels of the layer at their top left corner.
using LayerPatches = std::vector<std::pair<QPoint, QImage>>;
void NoteCurveLayerPatches(LayerPatches patches);
void DropCurveLayerPatches();
bool CurveLayerPatchesDue();
// The curve layer (nullptr before the main window made it) with any parts
// kept aside put back and any clearing due made.
Bitmap* CurveLayer();

// The curve layer cleared to colour, made when it is next read through
// CurveLayer(); the brush is left as a clearing leaves it. Meanwhile the
// layer lets go of pixels it shares with the picture, so that the picture
// can be cleared and drawn on in place, and takes spare pixels instead.
void NoteCurveLayerClear(TColor colour);
bool CurveLayerClearDue();
// The curve layer takes the picture's pixels, in place of a clearing still
// due; its own pixels are kept as spare pixels.
void CurveLayerTakesPicture();

}  // namespace kv
