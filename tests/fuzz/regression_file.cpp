// Opens arbitrary bytes as a regression file (.rgf) in the regression window,
// opened from the main menu, through its File > Open command, then runs
// Calculate and Save on what was loaded, as a user would next. The commands'
// own handling is all there is: an error that escapes them ends the run, as
// it would end the program. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QString file =
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.rgf"), kv::fuzz::InputBytes(data, size));
    kv::fuzz::ChooseInOpenDialogs(file);
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Regression", QStringLiteral("Form37"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
        kv::fuzz::Trigger(window, "Speichern1");
    });
    return 0;
}
