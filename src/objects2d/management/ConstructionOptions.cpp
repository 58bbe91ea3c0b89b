// The options of the plane construction: their style lists, their Global.ini
// keys and their factory values.
#include "objects2d/management/ConstructionOptions.h"

#include "core/settings/SettingsFiles.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Pen style ordinals of the object records.
constexpr std::uint8_t kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3;

// The string is built on the first call and shared by all later ones.
const QString& Section() {
    static const QString section = QStringLiteral("Objekt");
    return section;
}

// A pen style without a code writes nothing, so the key keeps whatever Global.ini already holds.
void WriteStyle(const QString& key, std::uint8_t penStyle) {
    const QString code = OptionLineStyleCode(penStyle);
    if (!code.isEmpty()) IniWriteString(GlobalIni, Section(), key, code);
}

}  // namespace

// Counterpart of TakeOptionStyleEntry. The list order differs from the pen style numbers: dash-dot
// is style 3 but entry 2, dot is style 2 but entry 3.
int OptionStyleEntryOf(std::uint8_t penStyle, std::uint8_t width) {
    switch (penStyle) {
    // The width matters for the solid pen only; a dashed pen of width 2 still shows entry 1, and
    // taking that entry back makes its width 1.
    case kSolid: return width == 1 ? 0 : 4;
    case kDash: return 1;
    case kDashDot: return 2;
    case kDot: return 3;
    default: return -1;
    }
}

void TakeOptionStyleEntry(int entry, std::uint8_t& penStyle, std::uint8_t& width) {
    // Set before the switch, so the width becomes 1 even when no entry matches and the style is
    // kept.
    width = 1;
    switch (entry) {
    case 0: penStyle = kSolid; break;
    case 1: penStyle = kDash; break;
    case 2: penStyle = kDashDot; break;
    case 3: penStyle = kDot; break;
    case 4:
        penStyle = kSolid;
        width = 2;
        break;
    default: break;
    }
}

// The codes follow the list entries, not the pen style numbers, so style 3 is stored as "2".
QString OptionLineStyleCode(std::uint8_t penStyle) {
    switch (penStyle) {
    case kSolid: return QStringLiteral("0");
    case kDash: return QStringLiteral("1");
    case kDashDot: return QStringLiteral("2");
    case kDot: return QStringLiteral("3");
    default: return {};
    }
}

ConstructionOptionValues CurrentConstructionOptions() {
    // Filled by position, so the order has to match the fields of ConstructionOptionValues.
    return {HelplineColor,      HelplinePenStyle,  HelplineWidth,
            MirrorLineColor,    MirrorLinePenStyle, MirrorLineWidth,
            ReferencePointsOption != 0, ReferencePointColor};
}

void SaveConstructionOptions(const ConstructionOptionValues& v) {
    IniWriteString(GlobalIni, Section(), QStringLiteral("HelplineCol"), IntToStr(v.HelplineColor));
    WriteStyle(QStringLiteral("HelplineStyle"), v.HelplinePenStyle);
    // Only thick or not is stored; a width other than 1 counts as thick.
    IniWriteBool(GlobalIni, Section(), QStringLiteral("HelplineBold"), v.HelplineWidth != 1);
    IniWriteString(GlobalIni, Section(), QStringLiteral("HelpMirrCol"), IntToStr(v.MirrorLineColor));
    WriteStyle(QStringLiteral("HelpMirrStyle"), v.MirrorLinePenStyle);
    IniWriteBool(GlobalIni, Section(), QStringLiteral("HelpMirrBold"), v.MirrorLineWidth != 1);
    IniWriteBool(GlobalIni, Section(), QStringLiteral("Refpkt"), v.ReferencePoints);
    IniWriteString(GlobalIni, Section(), QStringLiteral("RefpktCol"), IntToStr(v.ReferencePointColor));
}

void ApplyConstructionOptions(const ConstructionOptionValues& v) {
    HelplineColor = v.HelplineColor;
    HelplinePenStyle = v.HelplinePenStyle;
    HelplineWidth = v.HelplineWidth;
    MirrorLineColor = v.MirrorLineColor;
    MirrorLinePenStyle = v.MirrorLinePenStyle;
    MirrorLineWidth = v.MirrorLineWidth;
    ReferencePointsOption = v.ReferencePoints ? 1 : 0;
    ReferencePointColor = v.ReferencePointColor;
}

void RestoreFactoryConstructionOptions() {
    // The default member values are the factory settings, for instance pen style 3 for the
    // auxiliary lines, stored as "2".
    const ConstructionOptionValues factory;
    SaveConstructionOptions(factory);
    // ApplyConstructionOptions overwrites the switch as well, so its value is kept here and put
    // back; Global.ini still receives the factory value.
    const std::uint8_t shown = ReferencePointsOption;
    ApplyConstructionOptions(factory);
    ReferencePointsOption = shown;
}

}  // namespace kv
