// Feeds arbitrary bytes to the object file reader of the plane construction.
// A refused file must leave the construction as it was; an accepted one must
// leave names that all name stored records, and write bytes that read back
// and write again unchanged, also after every object has been translated
// into an image of its own and then reflected in place at a point and
// in a line (whatever counts the records hold).
#include <cstdint>

#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/LineReflection.h"
#include "objects2d/transform/PointReflection.h"
#include "objects2d/transform/Translation.h"
#include "objects2d/transform/TransformSelection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!kv::ObjectNames) kv::ObjectNames = std::make_unique<QStringList>();
    kv::ClearObjectStore();
    const std::int32_t point = kv::BeginNewObject(kv::kKindPKT);
    kv::ObjectNames->append(kv::ObjectEntry(kv::kKindPKT, point));
    const QByteArray before = kv::ObjectFileBytes({});

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::ObjectFileSwitches switches;
    if (!kv::ReadObjectFileBytes(bytes, switches)) {
        if (kv::ObjectFileBytes({}) != before) __builtin_trap();   // a refused file changes nothing
        return 0;
    }
    for (const QString& entry : *kv::ObjectNames) {
        int kind = 0;
        std::int32_t index = 0;
        if (kv::ObjectKindOfCode(QStringView(entry).left(3)) < 0) continue;
        if (!kv::ParseObjectEntry(entry, kind, index)) __builtin_trap();
        const bool stored = kv::WithObjectKind(kind, [index](auto store) {
            return index <= store.LastIndex && static_cast<std::size_t>(index) < store.Live.size();
        });
        if (!stored) __builtin_trap();
    }
    const QByteArray written = kv::ObjectFileBytes(switches);
    kv::ObjectFileSwitches again;
    if (!kv::ReadObjectFileBytes(written, again)) __builtin_trap();
    if (kv::ObjectFileBytes(again) != written) __builtin_trap();

    kv::ObjectSelectionKinds.clear();
    kv::ObjectSelectionIndices.clear();
    for (const QString& entry : *kv::ObjectNames) {
        kv::ObjectSelectionKinds.append(entry.left(3));
        kv::ObjectSelectionIndices.append(entry.mid(entry.indexOf(QLatin1Char('-')) + 1));
    }
    kv::ImageStyle style;
    kv::TransformationRun run;
    run.KeepOriginal = true;
    run.Style = &style;
    run.Geometry = [](int kind, std::int32_t index) { kv::TranslateObject(kind, index, 1, -1); };
    run.Provenance = kv::TranslationProvenance(1, -1);
    kv::RunTransformation(run);
    // The objects themselves reflected, at a point and then in a line.
    run.KeepOriginal = false;
    run.Geometry = [](int kind, std::int32_t index) { kv::ReflectObjectInPoint(kind, index, 0.5, -2); };
    run.Provenance.Number = 3;
    kv::RunTransformation(run);
    run.Geometry = [](int kind, std::int32_t index) { kv::ReflectObjectInLine(kind, index, {0, 1, 3, -2}); };
    run.Provenance.Number = 4;
    kv::RunTransformation(run);
    kv::ObjectSelectionKinds.clear();
    kv::ObjectSelectionIndices.clear();
    const QByteArray translated = kv::ObjectFileBytes(again);
    kv::ObjectFileSwitches third;
    if (!kv::ReadObjectFileBytes(translated, third)) __builtin_trap();
    if (kv::ObjectFileBytes(third) != translated) __builtin_trap();
    return 0;
}
