// Opens arbitrary bytes as a self-built file in the 3D self-build window,
// opened from the main menu once for lines (.sbf) and once for points
// (.sbp): File > Open, then the Graph button, which builds the scene and
// opens the 3D window (closed again at once). Only the window's own handling
// stands between an error and the program's end; the target catches
// nothing. The decimal separator follows the input (see UseSeparatorFor).
#include <cstdint>

#include "FuzzProgram.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/TextFiles.h"
#include "topics/forms3d/SelfbuildEntries.h"
#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/state/Scene3DState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    const QByteArray input = kv::fuzz::InputBytes(data, size);
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    const auto openAndGraph = [](kv::Form& window) {
        kv::fuzz::Trigger(window, "Oeffnen1");
        kv::fuzz::Click(window, "Btn_Graph");
    };
    kv::fuzz::ChooseInOpenDialogs(kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.sbf"), input));
    kv::fuzz::RunInWindow("M_3DSelbstLinien", QStringLiteral("Form3"), openAndGraph);
    kv::fuzz::ChooseInOpenDialogs(kv::fuzz::WriteProgramFile(QStringLiteral("Files/input.sbp"), input));
    kv::fuzz::RunInWindow("M_3DSelbstPunkte", QStringLiteral("Form3"), openAndGraph);
    return 0;
}
