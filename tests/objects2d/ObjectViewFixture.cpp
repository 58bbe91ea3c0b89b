/*
 * Puts the global state of the graph window into a fixed view for tests that paint objects, and
 * reads the painted pixels back from the object layer. The state is shared by the whole process,
 * so each set-up has a matching tear-down. The store fixture builds on the view fixture: it sets
 * up the view first and takes it down last.
 */
#include "ObjectViewFixture.h"

#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Bitmap.h"

namespace kv::test {

void ObjectViewTest::SetUp() {
    // The reset comes first, as it would otherwise undo the values set below.
    ResetGraphWindowState();
    ViewXMin = -10;
    ViewXMax = 10;
    ViewYMin = -10;
    ViewYMax = 10;
    // These values depend on each other: 20 world units over 200 pixels make 0.1, and 10 / 0.1
    // puts the origin at pixel 100. Change the range, the scale, the origin and the layer size
    // together.
    ViewScaleX = ViewScaleY = 0.1;
    ViewOriginX = ViewOriginY = 100;
    GraphTopOffset = 0;
    GraphObjectLayer = std::make_unique<Bitmap>(200, 200);
    HelplineColor = kAuxColour;
    HelplinePenStyle = 0;
    HelplineWidth = 1;
    MirrorLineColor = kMirrorColour;
    MirrorLinePenStyle = 0;
    MirrorLineWidth = 1;
    ReferencePointColor = kDotColour;
    ReferencePointsOption = 0;
    AuxObjectsMode = 0;
    AuxLinesVisible = 0;
    ShowObjectLabels = 0;
    FrontObjectKind = BackObjectKind = 0;
    for (auto* list : {&LabelListX, &LabelListY, &LabelListText, &MergedLabelX, &MergedLabelY, &MergedLabelText})
        *list = std::make_unique<QStringList>();
}

void ObjectViewTest::TearDown() {
    for (auto* list : {&LabelListX, &LabelListY, &LabelListText, &MergedLabelX, &MergedLabelY, &MergedLabelText})
        list->reset();
    GraphObjectLayer.reset();
    ResetGraphWindowState();
}

TColor ObjectViewTest::Pixel(int x, int y) const { return GraphObjectLayer->Canvas().Pixel(x, y); }

// Searches the 3 x 3 block around the pixel, so a line rounded to the neighbouring pixel still
// counts.
bool ObjectViewTest::ColourNear(int x, int y, TColor colour) const {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

int ObjectViewTest::CountColour(TColor colour) const {
    int n = 0;
    for (int y = 0; y < GraphObjectLayer->Height(); ++y)
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            if (Pixel(x, y) == colour) ++n;
    return n;
}

void ObjectPaintStoreTest::SetUp() {
    ObjectViewTest::SetUp();
    ClearObjectStore();
    for (const ObjectKindIndex& kind : kObjectKindIndices) *kind.undo = -1;
}

void ObjectPaintStoreTest::TearDown() {
    ClearObjectStore();
    for (const ObjectKindIndex& kind : kObjectKindIndices) *kind.undo = -1;
    ObjectViewTest::TearDown();
}

}  // namespace kv::test
