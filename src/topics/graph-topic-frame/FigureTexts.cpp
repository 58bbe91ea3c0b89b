/*
 * Turns world points into pixels and writes a figure's texts and labels in bold on a transparent
 * background, leaving the font not bold and the brush clear afterwards.
 */
#include "topics/graph-topic-frame/FigureTexts.h"

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

int FigurePixelX(long double x, long double dx) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX + dx);
}

// Pixel rows grow downwards, so y is subtracted; dy is in pixels and positive moves down. At
// ViewScaleY 0.05, y = 2 lies 40 rows above the origin.
int FigurePixelY(long double y, long double dy) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + dy);
}

void SetFigureBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void DrawFigureTexts(Canvas& c, std::span<const FigureText> texts) {
    c.Brush.SetStyle(BrushStyle::Clear);
    SetFigureBold(c, true);
    for (const FigureText& t : texts) {
        c.Font.Name = t.face == FigureFace::Standard ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial");
        c.TextOut(t.x, t.y, t.face == FigureFace::Greek ? SymbolToUnicode(t.text) : t.text);
    }
    // The loop may end on Arial, so the standard face is set again for later drawing.
    c.Font.Name = QStringLiteral("MS Sans Serif");
    SetFigureBold(c, false);
}

void DrawFigureLabels(Canvas& c, std::span<const FigureLabel> labels) {
    c.Brush.SetStyle(BrushStyle::Clear);
    SetFigureBold(c, true);
    for (const FigureLabel& l : labels) c.TextOut(FigurePixelX(l.x, l.dx), FigurePixelY(l.y, l.dy), l.text);
    SetFigureBold(c, false);
}

}  // namespace kv
