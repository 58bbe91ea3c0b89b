// Appends arbitrary bytes as a block file (.blo) to a construction of a
// point, a text and an ellipse, through the Block button of the tools
// window, which builds and redraws the scene (see Construction3DRun.h). The
// construction comes from a scene file written by the program's own writer
// and opened first; the objects it held keep their names whatever the block
// holds. Whatever blocks it brought are then moved by the block operations
// (translated, then cancelled), dissolved and deleted through the block
// windows: the free objects stay as they were, and no block is left.
#include <cstdint>

#include "Construction3DRun.h"
#include "construction3d/BlockStore3D.h"
#include "construction3d/SpaceDeleteBlocksDialog.h"
#include "construction3d/SpaceBlockOperationsWindow.h"
#include "platform/ui/Controls.h"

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
    kv::fuzz::RunConstruction3D([&](kv::SpaceToolsWindow& tools) {
        kv::fuzz::ChooseInOpenDialogs(base);
        kv::fuzz::Click(tools, "SpeedButton1");
        if (kv::ObjectNames3D != kBefore) kv::fuzz::SetupFailed("the base construction did not load");
        kv::fuzz::ChooseInOpenDialogs(block);
        kv::fuzz::Click(tools, "SpeedButton3");
        if (kv::ObjectNames3D.mid(0, kBefore.size()) != kBefore) __builtin_trap();
        const QByteArray loaded = kv::SerializeScene3D();
        kv::fuzz::Click(tools, "Btn_BlockOP");
        if (kv::gSpaceBlockOperationsWindow && kv::gSpaceBlockOperationsWindow->Lb_Pruef->Items().Count() > 0) {
            kv::fuzz::WhenShown(QStringLiteral("Form212"), [](kv::Form& dialog) {
                kv::fuzz::Click(dialog, "Btn_Ok");   // the proposed translation is none: refused, then closed
                dialog.Close();
            });
            kv::fuzz::Click(*kv::gSpaceBlockOperationsWindow, "Btn_Verschieb");
        }
        if (kv::gSpaceBlockOperationsWindow) {
            kv::fuzz::Click(*kv::gSpaceBlockOperationsWindow, "Btn_Abbruch");
            kv::fuzz::ProcessEvents();
            if (kv::SerializeScene3D() != loaded) __builtin_trap();
        }
        if ((size >> 1) & 1) {   // half the inputs dissolve the blocks first, the others delete them at once
            kv::fuzz::Click(tools, "Btn_Blockloesen");
            if (kv::gSpaceDeleteBlocksDialog) kv::fuzz::Click(*kv::gSpaceDeleteBlocksDialog, "Btn_AlleLoesen");
            kv::fuzz::ProcessEvents();
            kv::fuzz::CheckConstruction3D();
            if (!kv::ListedBlocks3D().isEmpty()) __builtin_trap();
            if (kv::gSpaceDeleteBlocksDialog) kv::fuzz::Click(*kv::gSpaceDeleteBlocksDialog, "Btn_Abbruch");
            kv::fuzz::ProcessEvents();
        }
        kv::fuzz::Click(tools, "Btn_BlockLoeschen");
        if (kv::gSpaceDeleteBlocksDialog) kv::fuzz::Click(*kv::gSpaceDeleteBlocksDialog, "Btn_AlleLoeschen");
        kv::fuzz::ProcessEvents();
        if (kv::ObjectNames3D.mid(0, kBefore.size()) != kBefore) __builtin_trap();
        if (!kv::ListedBlocks3D().isEmpty()) __builtin_trap();
    });
    return 0;
}
