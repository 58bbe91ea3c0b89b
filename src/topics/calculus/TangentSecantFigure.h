// The figure of the topic "Tangent - Secant": the points P and Q on the graph
// of the tangent window's function, the secant through them and, on request,
// the tangent at P, the slope triangles and auxiliary lines to the axes, with
// the slopes, angles and equations written beside the graph.
#pragma once
#include <QString>
#include <vector>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

// What the panel and the tangent window set, read where the figure is drawn.
struct TangentSecantOptions {
    QString Function;               // the function term as typed
    long double P = 0;              // x of P
    long double Q = 2;              // x of Q
    bool Tangent = false;           // "Tangent"
    bool TangentTriangle = false;   // "Tangent triangle"
    bool SecantTriangle = false;    // "Secant triangle"
    bool AuxiliaryLines = false;    // "Auxiliary lines"
};

bool IsTangentSecantMode();

// A text of the block as written: its row (at x = 20), text and colour.
struct TangentSecantText {
    int Y = 0;
    QString Text;
    TColor Colour = clBlack;
    friend bool operator==(const TangentSecantText&, const TangentSecantText&) = default;
};

// Draws the figure on the canvas of the object layer and returns the texts of
// the block in the order written (none while the analysis texts are hidden). Evaluates the function
// at P and Q (GraphFunctionTerm holds it afterwards); with the tangent,
// slots t0, t2 and t3 of TangentValues get its slope and intercept and t4, t5
// are cleared.
std::vector<TangentSecantText> PaintTangentSecant(Canvas& canvas, const TangentSecantOptions& options);

}  // namespace kv
