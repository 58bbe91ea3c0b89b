// Opens arbitrary bytes as a text file (.txt) in the cryptography window,
// opened from the main menu: once as the plain text, which it encrypts, and
// once as the encrypted text, which it decrypts, by each of the three
// methods with a code the window accepts. The target catches nothing.
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.txt"), kv::fuzz::InputBytes(data, size)));
    kv::fuzz::RunInWindow("M_Kryptographie", QStringLiteral("Form230"), [](kv::Form& window) {
        for (const char* example : {"Beispiel11", "Beispiel21", "Beispiel31"}) {
            kv::fuzz::Trigger(window, example);
            kv::fuzz::Trigger(window, "ffnen2");
            kv::fuzz::Click(window, "Btn_Berechnen");
            kv::fuzz::Trigger(window, example);
            kv::fuzz::Trigger(window, "ffnen1");
            kv::fuzz::Click(window, "BitBtn1");
        }
    });
    return 0;
}
