// Opens arbitrary bytes as a determinant file (.ldt) in the determinants
// window, opened from the main menu, through its File > Load command, and
// runs the Calculate button on what was loaded. Only the window's own
// handling stands between an error and the program's end; the target
// catches nothing. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.ldt"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Determinanten", QStringLiteral("Form82"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "Laden1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
