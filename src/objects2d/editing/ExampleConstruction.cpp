// The plane construction's part of an example that starts with objects: the
// example presets clear the store, load the example's object file into the
// graph window and update its object commands through these.
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/editing/ObjectList.h"

namespace kv {

namespace {

void ClearExampleObjects() { ClearAllObjects(false); }

void LoadExampleObjects(const QString& path) {
    if (Form2) Form2->LoadObjectFile(path);
}

void ExampleObjectsLoaded() {
    if (!Form2 || !ObjectNames) return;
    ObjectFileLoading = 1;
    Form2->UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ObjectFileLoading = 0;
}

constexpr ExampleConstruction kExampleConstruction{
    .Clear = ClearExampleObjects, .LoadFile = LoadExampleObjects, .FileLoaded = ExampleObjectsLoaded};

}  // namespace

const ExampleConstructionRegistration kExampleConstructionRegistration{kExampleConstruction};

}  // namespace kv
