// The glyphs of the paint program's tool bar buttons, drawn by the program.
#pragma once
#include <QIcon>

#include "paint/PaintState.h"

namespace kv::paint {

enum class PaintGlyph : std::uint8_t { NewFile, SaveFile, Erase, Copy, Insert, PenStyle, Raster };

QIcon PaintGlyphIcon(PaintGlyph glyph);
// The glyph of a drawing tool's button: its cursor figure, made smaller.
QIcon ToolGlyphIcon(TPaintTool tool);

}  // namespace kv::paint
