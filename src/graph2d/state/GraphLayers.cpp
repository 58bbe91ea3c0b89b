// Creation and release of the main window's picture layers.
#include "graph2d/state/GraphLayers.h"

#include <optional>
#include <utility>

#include "graph2d/state/CompositeLayer.h"

namespace kv {

namespace {

void FillWithColour(Bitmap& layer, TColor colour) {
    layer.Canvas().FillSolid(0, 0, layer.Width(), layer.Height(), colour);
    layer.NoteFilledWith(colour);
    layer.Canvas().End();
}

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

// Forgets a copy still due. Pixels held by it alone are kept as spare
// pixels for the next picture that needs its own.
void Forget(std::optional<DueCopy>& due) {
    if (!due) return;
    QImage picture = std::move(due->Picture);
    due.reset();
    KeepSparePixels(std::move(picture));
}

void Note(std::optional<DueCopy>& due, const Bitmap* layer, const QImage& picture, QRect source, QPoint offset,
          TColor colour) {
    if (!layer) return;
    Forget(due);
    due = DueCopy{picture, source & picture.rect(), offset, colour, layer, layer->Image().cacheKey()};
}

// Still due for the layer as it is now.
bool StillDue(const std::optional<DueCopy>& due, const Bitmap* layer) {
    return due && layer && due->Layer == layer && due->LayerKey == layer->Image().cacheKey();
}

Bitmap* MakeDue(std::optional<DueCopy>& due, Bitmap* layer) {
    if (!layer || !due) return layer;
    if (!StillDue(due, layer)) {
        Forget(due);
        return layer;
    }
    const DueCopy copy = std::move(*due);
    due.reset();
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

// The curve layer's own pixels of the parts the picture wrote since the two
// shared their pixels, and the layer's pixels' key when noted.
struct DuePatches {
    LayerPatches Patches;
    qint64 LayerKey = 0;
};
inline constinit std::optional<DuePatches> gCurvePatchesDue{};

// A clearing of the curve layer still to be made, and the layer's pixels'
// key when noted: a layer written or given other pixels since drops it.
struct DueClear {
    TColor Colour = clWhite;
    qint64 LayerKey = 0;
};
inline constinit std::optional<DueClear> gCurveClearDue{};

}  // namespace

void NoteCurveLayerPatches(LayerPatches patches) {
    if (!GraphCurveLayer || GraphCurveLayer->Empty() || patches.empty()) {
        gCurvePatchesDue.reset();
        return;
    }
    gCurvePatchesDue = DuePatches{std::move(patches), GraphCurveLayer->Image().cacheKey()};
}

void DropCurveLayerPatches() { gCurvePatchesDue.reset(); }

bool CurveLayerPatchesDue() {
    return gCurvePatchesDue && GraphCurveLayer && !GraphCurveLayer->Empty() &&
           gCurvePatchesDue->LayerKey == GraphCurveLayer->Image().cacheKey();
}

Bitmap* CurveLayer() {
    Bitmap* layer = GraphCurveLayer.get();
    if (gCurveClearDue) {
        const bool still = CurveLayerClearDue();
        const TColor colour = gCurveClearDue->Colour;
        gCurveClearDue.reset();
        if (still) FillWithColour(*layer, colour);
    }
    if (!gCurvePatchesDue) return layer;
    const bool still = CurveLayerPatchesDue();
    const DuePatches due = std::move(*gCurvePatchesDue);
    gCurvePatchesDue.reset();
    if (!still) return layer;   // the layer was given other pixels since
    Canvas& canvas = layer->Canvas();
    for (const auto& [at, pixels] : due.Patches) canvas.CombineImage(at.x(), at.y(), pixels, RasterOp::SrcCopy);
    canvas.End();
    return layer;
}

void NoteCurveLayerClear(TColor colour) {
    DropCurveLayerPatches();
    gCurveClearDue.reset();
    Bitmap* layer = GraphCurveLayer.get();
    if (!layer) return;
    Canvas& canvas = layer->Canvas();
    canvas.Brush.SetColor(colour);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    if (layer->Empty()) return;
    const QImage& pixels = std::as_const(*layer).Image();
    if (!pixels.isDetached()) {
        // The shared pixels are let go; what the layer holds instead is
        // cleared before it is read.
        QImage own = TakeSparePixels(pixels.size(), pixels.format());
        if (own.isNull()) own = QImage(pixels.size(), pixels.format());
        if (own.isNull()) {
            // No memory for pixels of its own: cleared at once.
            FillWithColour(*layer, colour);
            return;
        }
        layer->AdoptImage(std::move(own));
    }
    gCurveClearDue = DueClear{colour, std::as_const(*layer).Image().cacheKey()};
}

bool CurveLayerClearDue() {
    return gCurveClearDue && GraphCurveLayer && !GraphCurveLayer->Empty() &&
           std::as_const(*GraphCurveLayer).Image().cacheKey() == gCurveClearDue->LayerKey;
}

void CurveLayerTakesPicture() {
    Bitmap* layer = GraphCurveLayer.get();
    if (!layer || !GraphPicture) return;
    gCurveClearDue.reset();
    DropCurveLayerPatches();
    QImage own = std::as_const(*layer).Image();
    layer->ShareImage(*GraphPicture);
    KeepSparePixels(std::move(own));
}

void NoteAuxLayerCopy(const QImage& picture, QPoint offset, TColor colour) {
    Note(gAuxCopyDue, GraphAuxLayer.get(), picture, picture.rect(), offset, colour);
}

void DropAuxLayerCopy() { Forget(gAuxCopyDue); }

bool AuxLayerCopyDue() { return gAuxCopyDue.has_value(); }

Bitmap* AuxLayer() { return MakeDue(gAuxCopyDue, GraphAuxLayer.get()); }

void NoteCompositeCopy(const QImage& picture, QRect source, QPoint offset, TColor colour) {
    Note(gCompositeCopyDue, GraphComposite.get(), picture, source, offset, colour);
}

void DropCompositeCopy() { Forget(gCompositeCopyDue); }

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
    DropCurveLayerPatches();
    gCurveClearDue.reset();
    DropSparePixels();
}

}  // namespace kv
