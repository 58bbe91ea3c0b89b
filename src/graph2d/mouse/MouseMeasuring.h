// Measuring distances in the graph window, with the mouse or between typed
// points: with the mouse the first click of a measurement marks its start,
// the second draws a dimension line between the two points on the object
// layer (dots, ticks, a double arrow and the distance written along it).
#pragma once
#include <QPoint>
#include <QString>

namespace kv {

class Canvas;
class GraphWindow;

// The dimension line between two clicks, everything the second click draws.
struct MeasureFigure {
    double Distance = 0;                 // world distance of the two points
    bool HasLine = false;                // false for two clicks on one pixel: no direction, only the dots
    double Alpha = 0;                    // radians, the segment's direction turned by -90 degrees
    QPoint Tick1From, Tick1To, Tick2From, Tick2To;   // object-layer pixels
    double Q1X = 0, Q1Y = 0, Q2X = 0, Q2Y = 0;       // world ends of the double arrow
    QString Label;                       // the distance, three decimals
    QPoint LabelAt;                      // where the rotated label is written
    int LabelAngle = 0;                  // degrees, counter-clockwise
};

// The figure between the paint-box pixels (X1, Y1) and (X2, Y2) for the
// current view. topicShift: a topic window that moves the marks 4 pixels up
// is open. The label is measured in the current font of measure.
MeasureFigure ComputeMeasureFigure(int X1, int Y1, int X2, int Y2, bool topicShift, Canvas& measure);
// The same figure between two world points.
MeasureFigure ComputeWorldMeasureFigure(double x1, double y1, double x2, double y2, bool topicShift,
                                        Canvas& measure);
// Draws the ticks, the double arrow and the rotated distance of a figure
// with a line on the canvas; leaves the pen black and the brush clear.
void DrawMeasureFigure(Canvas& layer, const MeasureFigure& f);

// The paint-box pixel of the first click of a measurement.
inline constinit int MeasureStartX = 0, MeasureStartY = 0;

// The command that switches measuring with the mouse on and off: it shows
// "Deactivate measuring with mouse" while measuring is on. Switching off
// repaints, which wipes the measurements drawn on the object layer.
void M_MessenClick(GraphWindow& form);
// The command's caption for the current MeasureWithMouse.
void SetMeasuringCaption(GraphWindow& form);

// "Measuring with value inputs": asks for two points in "Coordinate values -
// Measure points" and, when two different points were confirmed, draws the
// dimension line between them on the object layer and keeps it in the back
// buffer. The parameter forms are hidden while the form is open.
void M_MessenmitEingabenClick(GraphWindow& form);

// True while a topic window is open whose graph draws the marks 4 pixels higher.
bool MeasureMarksShifted();

// A measuring click at paint-box pixel (X, Y): the dot, and on every second
// click the dimension line; repaints. Always takes the click.
bool MeasuringClick(GraphWindow& form, int X, int Y);

}  // namespace kv
