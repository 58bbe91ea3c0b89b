// What the point and line figures of the graph topics share on the object
// layer: world points to layer pixels, and their bold result texts and
// point labels.
#pragma once
#include <span>

#include "topics/graph-topic-frame/FigureTextParts.h"

namespace kv {

class Canvas;

// World to layer pixel, with pixel offsets added before the rounding.
int FigurePixelX(long double x, long double dx = 0);
int FigurePixelY(long double y, long double dy = 0);

// Switches the bold style on or off, the other style bits kept.
void SetFigureBold(Canvas& c, bool bold);

// The texts in bold, each in its face (the standard face set back after),
// over a clear brush in the font colour as it stands.
void DrawFigureTexts(Canvas& c, std::span<const FigureText> texts);
// The labels in bold at their points.
void DrawFigureLabels(Canvas& c, std::span<const FigureLabel> labels);

}  // namespace kv
