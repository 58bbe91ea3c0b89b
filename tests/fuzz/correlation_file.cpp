// Opens arbitrary bytes as a file of measured pairs (.mwd) in the correlation
// window, opened from the main menu, through its File > Open command, and
// runs the Calculate button on what was loaded. Only the window's own
// handling stands between an error and the program's end; the target
// catches nothing. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.mwd"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Korrelation", QStringLiteral("Form304"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
