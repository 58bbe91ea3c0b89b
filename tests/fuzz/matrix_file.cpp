// Opens arbitrary bytes as a matrix file (.lma) in the matrices window, opened
// from the main menu: File > Load matrix A, then Load matrix B, and the
// Calculate button with the operation the window starts with. Only the window's
// own handling stands between an error and the program's end; the target
// catches nothing. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.lma"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Matrizen", QStringLiteral("Form33"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "MatrixAladen1");
        kv::fuzz::Trigger(window, "MatrixBladen1");
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
