// Arbitrary text as the lines of the material constants list file, stored
// scrambled as the window's own writer stores it (the reading of the bytes
// on disk is the scrambled list target's): the window, opened from the main
// menu, shows a few quantities, adds a material to each and deletes the
// first row of its table. The target catches nothing. On a file the window
// takes as whole, every material added shows as one more row.
#include <cstdint>

#include "FuzzProgram.h"
#include "core/files/LineScrambler.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/MaterialConstants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QByteArray bytes = kv::fuzz::InputBytes(data, size);
    kv::fuzz::UseSeparatorFor(bytes);
    const QString path = kv::fuzz::WriteProgramFile(QStringLiteral("Lists/Matconst.emm"), QByteArray());
    kv::SaveScrambledListFile(path, kv::DecodeText(bytes).split(u'\n'));
    kv::fuzz::RunInWindow("M_Materialkonstanten", QStringLiteral("Form331"), [&](kv::Form& window) {
        auto* table = window.findChild<kv::ListBox*>(QStringLiteral("Lb_Rechts"));
        auto* name = window.findChild<kv::Edit*>(QStringLiteral("Edit1"));
        auto* value = window.findChild<kv::MaskEdit*>(QStringLiteral("Ed_Wert"));
        if (!table || !name || !value) kv::fuzz::SetupFailed("material constants window without its controls");
        for (int quantity : {0, 1, 11, 31}) {
            if (!kv::fuzz::ChooseListRow(window, "Lb_Links", quantity)) continue;
            QStringList lines;
            const bool whole = kv::LoadScrambledListFile(path, lines) && kv::MaterialFileIsWhole(lines);
            const int before = table->Items().Count();
            name->SetText(QStringLiteral("Iron"));
            value->SetText(QStringLiteral("7,87"));
            kv::fuzz::Click(window, "Btn_Uebernehmen");
            if (whole && table->Items().Count() != before + 1) __builtin_trap();
            if (kv::fuzz::ChooseListRow(window, "Lb_Rechts", 0)) kv::fuzz::Click(window, "Btn_Loeschen");
        }
    });
    return 0;
}
