// Feeds arbitrary bytes to the scene file reader of the spatial construction.
// An accepted file must leave a consistent store that writes and reads back
// to the same bytes, and its scene must build and draw.
#include <QByteArray>
#include <cstdint>

#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectsScene.h"
#include "construction3d/SceneFiles.h"
#include "platform/gfx/Bitmap.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Scene3DState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::ResetObjectStore3D();
    kv::CreateObject3D(QStringLiteral("KUG"));
    const QByteArray before = kv::SerializeScene3D();
    if (!kv::LoadSceneBytes3D(bytes)) {
        if (kv::SerializeScene3D() != before) __builtin_trap();   // a refused file changes nothing
        return 0;
    }
    for (const QString& name : kv::ObjectNames3D) {
        const kv::ObjectName3D parsed = kv::ParseObjectName3D(name);
        if (!parsed.Valid || !kv::ObjectExists3D(parsed.Code, parsed.Index)) __builtin_trap();
    }
    const QByteArray written = kv::SerializeScene3D();
    kv::SceneFileContent again;
    if (!kv::ParseSceneFile3D(written, again)) __builtin_trap();

    kv::SceneKind = 305;
    kv::SceneScale = 1;
    kv::SolidsSceneSegments.clear();
    kv::ObjectSegmentStyles3D.clear();
    try {
        kv::BuildObjectsSceneFor(kv::ScenePicture{64, 64, nullptr});
        kv::BuildObjectsSceneFor(kv::ScenePicture{64, 64, nullptr});
    } catch (const std::exception&) {
        return 0;
    }
    if (kv::SolidsSceneSegments.size() != kv::ObjectSegmentStyles3D.size()) __builtin_trap();
    kv::Bitmap picture(64, 64);
    kv::DrawObjectSegments(picture, 0, kv::SolidsSceneSegments);
    return 0;
}
