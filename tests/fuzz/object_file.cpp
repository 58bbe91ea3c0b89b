// Opens arbitrary bytes as an object file of the plane construction (.obo,
// or .obm for inputs of even length) in the graph window opened from the
// main menu's Construction command: Load object file, which draws what it
// loaded, then Save object file as. Only the window's own handling stands
// between an error and the program's end; the target catches nothing.
//
// What the window wrote must read back and write again unchanged, also after
// every object has been translated into an image of its own and then
// reflected in place at a point and in a line (whatever counts the records
// hold): checked on the program's object store after the window has closed.
#include <QFile>
#include <cstdint>

#include "FuzzProgram.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/LineReflection.h"
#include "objects2d/transform/PointReflection.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/Translation.h"

namespace {

void CheckWrittenFile(const QByteArray& written) {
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
    run.KeepOriginal = false;
    run.Geometry = [](int kind, std::int32_t index) { kv::ReflectObjectInPoint(kind, index, 0.5, -2); };
    run.Provenance.Number = 3;
    kv::RunTransformation(run);
    run.Geometry = [](int kind, std::int32_t index) { kv::ReflectObjectInLine(kind, index, {0, 1, 3, -2}); };
    run.Provenance.Number = 4;
    kv::RunTransformation(run);
    kv::ObjectSelectionKinds.clear();
    kv::ObjectSelectionIndices.clear();
    const QByteArray transformed = kv::ObjectFileBytes(again);
    kv::ObjectFileSwitches third;
    if (!kv::ReadObjectFileBytes(transformed, third)) __builtin_trap();
    if (kv::ObjectFileBytes(third) != transformed) __builtin_trap();
    kv::ClearObjectStore();
    kv::ObjectNames->clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QString name = size % 2 == 0 ? QStringLiteral("Graphics/input.obm") : QStringLiteral("Graphics/input.obo");
    kv::fuzz::ChooseInOpenDialogs(kv::fuzz::WriteProgramFile(name, kv::fuzz::InputBytes(data, size)));
    const QString saved = kv::fuzz::ProgramPath(QStringLiteral("Graphics/saved.obo"));
    QFile::remove(saved);
    kv::fuzz::RunInWindow("M_Konstruktion1", QStringLiteral("Form2"), [&saved](kv::Form& window) {
        kv::fuzz::Trigger(window, "M_Objekteladen");
        (void)window.grab();
        kv::fuzz::ChooseInSaveDialogs(saved);
        kv::fuzz::Trigger(window, "M_Objektdateispeichernunter");
        kv::fuzz::ChooseInSaveDialogs(QString());
    });
    QFile file(saved);
    if (file.open(QIODevice::ReadOnly)) CheckWrittenFile(file.readAll());
    return 0;
}
