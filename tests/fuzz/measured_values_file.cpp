// Opens arbitrary bytes as a measured values file (.anf) in the statistical
// analysis window, opened from the main menu, through its File > Open command,
// and runs the Calculate button on what was loaded, as a user would next. The
// command's own handling is all there is: an error that escapes it ends the
// run, as it would end the program. The decimal separator follows the input
// (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.anf"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Statistik", QStringLiteral("Form11"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
