// The objects of the plane construction as the 2D graph window reaches
// them: the hooks it calls where it paints the construction, hands a click
// or drag to the objects, builds their context menu, places their palette
// and asks whether there are any.
#include "graph2d/window/GraphObjects.h"
#include "objects2d/dialogs/ObjectPaletteWindow.h"
#include "objects2d/drawing/ConstructionPass.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/mouse/ObjectDrag.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "objects2d/mouse/SnapRanges.h"

namespace kv {

namespace {

int ObjectCount() {
    return ObjectNames ? static_cast<int>(ObjectNames->size()) : -1;
}

void ReleasePalette() {
    if (!gObjectPaletteWindow) return;
    ObjectPaletteWindow* released = gObjectPaletteWindow;
    gObjectPaletteWindow = nullptr;
    released->Release();
}

bool OpenGrabbedObjectMenu(GraphWindow& form, int X, int Y) {
    if (GrabbedObjectKind() < 0) return false;
    OpenObjectContextMenu(form, X, Y);
    return true;
}

constexpr GraphObjectHooks kGraphObjectHooks{
    .Count = ObjectCount,
    .Modified = [] { return ObjectsModified != 0; },
    .ClearAll = ClearAllObjects,
    .Palette = [] { return static_cast<Form*>(gObjectPaletteWindow); },
    .CreatePalette = [] { CreateFormIfNeeded(gObjectPaletteWindow); },
    .ReleasePalette = ReleasePalette,
    .BuildContextMenu = BuildObjectContextMenu,
    .ShowContextItems = ShowObjectMenuItems,
    .OpenContextMenu = OpenGrabbedObjectMenu,
    .ResetPickers = ResetObjectPickerIndices,
    .HitTestPickers = HitTestObjectPickers,
    .UpdatePickerPositions = UpdatePickerPositions,
    .DragPicker = DragPicker,
    .FinishMouseOperation = FinishObjectMouseOperation,
    .DrawPickers = DrawObjectPickers,
    .Paint = PaintConstruction,
};

}  // namespace

const GraphObjectRegistration kGraphObjectRegistration{kGraphObjectHooks};

}  // namespace kv
