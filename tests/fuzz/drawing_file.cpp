// Opens arbitrary bytes as a drawing file (.zch) of the plane construction in
// the graph window opened from the main menu's Construction command: loading
// the drawing twice, which appends its objects each time and draws them,
// then saving the drawing. The File menu does not offer the two drawing
// commands (their items stay hidden), so their handlers run directly. Only
// the window's own handling stands between an error and the program's end;
// the target catches nothing.
//
// What the window wrote holds no block member, and it must append to an
// empty construction and write again unchanged: checked on the program's
// object store after the window has closed.
#include <QFile>
#include <cstdint>

#include "BlockFileCheck.h"
#include "FuzzProgram.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Graphics/input.zch"), kv::fuzz::InputBytes(data, size)));
    const QString saved = kv::fuzz::ProgramPath(QStringLiteral("Graphics/saved.zch"));
    QFile::remove(saved);
    kv::fuzz::RunInWindow("M_Konstruktion1", QStringLiteral("Form2"), [&saved](kv::Form& window) {
        auto& graph = static_cast<kv::GraphWindow&>(window);
        graph.M_ZeichnungladenClick(graph.M_Zeichnungladen);
        graph.M_ZeichnungladenClick(graph.M_Zeichnungladen);
        (void)window.grab();
        kv::fuzz::ChooseInSaveDialogs(saved);
        // Saving waits for objects, as the window's save commands do.
        if (kv::ObjectNames && !kv::ObjectNames->isEmpty()) graph.M_ZeichnungspeichernClick(graph.M_Zeichnungspeichern);
        kv::fuzz::ChooseInSaveDialogs(QString());
    });
    QFile file(saved);
    if (file.open(QIODevice::ReadOnly)) kv::fuzz::CheckWrittenBlockFile(file.readAll(), true);
    return 0;
}
