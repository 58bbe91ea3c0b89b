// Opens arbitrary bytes as a point-list file (.abb) in the affine maps
// window, opened from the main menu: File > Open, then "&Calculate" and
// "&Graph" on what was placed, as a user would next. Only the window's own
// handling stands between an error and the program's end; the target catches
// nothing. The decimal separator follows the input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.abb"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Affin", QStringLiteral("Form99"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
        kv::fuzz::Click(window, "Btn_Graph");
    });
    return 0;
}
