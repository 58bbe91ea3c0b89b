// The values and rules of the group properties dialog.
#include "objects2d/management/GroupProperties.h"

#include <algorithm>

#include "objects2d/editing/ObjectStore.h"

namespace kv {

// Turns the choices of the properties dialog into record values. The Group* variables are the
// shared state: they are reset here, filled by the dialog, and read by ApplyGroupProperties, which
// therefore has to run after the dialog is confirmed. The other functions are plain lookups that
// tell the dialog which controls a kind needs and which values a box entry stands for.
void ResetGroupProperties() {
    GroupLineColor = 0;
    GroupLineStyle = 0;
    GroupLineWidth = 1;
    GroupFillColor = 0xFF0000;
    GroupFillPattern = 0;
    GroupFilled = 0;
    // Must agree with the value the dialog's constructor gives Sp_DM, because OK takes the number
    // from that control.
    GroupDiameter = 3;
    GroupFontColor = 0;
    GroupFontName = QStringLiteral("Arial");
    GroupFontSize = 8;
    GroupFontStyle = 0;
}

namespace {

bool IsOneOf(QStringView kind, std::initializer_list<const char*> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return kind == QLatin1String(c); });
}

}  // namespace

// A kind in none of the lists, such as ELL, keeps the defaults: line, fill colour and pattern, but
// neither diameter nor font.
GroupControls GroupControlsOf(QStringView kind) {
    GroupControls c;
    if (IsOneOf(kind, {"KRB", "POL", "PLY", "LFO", "STR", "GPE", "GHE", "GVE", "GSE", "GTE"})) {
        c.FillColour = c.FillPattern = false;
        c.Lower = true;
    } else if (IsOneOf(kind, {"PFO", "PFD", "PFE", "PKT", "PUF"})) {
        c.FillPattern = false;
        // Arrows get here too and keep the fill colour controls, but have no diameter.
        c.Diameter = IsOneOf(kind, {"PKT", "PUF"});
    } else if (IsOneOf(kind, {"TEE", "TME"})) {
        c.Line = c.FillColour = c.FillPattern = false;
        c.Font = true;
    }
    return c;
}

PenChoice PenChoiceOfEntry(int entry) {
    // The entry is a position in the box, not a style: entry 2 stores style 3, and entry 4 is
    // style 0 again with width 2. A box without a selection (-1) gets entry 0.
    static constexpr PenChoice kChoices[5] = {{0, 1}, {1, 1}, {3, 1}, {2, 1}, {0, 2}};
    return entry >= 0 && entry < 5 ? kChoices[entry] : kChoices[0];
}

std::uint8_t FillPatternOfEntry(int entry) {
    // Not in numeric order: entry 3 stores 5 and entry 4 stores 4.
    static constexpr std::uint8_t kPatterns[7] = {0, 2, 3, 5, 4, 6, 7};
    return entry >= 0 && entry < 7 ? kPatterns[entry] : kPatterns[0];
}

void ApplyGroupProperties(QStringView kind) {
    const int k = ObjectKindOfCode(kind);
    if (k < 0) return;
    WithObjectKind(k, [&](auto store) {
        // The smaller bound wins: a LastIndex of 9 with 8 records stops at 7, and an empty store
        // gives -1, so the loop does not run.
        const auto last = std::min<std::int64_t>(store.LastIndex, static_cast<std::int64_t>(store.Live.size()) - 1);
        for (std::int64_t i = 0; i <= last; ++i) {
            auto& r = store.Live[static_cast<std::size_t>(i)];
            // The body is compiled for each record type, and these tests drop the assignments to
            // fields the type lacks. A record with a font name takes the font values and no pen or
            // fill.
            if constexpr (requires { r.FontName; }) {
                r.Color = GroupFontColor;
                r.FontName.Set(GroupFontName.left(40));
                r.FontSize = GroupFontSize;
                r.FontStyle = GroupFontStyle;
            } else {
                r.Color = GroupLineColor;
                r.PenStyle = GroupLineStyle;
                r.PenWidth = GroupLineWidth;
                if constexpr (requires { r.HeadFilled; }) {
                    // Arrows take the fill colour and the head fill; a straight
                    // line (STR) shares their record but takes the pen only.
                    if (k != kKindSTR) {
                        r.FillColor = GroupFillColor;
                        r.HeadFilled = GroupFilled;
                    }
                } else {
                    // A kind whose fill controls are hidden (the arc) still
                    // receives their defaults.
                    if constexpr (requires { r.FillColor; }) r.FillColor = GroupFillColor;
                    if constexpr (requires { r.FillStyle; }) r.FillStyle = GroupFillPattern;
                    if constexpr (requires { r.Filled; }) r.Filled = GroupFilled;
                }
                if constexpr (requires { r.PointSize; }) r.PointSize = GroupDiameter;
                // Only PKT takes the diameter as its radius. Other kinds with a Radius field keep
                // theirs, or their objects would change size.
                if constexpr (requires { r.Radius; })
                    if (k == kKindPKT) r.Radius = GroupDiameter;
            }
        }
    });
}

}  // namespace kv
