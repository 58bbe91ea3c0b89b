// The graph window's second painter, for curves in parameter form: its own
// coordinate system, the parametric and polar curves of the topic with their
// first derivative and the marks at multiples of pi, and the end of the pass.
#pragma once

namespace kv {

class PaintBox;
class GraphWindow;
struct GraphTopicRecord;

// One paint of the curves (the graph window calls it while
// ParametricCurveMode is set): the coordinate system, then the curves of the
// records of the parameter curve cascade. Faults while drawing end the
// drawing; the axes in front, the capture of the picture and the topic
// redraw still run.
void PaintParameterCurves(GraphWindow& form, PaintBox* sender);

// The parameter curve cascade: a record's place there, 0 for none.
int ParameterCurvesPlaceOf(const GraphTopicRecord& record);

}  // namespace kv
