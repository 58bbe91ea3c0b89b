// Opens the Chinese Solitaire window from the main menu with arbitrary bytes
// as its board picture (Examples/Solitaire.bmp in the program folder), which
// the window reads as it opens, and paints the board with what it read; then
// "&New start", which reads the picture again and paints a new board, as a
// user would next. The window's own handling is all there is: an error that
// escapes it ends the run.
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::WriteProgramFile(QStringLiteral("Examples/Solitaire.bmp"), kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Solitaire", QStringLiteral("Form345"),
                          [](kv::Form& window) { kv::fuzz::Click(window, "ResetBtn"); });
    return 0;
}
