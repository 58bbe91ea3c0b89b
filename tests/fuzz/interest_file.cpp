// Opens arbitrary bytes as an annual interest file (.zin) in the annual
// interest window, opened from the main menu, through its File > Open
// command, and runs the Calculate button on what was loaded, as a user would
// next (a results window it opens is closed by the fuzz window's handlers).
// The command's own handling is all there is: an error that escapes it ends
// the run. The decimal separator follows the input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.zin"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Jahreszinsen", QStringLiteral("Form225"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
