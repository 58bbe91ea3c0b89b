// What a topic's figure draws on in the function painter's curve loop: the
// narrow view of the graph window a figure step gets, and how the step lets
// the paint go on. The steps run in the order of the records' places
// (GraphTopicFigure), once before each curve.
#pragma once
#include <cstdint>

#include "graph2d/painters/PlottingLoop.h"

namespace kv {

class Canvas;
struct GraphTopicRecord;

// How the paint goes on after a figure step.
enum class FigureStep : std::uint8_t {
    Continue,     // the next step runs, then the curve is plotted over what the steps drew
    Finish,       // the finishing sequence ends the paint
    EndLoop,      // no further curve: the end of the pass composes the layers
    EndPainting,  // the painter leaves at once
    Capture,      // the axis arrows (when in front), the default cursor and the
                  // capture of the picture, then the painter leaves: the layers
                  // and the interactive topic are left as they are
};

class FigureCanvas {
public:
    virtual ~FigureCanvas() = default;
    // The curve canvas (the plot box, or the composite picture while a
    // parameter form is open) and the canvas of the whole graph area.
    virtual Canvas& Curves() = 0;
    virtual Canvas& GraphArea() = 0;
    // The plot box's own canvas, also while a parameter form is open.
    virtual Canvas& PlotBox() = 0;
    // The plot box's size in pixels.
    virtual int PlotBoxWidth() const = 0;
    virtual int PlotBoxHeight() const = 0;
    // Pen moves and lines on the curve canvas to floating pixel positions,
    // guarded and rounded.
    virtual void MoveTo(long double x, long double y) = 0;
    virtual void LineTo(long double x, long double y) = 0;
    // Ends the drawing on the paint boxes' canvases: what was drawn shows.
    virtual void EndPaintBoxCanvases() = 0;
    // The finishing sequence draws no axis arrows over the figure.
    virtual void KeepAxisArrowsBehind() = 0;
    // The plot step in pixels the pass was set up with.
    virtual double SetUpStep() const = 0;
    // The pass of the paint: 0 draws the picture, 1 is the running-point
    // pass, which paces every step and shows frames of the running point in
    // place of lines.
    virtual int Pass() const { return 0; }
    virtual StepPacing Pace() { return StepPacing::Step; }
    virtual void RunningPointFrame(const RunningPointStep& step) { (void)step; }
};

// The figure cascade: a record's place there, 0 for none.
int FigurePlaceOf(const GraphTopicRecord& record);

}  // namespace kv
