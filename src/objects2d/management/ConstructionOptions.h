// Options of the plane construction: the pens of the auxiliary lines and of
// the mirror lines that transformations draw, and the reference points.
// Read from Global.ini [Objekt] at start.
#pragma once
#include <cstdint>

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
