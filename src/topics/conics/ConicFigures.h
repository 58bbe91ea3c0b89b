// The figures of the conic sections dragged with the mouse on the graph
// window's object layer: the conic with its foci, asymptotes, the points and
// the tangents and normals the computing window found at the analysed
// abscissa, its characteristics and the labels of the topic points.
#pragma once
#include "topics/conics/ConicFigureMath.h"

class QObject;
class QWidget;

namespace kv {

class Canvas;

// What the figure shows beside the conic, from its panel.
struct ConicFigureSwitches {
    bool Foci = false, Asymptotes = false, PointLabels = false;
};

// The conic of the panel about the origin (the computing window gMidpointConicWindow) or
// in axis-parallel position (gAxisParallelConicWindow), each analysed at an abscissa. The
// computing window, when there, is run for the current points first.
void PaintConicFigure(Canvas& layer, const ConicFigureValues& values, const ConicFigureSwitches& switches,
                      QObject* sender);

// The conic about the origin with the straight line of its panel, computed
// by gMidpointConicWindow when it is there, and the line's intersection points.
void PaintConicLineFigure(Canvas& layer, const ConicLineFigure& figure, const ConicFigureSwitches& switches,
                          QObject* sender);

}  // namespace kv
