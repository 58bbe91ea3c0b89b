// The pieces of text the figures of the interactive graph topics write on
// the object layer: a text at a pixel position in one of three faces, and a
// label at a world point.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// The face a text of the figure is written in: the window's standard face,
// Arial (the fractions), or a Greek letter given as its Latin letter.
enum class FigureFace : std::uint8_t { Standard, Arial, Greek };

// A text of the figure at a fixed pixel position of the layer.
struct FigureText {
    int x = 0, y = 0;
    QString text;
    FigureFace face = FigureFace::Standard;
};

// A point label: at the pixel of the world point (x, y) moved by (dx, dy).
struct FigureLabel {
    long double x = 0, y = 0;
    int dx = 0, dy = 0;
    QString text;
};

}  // namespace kv
