// The global 2D graph settings between Global.ini and the settings dialog:
// what the dialog shows when it opens and what its OK stores.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kv {

class IniFile;

// What the dialog's controls hold.
struct GlobalGraphEntries {
    // The ten view-range edits: XL-Koord, XR-Koord, YO-Koord, YU-Koord,
    // XL-Gleich, XR-Gleich, YO-Gleich, YU-Gleich, YOPAR-Gleich, XLPAR-Gleich.
    std::array<QString, 10> ranges;
    int resolution = -1;    // 0 "LIN", 1 "NOTLIN-X", 2 "NOTLIN-Y", 3 "STANDARD"; -1 none
    int stepWidth = 3;      // [Graph] "SW", 1..25
    QString xText, yText;   // the axis captions as typed
    bool bold = false;      // texts in bold
};

// The entries as Global.ini holds them: the range texts as stored (a missing
// key gives an empty text), the resolution only for one of its four exact
// names, the step width as an integer (3 when it is none, kept to 1..25),
// the captions as stored and the bold switch of memory (GraphTextBold).
GlobalGraphEntries ReadGlobalGraphEntries(const IniFile* global);

// The two names of a range whose lower limit is not below its upper one.
struct RangeRefusal {
    QString lower, upper;
};

// Stores the entries, in this order: the appearance in memory to [Graph]
// (the pen style only when it is 0..3), the trimmed captions; the bold
// switch to memory and [Text]; the captions to memory, cut to 20
// characters; then the chosen resolution: its range checked (lower strictly
// below upper, both converted from the trimmed texts) and written without
// blanks, the step width and AxisResolutionMode; the standard resolution
// writes its standard range (comma forms when decimalComma is 1), "SW" 3,
// shows the axes. Linear scaling follows the mode (on for 1 and 2). A range
// that fails its check, or does not convert, stops there: what was written
// before it stays, and its names are returned. Writes that fail are reported
// and dropped.
std::optional<RangeRefusal> StoreGlobalGraphEntries(const GlobalGraphEntries& entries, IniFile* global,
                                                    std::uint8_t decimalComma);

}  // namespace kv
