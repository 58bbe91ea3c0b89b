// Arrows, double arrows and segments with end bars between two world points.
// The head is built in pixels, so it keeps its size at every zoom.
#pragma once
#include <QPoint>
#include <array>
#include <cstdint>

#include "platform/gfx/Canvas.h"

namespace kv {

// Corners of the last head drawn: the tip, side corner 1, side corner 2.
inline constinit std::array<QPoint, 3> ArrowHeadPoints{};

// Draws the shaft from (X1, Y1) to the tip (X2, Y2) and the head at the tip:
// HeadLength is the length of the head's sides, HeadWidth the distance of the
// side corners from the shaft. TwoHeads adds a head at the start; EndBars puts
// bars of length 2 * HeadWidth across both ends instead of heads. Fill fills
// the head with FillColour, Outline draws its two sides. Afterwards the pen is
// green and 1 wide; the brush is clear when Fill was set. A head longer than
// it is wide (or of no length) is drawn as a bar.
void Pfeil(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
           double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
           std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo);

// The same figure without GraphTopOffset in its pixel rows (the curve painter's).
void Pfeil2(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
            double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
            std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo);

}  // namespace kv
