// Creation and release of the main window's picture layers.
#include "graph2d/window/GraphLayers.h"

namespace kv {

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
}

}  // namespace kv
