// Opens arbitrary bytes as a linear system file (.lga) in both windows that
// read one, each opened from the main menu: the linear set of equations
// (up to 20 unknowns) and the Gaussian algorithm (up to 8). In each, File >
// Load and then the Calculate button, as a user would. Only the windows' own
// handling stands between an error and the program's end; the target
// catches nothing. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.lga"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    const auto loadAndCalculate = [](kv::Form& window) {
        kv::fuzz::Trigger(window, "Laden1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    };
    kv::fuzz::RunInWindow("M_LGS", QStringLiteral("Form15"), loadAndCalculate);
    kv::fuzz::RunInWindow("M_Gauss", QStringLiteral("Form234"), loadAndCalculate);
    return 0;
}
