// What the graph window's own commands, screen copy, mouse read-out and print
// consult of the open topic windows. The topics' records fill it
// (GraphTopicRecord::ReadWindowTopics); the window takes it where it decides,
// so its rules never read another window's controls.
#pragma once
#include <QString>
#include <optional>

namespace kv {

struct WindowTopics {
    // The derivative order a parametric curve starts with while an open
    // window sets it: 1 or 0; empty while no window sets it (the order then
    // stays).
    std::optional<int> ParametricDerivativeOrder;
    // An open window draws its parametric curves without a derivative: the
    // order starts at 0, whatever ParametricDerivativeOrder says.
    bool ParametricWithoutDerivative = false;
    // The scaling command is not offered.
    bool NoScalingCommand = false;
    // The scaling command is offered only while objects are constructed.
    bool ScalingOnlyWithObjects = false;
    // The text commands are not offered.
    bool NoTextCommand = false;
    // While a window that decides is open: whether the text toggle is
    // offered (the last window of the readers that decides wins).
    std::optional<bool> TextCommandShown;
    // The measuring command is not offered.
    bool NoMeasuringCommand = false;
    // The picker and snapping commands of the objects are not offered, and
    // the topic redraw draws no object pickers.
    bool NoPickerCommands = false;
    // An open window draws a picture that takes no construction objects: no
    // text, settings, object, scaling or object-file commands.
    bool NoObjectCommands = false;
    // An open topic window hands its function over to the graph window (the
    // take-over command is offered).
    bool OffersFunctionTakeOver = false;
    // An open window frames the graph its own way: the plot box sits higher
    // while its own graph is shown (HypothesisTestGraph), and the screen copy
    // and the print take the plot box's rows as they stand.
    bool OwnGraphFrame = false;
    // The screen copy composes the curve layer shifted by its margin.
    bool CaptureShiftsCurveLayer = false;
    // The redraw composes the curve layer with its margin.
    bool CurvesWithMargin = false;
    // The measuring marks are drawn shifted.
    bool MeasureMarksShifted = false;
    // The regular polygon is drawn with the pens of its style record.
    bool RegularPolygonStylePens = false;
    // The y axis counts tenths: the mouse read-out shows a tenth of y.
    bool YValuesInTenths = false;

    friend bool operator==(const WindowTopics&, const WindowTopics&) = default;
};

// The snapshot of the open topic windows, read through the records.
WindowTopics CurrentWindowTopics();

}  // namespace kv
