// Opens arbitrary bytes as a complex system file (.lkm) in the complex set of
// equations, opened from the main menu: File > Load and then the Calculate
// button, as a user would. Only the window's own handling stands between an
// error and the program's end; the target catches nothing. The decimal
// separator follows the input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.lkm"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_KomplexLGS", QStringLiteral("Form202"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "Laden1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
