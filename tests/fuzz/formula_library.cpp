// Opens arbitrary bytes as a formula library in the window for calculations
// with self-defined formulae, opened from the main menu. A library is five
// files (.fmv names, .fmw values, .fmt designations of the variables, .fmf
// formulae, .fmk designations of the formulae): the input is cut into them
// at each line "--8<--". File > Open, then the first formula chosen in its
// list and calculated, as a user would. Only the window's own handling
// stands between an error and the program's end; the target catches
// nothing. The decimal separator follows the input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QList<QByteArray> parts = kv::fuzz::InputParts(kv::fuzz::InputBytes(data, size), 5);
    const char* extensions[] = {"fmv", "fmw", "fmt", "fmf", "fmk"};
    for (int k = 0; k < 5; ++k)
        kv::fuzz::WriteProgramFile(QStringLiteral("Formulas/input.") + QLatin1String(extensions[k]), parts[k]);
    kv::fuzz::ChooseInOpenDialogs(kv::fuzz::ProgramPath(QStringLiteral("Formulas/input.fmv")));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Formelbibliothek", QStringLiteral("Form125"), [](kv::Form& window) {
        kv::fuzz::Trigger(window, "Oeffnen1");
        kv::fuzz::ChooseListRow(window, "Lb_Variable", 0);
        kv::fuzz::ChooseListRow(window, "Lb_Formel", 0);
        kv::fuzz::Click(window, "Btn_Berechnen");
    });
    return 0;
}
