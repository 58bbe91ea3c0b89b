// The general plotting loop of the function graph: one curve as a polyline,
// one evaluation per horizontal pixel step across the plot, with gaps where
// the value is undefined and open poles.
#pragma once
#include <cstdint>
#include <functional>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// Where the loop draws: the painter's curve canvas with the pen of the curve.
class CurveCanvas {
public:
    virtual ~CurveCanvas() = default;
    // Pen moves and lines to floating pixel positions (guarded and rounded).
    // The positions are passed by reference: an extended value passed by
    // value is stored and read back in pieces at every call, which stalls
    // the plotting loop at every point.
    virtual void MoveTo(const long double& x, const long double& y) = 0;
    virtual void LineTo(const long double& x, const long double& y) = 0;
    // One pixel in the pen colour (curves drawn as dots).
    virtual void SetPixel(int x, int y) = 0;
    // Top and height of the curve paint box: a step that jumps from above it
    // to below it (or back) is a pole and is not joined.
    virtual int BoxTop() const = 0;
    virtual int BoxHeight() const = 0;
    // Height of the graph area, the limit of integral graphs.
    virtual int AreaHeight() const = 0;
    // The pen of integral graphs: a solid pen of colour and width, its colour
    // alone, and its mode (the area is filled in mask mode).
    virtual void SetPen(TColor colour, int width) = 0;
    virtual void SetPenColor(TColor colour) = 0;
    virtual void SetPenMode(PenMode mode) = 0;
    // One frame of the running point at the step (the running-point pass,
    // curve 0): a canvas that shows no animation ignores it.
    virtual void RunningPointFrame(const RunningPointStep& step) { (void)step; }
};

// What the pacing of the running-point pass decides before each step.
enum class StepPacing : std::uint8_t { Step, Wait, LeaveCurve, EndPainting };

enum class CurveEnd : std::uint8_t { Done, EndPainting };

// Draws curve j. pass 0 draws the graph; pass 1 is the running-point pass,
// which asks `pace` before every step and draws no lines: for curve 0 it
// shows a frame of the running point at every step whose value lies within
// 1.1 times the visible y range. dotMode sets single
// pixels instead of lines. An arithmetic fault of a step keeps the last
// value; any other exception leaves the loop to the caller.
CurveEnd PlotFunctionCurve(const CurveTopics& topics, CurveCanvas& canvas, int j, std::uint8_t pass,
                           std::uint8_t dotMode, const std::function<StepPacing()>& pace);

}  // namespace kv
