// Appearance of the 2D graphs that the main window reads from Global.ini
// [Graph] and [Text] at start: font, grid pen and the text switches. The
// painters read it for every picture.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

inline constinit std::uint8_t GraphFontSize = 0;      // "Fontsize": point size of the graph texts
inline constinit QString GraphFontName{};             // "Fontname"; may be empty
inline constinit TColor GraphFontColor = 0;           // "Fontcolor"
inline constinit std::uint8_t GraphPenStyle = 0;      // "Penstyle": pen style of the grid, 0..3
inline constinit TColor GraphPenColor = 0;            // "Pencolor": grid colour
inline constinit std::uint8_t GraphTextBold = 0;      // [Text] "Bold": texts of the graph in bold
inline constinit std::uint8_t GraphAxesInside = 0;    // scale marks drawn inside the axes

// Layout of the graph window for the topics that bring their own margin:
// set by the menu commands while their topic window is open.
inline constinit std::uint8_t GraphMarginLayout = 0;

}  // namespace kv
