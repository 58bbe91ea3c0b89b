// Graph window: drawing on its overlays, the composition of the layers after
// a paint.
#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/Rounding.h"

namespace kv {

// Chooses the canvas for overlay lines, passes shapes on to the free drawing functions of kv and,
// after a paint, moves pixels between the main paint box and the layers. Overlay lines go to the
// composite layer while a topic form is open and that layer exists, otherwise to the second paint
// box. For topic forms without their own graph frame, CaptureGraphToBuffer then merges the
// composite by AND and copies the result to the main paint box.
Canvas& GraphWindow::OverlayCanvas() {
    if (TopicFormOpen && GraphComposite) return Composite()->Canvas();
    return PaintBox2Canvas();
}

// The canvas is looked up again on each call, so TopicFormOpen and GraphComposite must not change
// between a move and the lines that continue from it.
void GraphWindow::MovetoLn(long double X, long double Y) {
    ClampedMoveTo(OverlayCanvas(), X, Y);
}

void GraphWindow::LinetoLn(long double X, long double Y) {
    ClampedLineTo(OverlayCanvas(), X, Y);
}

// The kv:: prefix is needed: without it the name finds this member again and the call recurses
// without end.
void GraphWindow::EllipseZeichnen(Canvas& canvas, long double X1, long double Y1, long double X2, long double Y2) {
    kv::EllipseZeichnen(canvas, X1, Y1, X2, Y2);
}

// The coordinates come as X1, X2, Y1, Y2, unlike the X1, Y1, X2, Y2 of EllipseZeichnen. All are
// doubles, so the compiler accepts a mixed-up order.
void GraphWindow::Pfeil(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
                   double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
                   std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo) {
    kv::Pfeil(TwoHeads, EndBars, canvas, X1, X2, Y1, Y2, HeadWidth, HeadLength, FillColour, PenColour, PenWidth, Fill,
              Outline, PenStyleNo);
}

void GraphWindow::Pfeil2(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
                    double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
                    std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo) {
    kv::Pfeil2(TwoHeads, EndBars, canvas, X1, X2, Y1, Y2, HeadWidth, HeadLength, FillColour, PenColour, PenWidth,
               Fill, Outline, PenStyleNo);
}

void CaptureGraphToBuffer() {
    if (!gGraphWindow || !GraphPicture) return;
    GraphWindow& form = *gGraphWindow;
    PaintBox* box1 = form.Pb_PaintBox1;
    PaintBox* box2 = form.Pb_PaintBox2;
    const int w = box1->Width(), h = box1->Height();
    Canvas& picture = GraphPicture->Canvas();
    // Cleared ahead of the branches, since only the plain copy of the second one notes a new
    // screen copy.
    GraphPictureScreenCopy = ScreenCopy{};
    const WindowTopics topics = CurrentWindowTopics();
    if (topics.OwnGraphFrame && HypothesisTestGraph) {
        BitBlt(picture, 0, box1->Top() - 63, w, h + 4, form.PaintBox1Canvas(), 0, 30, RasterOp::SrcCopy);
    } else if (topics.OwnGraphFrame || !TopicFormOpen) {
        const int top = box1->Top() - 28 - PaintBoxReserve, height = h + 4 - PaintBoxReserve;
        BitBlt(picture, 0, top, w, height, form.PaintBox1Canvas(), 0, 0, RasterOp::SrcCopy);
        // The redraw that follows shows the picture again at this place.
        NoteScreenCopy(&GraphPicture->Image(), form.PaintBox1Canvas(), QRect(0, top, w, height), QPoint(0, -top));
    } else if (!topics.CaptureShiftsCurveLayer) {
        // AND keeps the picture under white and lets black strokes win: 80 & 255 is 80, 80 & 0 is
        // 0.
        if (GraphComposite)
            BitBlt(picture, box2->Left() - PaintBoxReserve2, box2->Top() - 28 - PaintBoxReserve, box2->Width(),
                   box2->Height(), Composite()->Canvas(), 0, 0, RasterOp::SrcAnd);
        BitBlt(form.PaintBox1Canvas(), 0, 4, w, h, picture, 0, 0, RasterOp::SrcCopy);
    } else if (GraphComposite && GraphCurveLayer && GraphObjectLayer) {
        Canvas& curves = CurveLayer()->Canvas();
        const int cw = GraphCurveLayer->Width(), ch = GraphCurveLayer->Height();
        BitBlt(curves, 0, 0, cw, ch, Composite()->Canvas(), 0, 0, RasterOp::SrcCopy);
        // The curve layer lies 45 columns to the left: picture column 45 meets curve column 0, and
        // the two last copies bring it back to column 45.
        BitBlt(curves, -45, 0, cw, ch, picture, 0, 0, RasterOp::SrcAnd);
        BitBlt(curves, 0, 0, cw, ch, GraphObjectLayer->Canvas(), 0, 0, RasterOp::SrcAnd);
        BitBlt(form.PaintBox1Canvas(), 0, 4, w, h, curves, -45, 0, RasterOp::SrcCopy);
        BitBlt(picture, 45, 0, w, h, curves, 0, 0, RasterOp::SrcCopy);
    }
    form.EndPaintBoxCanvases();
    picture.End();
}

}  // namespace kv
