// Opens arbitrary bytes as a scene file of the spatial construction (.ddo)
// through the Open button of its tools window, which builds and redraws the
// scene of what it loaded (see Construction3DRun.h).
#include <cstdint>

#include "Construction3DRun.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectsScene.h"
#include "construction3d/SceneFiles.h"
#include "platform/gfx/Bitmap.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Scene3DState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Graph3D/input.ddo"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::RunConstruction3D([](kv::SpaceToolsWindow& tools) { kv::fuzz::Click(tools, "SpeedButton1"); });
    return 0;
}
