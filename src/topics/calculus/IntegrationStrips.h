// The strips of the integration methods under a function graph: rectangles
// with the height of their left end, trapezoids, or the parabolic arcs of
// Simpson's rule filled column by column down to the x axis, in fill colour
// 35. Drawn by the function painter while the "Integration methods" window
// shows its first page, and by the figure of that topic's graph mode, whose
// panel varies the step count and the method.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

class Canvas;

// The topic's style record: its pen 0 draws the function.
inline constexpr std::uint8_t kStyleIntegrationMethods = 49;

enum class IntegrationRule : std::int8_t { None = -1, Rectangles = 0, Trapezoids = 1, Simpson = 2 };

// What the strips are drawn from, read from the topic window (and, in the
// topic's graph mode, the step count and method from its panel).
struct IntegrationStripsOptions {
    bool WindowOpen = false;   // the topic window exists
    bool FirstPage = false;    // it shows its first page
    bool Checking = false;     // "Analysing function": no strips
    IntegrationRule Rule = IntegrationRule::None;
    QString FromText, ToText;  // the interval edits as typed
    QString Formula;           // the function edit, for the text block
    int Steps = 10;
};

// Calculation topic, under the curve: with "Analysing function" the two
// dashed blue limit lines from row 5 to the bottom of the plot (boxHeight),
// else the strips of the rule, and for Simpson's rule the vertical lines of
// the nodes. PlotStep ends as 1 pixel after an even last Simpson iteration
// and as `setUpStep` after an odd one. Ends with the topic's curve pen. A
// limit that is no number throws ConvertError.
void PaintIntegrationStripsUnderGraph(Canvas& canvas, const IntegrationStripsOptions& options, int boxHeight,
                                      double setUpStep);

// The figure of the topic's graph mode on the object layer: the strips
// (unless "Analysing function"), the nodes' vertical lines of Simpson's rule,
// the text block when `showText`, and the topic's curve pen at the end.
void PaintIntegrationMethodsFigure(Canvas& canvas, const IntegrationStripsOptions& options, bool showText);

// The topic's curve pen: colour, style and width of pen 0 of its style
// record; the font takes the pen's colour.
void SetIntegrationCurvePen(Canvas& canvas);

// The options of the topic window as it shows them now (its graph mode takes
// the interval and the function from them), by the reader the topic
// registers; default options while none is registered.
IntegrationStripsOptions CurrentIntegrationStripsOptions();
void RegisterIntegrationStripsReader(IntegrationStripsOptions (*reader)());

}  // namespace kv
