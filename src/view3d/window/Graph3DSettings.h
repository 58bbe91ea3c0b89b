// The display settings of the 3D window, loaded from the Graph.ini section of
// the current scene kind before the window opens and written back by the 3D
// options. The Graph.ini key of each is named after it.
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

inline constinit std::uint8_t Graph3DShowMainAxes = 0;    // HA
inline constinit std::uint8_t Graph3DShowCoordAxes = 0;   // Scal
inline constinit std::uint8_t Graph3DFrameStyle = 0;      // Rahmenart, 0..3
inline constinit std::uint8_t Graph3DFrameOn = 0;         // frame shown: Rahmenart not 0
inline constinit TColor Graph3DFrameColor = 0;            // RahmenColor
inline constinit TColor Graph3DScaleColor = 0;            // SkalColor
inline constinit TColor Graph3DBackColor1 = 0;            // HintergrundColor1: gradient start
inline constinit TColor Graph3DBackColor2 = 0;            // HintergrundColor2: gradient end
inline constinit TColor Graph3DFrameFillColor = 0;        // RahmenFillColor
inline constinit TColor Graph3DObjectColor1 = 0;          // ObjektColor1 .. ObjektColor6
inline constinit TColor Graph3DObjectColor2 = 0;
inline constinit TColor Graph3DObjectColor3 = 0;
inline constinit TColor Graph3DObjectColor4 = 0;
inline constinit TColor Graph3DObjectColor5 = 0;
inline constinit TColor Graph3DObjectColor6 = 0;
inline constinit TColor Graph3DFrameColor2 = 0;           // RahmenColor2
inline constinit TColor Graph3DTextColor = 0;             // TextColor
inline constinit std::uint8_t Graph3DShowScaling = 0;     // Textshow
inline constinit std::uint8_t Graph3DPlaneHatched = 0;    // Raster
inline constinit std::uint8_t Graph3DFill = 0;            // Fill
inline constinit TColor Graph3DFillColor = 0;             // FillColor
inline constinit TColor Graph3DFillLineColor = 0;         // FillColorLinie
inline constinit TColor Graph3DFillColor2 = 0;            // FillColor2
inline constinit TColor Graph3DFillLineColor2 = 0;        // FillColorLinie2

}  // namespace kv
