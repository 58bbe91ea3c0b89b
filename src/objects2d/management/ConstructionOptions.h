// Options of the plane construction: the pens of the auxiliary lines and of
// the mirror lines that transformations draw, and the reference points.
// Read from Global.ini [Objekt] at start.
#pragma once
#include <cstdint>

#include <QString>

#include "platform/gfx/Color.h"

namespace kv {

inline constinit TColor HelplineColor = 0;             // "HelplineCol"
inline constinit std::uint8_t HelplinePenStyle = 0;    // "HelplineStyle": 0 solid, 1 dash, 2 dot, 3 dash-dot
inline constinit std::uint8_t HelplineWidth = 0;       // 2 when "HelplineBold", else 1
inline constinit TColor MirrorLineColor = 0;           // "HelpMirrCol"
inline constinit std::uint8_t MirrorLinePenStyle = 0;  // "HelpMirrStyle"
inline constinit std::uint8_t MirrorLineWidth = 0;     // 2 when "HelpMirrBold", else 1
inline constinit std::uint8_t ReferencePointsOption = 0;   // "Refpkt": reference points shown
inline constinit TColor ReferencePointColor = 0;           // "RefpktCol"

}  // namespace kv

namespace kv {

// The entry (0..4) of an options style list that shows a pen: solid is 0
// with width 1 and 4 (thick) otherwise, dash 1, dash-dot 2, dot 3; any other
// pen style shows no entry (-1).
int OptionStyleEntryOf(std::uint8_t penStyle, std::uint8_t width);

// Leaving a style list: the width becomes 1, then the entry sets the pen
// (4 is solid with width 2); with no entry (-1 or out of range) the pen
// style stays.
void TakeOptionStyleEntry(int entry, std::uint8_t& penStyle, std::uint8_t& width);

// The line style code Global.ini stores for a pen style: "0" solid, "1"
// dash, "2" dash-dot, "3" dot; empty for any other style (nothing is stored).
QString OptionLineStyleCode(std::uint8_t penStyle);

// One set of option values, as the options window edits them.
struct ConstructionOptionValues {
    TColor HelplineColor = 0;
    std::uint8_t HelplinePenStyle = 3;
    std::uint8_t HelplineWidth = 1;
    TColor MirrorLineColor = 0xFF0000;
    std::uint8_t MirrorLinePenStyle = 0;
    std::uint8_t MirrorLineWidth = 1;
    bool ReferencePoints = true;
    TColor ReferencePointColor = 0x008000;
};

// The option variables as they stand.
ConstructionOptionValues CurrentConstructionOptions();
// Writes the values into section "Objekt" of Global.ini, in the order
// HelplineCol, HelplineStyle, HelplineBold, HelpMirrCol, HelpMirrStyle,
// HelpMirrBold, Refpkt, RefpktCol (a style key only for the four styles that
// have a code). A failed write is reported by the settings routines.
void SaveConstructionOptions(const ConstructionOptionValues& values);
// Gives the option variables the values; the reference point switch too.
void ApplyConstructionOptions(const ConstructionOptionValues& values);
// The factory values: written to Global.ini and given to the variables,
// except the reference point switch, which keeps its value for the run.
void RestoreFactoryConstructionOptions();

}  // namespace kv
