// Creation and release of the main window's picture layers.
#include "graph2d/window/GraphLayers.h"

#include <optional>

#include "graph2d/window/CompositeLayer.h"

namespace kv {

namespace {

// A layer's pixels still to be made: the colour everywhere, the picture (if
// any) over it at the offset.
struct DueCopy {
    QImage Picture;   // shares the picture's pixels as they were when noted
    QRect Source;     // the part of it that is copied
    QPoint Offset;    // where that part's top left corner goes
    TColor Colour = clWhite;
    const Bitmap* Layer = nullptr;   // the layer and its pixels' key when noted:
    qint64 LayerKey = 0;             // a layer written since then drops the copy
};
inline constinit std::optional<DueCopy> gAuxCopyDue{};
inline constinit std::optional<DueCopy> gCompositeCopyDue{};

void Note(std::optional<DueCopy>& due, const Bitmap* layer, const QImage& picture, QRect source, QPoint offset,
          TColor colour) {
    if (!layer) return;
    due = DueCopy{picture, source & picture.rect(), offset, colour, layer, layer->Image().cacheKey()};
}

// Still due for the layer as it is now.
bool StillDue(const std::optional<DueCopy>& due, const Bitmap* layer) {
    return due && layer && due->Layer == layer && due->LayerKey == layer->Image().cacheKey();
}

Bitmap* MakeDue(std::optional<DueCopy>& due, Bitmap* layer) {
    if (!layer || !due) return layer;
    const bool still = StillDue(due, layer);
    const DueCopy copy = std::move(*due);
    due.reset();
    if (!still) return layer;
    Canvas& canvas = layer->Canvas();
    if (copy.Source.isEmpty()) {
        canvas.FillSolid(0, 0, layer->Width(), layer->Height(), copy.Colour);
        layer->NoteFilledWith(copy.Colour);
    } else {
        const QImage picture = copy.Picture.format() == QImage::Format_RGB32
                                   ? copy.Picture
                                   : copy.Picture.convertToFormat(QImage::Format_RGB32);
        const QRect& s = copy.Source;
        const QImage part(picture.constScanLine(s.top()) + s.left() * 4, s.width(), s.height(), picture.bytesPerLine(),
                          QImage::Format_RGB32);
        canvas.FillAndCombine(0, 0, layer->Width(), layer->Height(), copy.Colour, copy.Offset.x(), copy.Offset.y(), part,
                              RasterOp::SrcCopy);
    }
    canvas.End();
    return layer;
}

}  // namespace

void NoteAuxLayerCopy(const QImage& picture, QPoint offset, TColor colour) {
    Note(gAuxCopyDue, GraphAuxLayer.get(), picture, picture.rect(), offset, colour);
}

void DropAuxLayerCopy() { gAuxCopyDue.reset(); }

bool AuxLayerCopyDue() { return gAuxCopyDue.has_value(); }

Bitmap* AuxLayer() { return MakeDue(gAuxCopyDue, GraphAuxLayer.get()); }

void NoteCompositeCopy(const QImage& picture, QRect source, QPoint offset, TColor colour) {
    Note(gCompositeCopyDue, GraphComposite.get(), picture, source, offset, colour);
}

void DropCompositeCopy() { gCompositeCopyDue.reset(); }

std::optional<TColor> CompositeClearDue() {
    if (!StillDue(gCompositeCopyDue, GraphComposite.get()) || !gCompositeCopyDue->Source.isEmpty()) return {};
    return gCompositeCopyDue->Colour;
}

Bitmap* Composite() { return MakeDue(gCompositeCopyDue, GraphComposite.get()); }

void CreateGraphPictureLayers() {
    PrintBitmap = std::make_unique<Bitmap>();
    GraphPicture = std::make_unique<Bitmap>();
    GraphObjectLayer = std::make_unique<Bitmap>();
    GraphCurveLayer = std::make_unique<Bitmap>();
    GraphAuxLayer = std::make_unique<Bitmap>();
    GraphComposite = std::make_unique<Bitmap>();
}

void FreeGraphPictureLayers() {
    PrintBitmap.reset();
    GraphPicture.reset();
    GraphObjectLayer.reset();
    GraphCurveLayer.reset();
    GraphAuxLayer.reset();
    GraphComposite.reset();
    DropAuxLayerCopy();
    DropCompositeCopy();
}

}  // namespace kv
