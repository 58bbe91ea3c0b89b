// Arbitrary bytes as the formula store (Formulas/fornorm.fxx) of the windows
// that list it: "Mathematical functions II", which lists its explicit formulae,
// takes the first into its edit and saves it in current, parametric and polar
// form; and "Functions in parametric and polar form", which lists the
// parametric and then the polar ones. Each window is opened from the main menu.
// Only the windows' own handling stands between an error and the program's end;
// the target catches nothing. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::WriteProgramFile(QStringLiteral("Formulas/fornorm.fxx"), kv::fuzz::InputBytes(data, size));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_MathFunk2", QStringLiteral("Form10"), [](kv::Form& window) {
        kv::fuzz::ChooseListRow(window, "Lb_Formeln", 0);
        for (const char* save : {"M_Normal1", "M_Param1", "M_Polar1"}) kv::fuzz::Trigger(window, save);
    });
    kv::fuzz::RunInWindow("M_ParamPolar", QStringLiteral("Form20"), [](kv::Form& window) {
        kv::fuzz::Click(window, "Rb_Param");
        kv::fuzz::ChooseListRow(window, "Lb_Formeln", 0);
        kv::fuzz::Click(window, "Rb_Polar");
        kv::fuzz::ChooseListRow(window, "Lb_Formeln", 0);
    });
    return 0;
}
