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

// The curve layer's own pixels of the parts the picture wrote since the two
// shared their pixels, and the layer's pixels' key when noted.
struct DuePatches {
    LayerPatches Patches;
    qint64 LayerKey = 0;
};
inline constinit std::optional<DuePatches> gCurvePatchesDue{};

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
    DropCurveLayerPatches();
}

}  // namespace kv
