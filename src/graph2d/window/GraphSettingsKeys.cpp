// Reading the view-range keys of Global.ini.
#include "graph2d/window/GraphSettingsKeys.h"

#include "core/settings/SettingsFiles.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Parses into a local and assigns only on success, so a failed read leaves the default that the
// caller's field already holds.
void ReadKey(const char* ident, double& value) {
    long double read = 0;
    if (TryStrToFloat(IniReadString(GlobalIni, QStringLiteral("Graph"), QString::fromLatin1(ident)), read))
        value = static_cast<double>(read);
}

}  // namespace

DefaultRangeKeys ReadDefaultRangeKeys() {
    DefaultRangeKeys keys;
    ReadKey("XL-Koord", keys.XLKoord);
    ReadKey("XR-Koord", keys.XRKoord);
    ReadKey("YU-Koord", keys.YUKoord);
    ReadKey("YO-Koord", keys.YOKoord);
    ReadKey("XL-Gleich", keys.XLGleich);
    ReadKey("XR-Gleich", keys.XRGleich);
    ReadKey("YU-Gleich", keys.YUGleich);
    ReadKey("YO-Gleich", keys.YOGleich);
    ReadKey("YOPAR-Gleich", keys.YOPARGleich);
    ReadKey("XLPAR-Gleich", keys.XLPARGleich);
    // The pairs are checked after all keys are read, because a lower end from the file can clash
    // with an upper end that kept its default.
    return SaneRangeKeys(keys);
}

}  // namespace kv
