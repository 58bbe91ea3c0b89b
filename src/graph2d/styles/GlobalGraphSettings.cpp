/*
 * Carries the graph settings between an ini file, a GlobalGraphEntries struct and the global graph
 * state. Reading fills the struct and changes no global state; storing writes the appearance and
 * captions first, then lets the resolution decide which ranges are checked and written. Both
 * directions share one key table, so a range edit returns to the key it was read from.
 */
#include "graph2d/styles/GlobalGraphSettings.h"

#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// In the y pairs the upper limit comes before the lower, so a check of edits 3 and 4 or 7 and 8
// must pass the higher number first.
constexpr const char* kRangeKeys[10] = {"XL-Koord",  "XR-Koord",  "YO-Koord",  "YU-Koord",     "XL-Gleich",
                                        "XR-Gleich", "YO-Gleich", "YU-Gleich", "YOPAR-Gleich", "XLPAR-Gleich"};
// The index is the resolution value. StoreGlobalGraphEntries writes the same names as literals, so
// a name changed in one place only would no longer be recognized when read back.
constexpr const char* kResolutionNames[4] = {"LIN", "NOTLIN-X", "NOTLIN-Y", "STANDARD"};

QString L(const char* text) { return QString::fromLatin1(text); }

// The edit of range key k (1-based, as the edits are numbered).
const QString& Range(const GlobalGraphEntries& entries, int k) { return entries.ranges[static_cast<std::size_t>(k - 1)]; }

// True when the lower text converts to a value strictly below the upper one.
bool Below(const QString& lower, const QString& upper) {
    long double low = 0, high = 0;
    // The limits are compared only after both conversions succeed; equal limits, such as 5 and 5,
    // fail.
    return TryStrToFloat(Trim(lower), low) && TryStrToFloat(Trim(upper), high) && low < high;
}

// Edits are numbered 1 to 10: edit 9 goes to kRangeKeys[8], "YOPAR-Gleich".
void WriteRanges(IniFile* global, const GlobalGraphEntries& entries, std::initializer_list<int> edits) {
    for (const int k : edits) IniWriteString(global, L("Graph"), L(kRangeKeys[k - 1]), StripBlanks(Range(entries, k)));
}

}  // namespace

GlobalGraphEntries ReadGlobalGraphEntries(const IniFile* global) {
    GlobalGraphEntries entries;
    for (std::size_t k = 0; k < 10; ++k) entries.ranges[k] = IniReadString(global, L("Graph"), L(kRangeKeys[k]));
    const QString type = IniReadString(global, L("Aufloesung"), L("Typ"));
    for (int mode = 0; mode < 4; ++mode) {
        if (type == L(kResolutionNames[mode])) entries.resolution = mode;
    }
    // A stored 0 becomes 1 and a stored 40 becomes 25.
    entries.stepWidth = std::clamp(IniReadInteger(global, L("Graph"), L("SW"), 3), 1, 25);
    entries.xText = IniReadString(global, L("Graph"), L("XText"));
    entries.yText = IniReadString(global, L("Graph"), L("YText"));
    entries.bold = GraphTextBold != 0;
    return entries;
}

std::optional<RangeRefusal> StoreGlobalGraphEntries(const GlobalGraphEntries& entries, IniFile* global,
                                                    std::uint8_t decimalComma) {
    const QString graph = L("Graph");
    IniWriteString(global, graph, L("Fontsize"), IntToStr(GraphFontSize));
    IniWriteString(global, graph, L("Fontname"), GraphFontName);
    IniWriteString(global, graph, L("Fontcolor"), IntToStr(GraphFontColor));
    // For any other pen style the key keeps what the settings already held.
    if (GraphPenStyle <= 3) IniWriteString(global, graph, L("Penstyle"), IntToStr(GraphPenStyle));
    IniWriteString(global, graph, L("Pencolor"), IntToStr(GraphPenColor));
    IniWriteString(global, graph, L("Axiscolor"), IntToStr(GraphAxisColor));
    IniWriteString(global, graph, L("Maincolor"), IntToStr(GraphMainColor));
    const QString xText = Trim(entries.xText), yText = Trim(entries.yText);
    IniWriteString(global, graph, L("XText"), xText);
    IniWriteString(global, graph, L("YText"), yText);

    GraphTextBold = entries.bold ? 1 : 0;
    IniWriteBool(global, L("Text"), L("Bold"), entries.bold);
    // Only the copies in memory are cut: a caption of 30 characters is stored whole but held as
    // its first 20.
    GraphXAxisText = xText.left(20);
    GraphYAxisText = yText.left(20);

    const QString type = L("Typ"), resolution = L("Aufloesung");
    const QString step = IntToStr(entries.stepWidth);
    // Each checked case tests its range before it writes the type, so a refusal leaves the stored
    // resolution, AxisResolutionMode and LinearScaling as they were. With -1 no range or step
    // width is written.
    switch (entries.resolution) {
        case 0:
            if (!Below(Range(entries, 1), Range(entries, 2))) return RangeRefusal{L("XL"), L("XR")};
            if (!Below(Range(entries, 4), Range(entries, 3))) return RangeRefusal{L("YB"), L("YT")};
            IniWriteString(global, resolution, type, L("LIN"));
            WriteRanges(global, entries, {2, 1, 3, 4});
            IniWriteString(global, graph, L("SW"), step);
            AxisResolutionMode = 0;
            break;
        case 1:
            if (!Below(Range(entries, 5), Range(entries, 6))) return RangeRefusal{L("XL"), L("XR")};
            IniWriteString(global, resolution, type, L("NOTLIN-X"));
            // Edit 9 is the top of the y range, which ApplyDefaultViewRange makes as wide as x:
            // -20 to 20 with top 12 gives y from -28 to 12.
            WriteRanges(global, entries, {5, 6, 9});
            IniWriteString(global, graph, L("SW"), step);
            AxisResolutionMode = 1;
            break;
        case 2:
            if (!Below(Range(entries, 8), Range(entries, 7))) return RangeRefusal{L("YB"), L("YT")};
            IniWriteString(global, resolution, type, L("NOTLIN-Y"));
            // Edit 10 is the left end of x. For y from -12 to 20 the grid step is 32 / 6, and ten
            // steps give both axes a width of about 53.33.
            WriteRanges(global, entries, {7, 8, 10});
            IniWriteString(global, graph, L("SW"), step);
            AxisResolutionMode = 2;
            break;
        case 3:
            // The typed ranges and step width are ignored here, so this case cannot be refused.
            IniWriteString(global, resolution, type, L("STANDARD"));
            WriteStandardViewRange(global, decimalComma);
            IniWriteString(global, graph, L("SW"), L("3"));
            IniWriteBool(global, L("Koordachs"), L("Show"), true);
            GraphShowAxes = 1;
            AxisResolutionMode = 3;
            break;
        default: break;
    }
    // Mode 3 turns linear scaling off, so ApplyDefaultViewRange then takes the "Koord" keys.
    LinearScaling = (AxisResolutionMode == 1 || AxisResolutionMode == 2) ? 1 : 0;
    return std::nullopt;
}

}  // namespace kv
