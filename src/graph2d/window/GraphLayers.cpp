// Creation and release of the main window's picture layers.
#include "graph2d/window/GraphLayers.h"

#include <optional>

namespace kv {

namespace {

struct AuxCopy {
    QImage Picture;   // shares the picture's pixels as they were when noted
    QPoint Offset;
    TColor Colour = clWhite;
    const Bitmap* Layer = nullptr;   // the layer and its pixels' key when noted:
    qint64 LayerKey = 0;             // a layer written since then drops the copy
};
inline constinit std::optional<AuxCopy> gAuxCopyDue{};

}  // namespace

void NoteAuxLayerCopy(const QImage& picture, QPoint offset, TColor colour) {
    if (!GraphAuxLayer) return;
    gAuxCopyDue = AuxCopy{picture, offset, colour, GraphAuxLayer.get(), GraphAuxLayer->Image().cacheKey()};
}

void DropAuxLayerCopy() { gAuxCopyDue.reset(); }

bool AuxLayerCopyDue() { return gAuxCopyDue.has_value(); }

Bitmap* AuxLayer() {
    if (!GraphAuxLayer || !gAuxCopyDue) return GraphAuxLayer.get();
    const AuxCopy due = std::move(*gAuxCopyDue);
    gAuxCopyDue.reset();
    if (due.Layer != GraphAuxLayer.get() || due.LayerKey != GraphAuxLayer->Image().cacheKey())
        return GraphAuxLayer.get();
    Canvas& canvas = GraphAuxLayer->Canvas();
    canvas.FillAndCombine(0, 0, GraphAuxLayer->Width(), GraphAuxLayer->Height(), due.Colour, due.Offset.x(),
                          due.Offset.y(), due.Picture, RasterOp::SrcCopy);
    canvas.End();
    return GraphAuxLayer.get();
}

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
}

}  // namespace kv
