// Opens arbitrary bytes as a point-list file of "Polygons" (.plg), opened
// from the main menu: File > Open and then the Calculate button, as a user
// would. Only the window's own handling stands between an error and the
// program's end; the target catches nothing. The decimal separator follows
// the input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.plg"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Polygone", QStringLiteral("Form96"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "ffnen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
