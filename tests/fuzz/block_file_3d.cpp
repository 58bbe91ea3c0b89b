// Appends arbitrary bytes as a block file (.blo) to a construction of a
// point, a text and an ellipse, through the Block button of the tools
// window, which builds and redraws the scene (see Construction3DRun.h). The
// construction comes from a scene file written by the program's own writer
// and opened first; the objects it held keep their names whatever the block
// holds.
#include <cstdint>

#include "Construction3DRun.h"

namespace {

const QStringList kBefore{QStringLiteral("PKT-0"), QStringLiteral("TXT-1"), QStringLiteral("ELL-0")};

QString BaseScene() {
    static const QString path = [] {
        kv::ResetObjectStore3D();
        kv::CreateObject3D(QStringLiteral("PKT"));
        kv::CreateObject3D(QStringLiteral("TXT"));
        kv::CreateObject3D(QStringLiteral("ELL"));
        if (kv::ObjectNames3D != kBefore) kv::fuzz::SetupFailed("the base construction");
        const QByteArray bytes = kv::SerializeScene3D();
        kv::ResetObjectStore3D();
        return kv::fuzz::WriteProgramFile(QStringLiteral("Graph3D/base.ddo"), bytes);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QString base = BaseScene();
    const QString block = kv::fuzz::WriteProgramFile(QStringLiteral("Graph3D/input.blo"), kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunConstruction3D([&](kv::TForm186& tools) {
        kv::fuzz::ChooseInOpenDialogs(base);
        kv::fuzz::Click(tools, "SpeedButton1");
        if (kv::ObjectNames3D != kBefore) kv::fuzz::SetupFailed("the base construction did not load");
        kv::fuzz::ChooseInOpenDialogs(block);
        kv::fuzz::Click(tools, "SpeedButton3");
        if (kv::ObjectNames3D.mid(0, kBefore.size()) != kBefore) __builtin_trap();
    });
    return 0;
}
