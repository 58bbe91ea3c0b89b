// Opens arbitrary bytes as the file of each of the five series objects of the
// plane construction (series of lines .obl, of arrows .obp, polyline .oby,
// polygon .obn, series of points .obu), each in its own dialog, opened from the
// graph window of the main menu's Construction command: File > Open in the
// dialog, then OK, which stores the object and draws it (the menus do not show
// the series of arrows and of points yet: those two are run once they do, and
// read through the same routine as the lines and the polyline). Only the
// windows' own handling stands between an error and the program's end; the
// target catches nothing. The decimal separator follows the input (see
// UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"

namespace {

struct SeriesKind {
    const char* menuItem;
    const char* dialog;
    const char* file;
};
constexpr SeriesKind kKinds[] = {
    {"Linienfolge1", "Form144", "Objects/input.obl"}, {"M_Pfeilfolge", "Form162", "Objects/input.obp"},
    {"Polylinie2", "Form145", "Objects/input.oby"},   {"Polygon3", "Form164", "Objects/input.obn"},
    {"Serieofpoints1", "Form158", "Objects/input.obu"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QByteArray input = kv::fuzz::InputBytes(data, size);
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunInWindow("M_Konstruktion1", QStringLiteral("Form2"), [&input](kv::Form& window) {
        for (const SeriesKind& kind : kKinds) {
            kv::fuzz::ChooseInOpenDialogs(kv::fuzz::WriteProgramFile(QString::fromLatin1(kind.file), input));
            kv::fuzz::TriggerWithSteps(window, kind.menuItem, QString::fromLatin1(kind.dialog), [](kv::Form& dialog) {
                kv::fuzz::Trigger(dialog, "ffnen1");
                kv::fuzz::Click(dialog, "Btn_Ok");
            });
        }
        (void)window.grab();
    });
    return 0;
}
