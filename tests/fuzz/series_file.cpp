// Opens arbitrary bytes as a series of measurements file (.mwd) in the series
// of measurements window, opened from the main menu: File > Open into the first
// series, then into the second, and the Calculate button on both, as a user
// would. Only the window's own handling stands between an error and the
// program's end; the target catches nothing. The decimal separator follows the
// input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.mwd"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Messreihen", QStringLiteral("Form179"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Rb_2");
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
