// The figure canvas of the graph window's painters: the window's canvases and
// plot box, and the painter's switches a figure step may set.
#pragma once
#include <functional>
#include <utility>

#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

class WindowFigureCanvas final : public FigureCanvas {
public:
    // `setUpStep` is read whenever a step asks for it: the set-up x step of
    // the pass (the function painter's) or PlotStep itself.
    WindowFigureCanvas(GraphWindow& form, bool& axisArrowsAtFinish, const double& setUpStep)
        : form_(form), axisArrowsAtFinish_(axisArrowsAtFinish), setUpStep_(setUpStep) {}
    Canvas& Curves() override { return form_.OverlayCanvas(); }
    Canvas& GraphArea() override { return form_.PaintBox1Canvas(); }
    Canvas& PlotBox() override { return form_.PaintBox2Canvas(); }
    int PlotBoxWidth() const override { return form_.Pb_PaintBox2->Width(); }
    int PlotBoxHeight() const override { return form_.Pb_PaintBox2->Height(); }
    void MoveTo(long double x, long double y) override { form_.MovetoLn(x, y); }
    void LineTo(long double x, long double y) override { form_.LinetoLn(x, y); }
    void EndPaintBoxCanvases() override { form_.EndPaintBoxCanvases(); }
    void KeepAxisArrowsBehind() override { axisArrowsAtFinish_ = false; }
    double SetUpStep() const override { return setUpStep_; }
    // The running-point pass, paced by `pace`.
    void RunningPass(std::function<StepPacing()> pace) {
        pass_ = 1;
        pace_ = std::move(pace);
    }
    int Pass() const override { return pass_; }
    StepPacing Pace() override { return pace_ ? pace_() : StepPacing::Step; }
    void RunningPointFrame(const RunningPointStep& step) override { form_.ShowRunningPointFrame(step); }

private:
    int pass_ = 0;
    std::function<StepPacing()> pace_;
    GraphWindow& form_;
    bool& axisArrowsAtFinish_;
    const double& setUpStep_;
};

}  // namespace kv
