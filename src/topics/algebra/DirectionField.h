// The direction field of "Direction fields of differential equations": rows
// of constant y across the visible x range, each a run of short line
// elements whose slope is f(x, y) at the element's centre; the gaps follow
// the elements, so steep elements stand closer together than flat ones.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

// What the window gives the field, read once per paint.
struct DirectionFieldInput {
    QString Formula;              // f(x, y), in X and Y
    long double HalfLength = 0;   // half the length of an element, in world units
    long double FromY = 0, ToY = 0;
    int Steps = 100;              // row intervals between FromY and ToY
    TColor Colour = 0;            // pen 0 of the topic's style record
    std::uint8_t Style = 0;
    std::uint8_t Width = 1;
};

// The formula of the row at y: blanks removed, every operand Y given the
// row's value (its general number text, a tiny value as 0, a negative one
// in brackets).
QString DirectionFieldRowTerm(const QString& formula, long double y);

// Draws the field in the view mapping of the graph window, `escape` asked
// once a row; ends with the rows beyond ToY. Equal row ends draw the one
// row. GraphFunctionTerm holds the last row's formula afterwards.
void PaintDirectionField(Canvas& canvas, const DirectionFieldInput& field, const std::function<bool()>& escape);

}  // namespace kv
