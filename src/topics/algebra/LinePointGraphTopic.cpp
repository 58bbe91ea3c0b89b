// What the 2D graph window asks of the topic Straight line - Point: the line
// through P1, its distance from the point with the foot of the perpendicular,
// and the result texts.
#include <QPoint>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/gfx/Canvas.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/algebra/LinePointMath.h"
#include "topics/algebra/LinePointPanel.h"
#include "topics/algebra/TopicPointLabels.h"

namespace kv {

namespace {

bool IsLinePointMode() { return GraphMode == kModeLinePoint; }

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Computes the figure from the shared points and the form's settings, then paints it. The figure
// is calculated twice: the first pass yields slope and intercept, from which the line's text is
// made, and the second pass puts that text into the result texts.
IllustrationEnd LinePointBlock(Canvas& layer) {
    LinePointInput in;
    // Without a form the line goes through two points, and the slider position falls back to 10,
    // which is a slope of 10 / 100 = 0.1.
    in.twoPoint = !gLinePointPanel || gLinePointPanel->Rb_Gerade_2P->Checked();
    in.x1 = PointX[1];
    in.y1 = PointY[1];
    in.x2 = PointX[2];
    in.y2 = PointY[2];
    in.x3 = PointX[3];
    in.y3 = PointY[3];
    const int position = gLinePointPanel ? gLinePointPanel->Scr_Parab_Streck->Position() : 10;
    in.slope = position / 100.0L;
    PointCount = in.twoPoint ? 3 : 2;
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Font.Color = clBlack;

    // The line text needs the line first; the coincidence test needs nothing.
    LinePointFigure figure = LinePointFigureOf(in, QString());
    // Coincidence ends the call before the slope label, the shared coefficients and the drawing
    // are touched, so these keep their earlier values.
    if (figure.coincident) {
        if (GraphShowText != 0) DrawFigureTexts(layer, figure.texts);
        return IllustrationEnd::EndCall;
    }
    if (gLinePointPanel) gLinePointPanel->Label1->SetCaption(GeneralText(in.slope));
    if (gParabolaLineWindow) {
        gParabolaLineWindow->Rb_1->SetChecked(true);
        gParabolaLineWindow->Rb_4->SetChecked(true);
    }
    // A zero quadratic coefficient reduces the parabola to the line y = m x + c. The three values
    // must be stored before FormatQuadraticA runs, as it is given no coefficients as arguments.
    Quadratic1A = 0;
    Quadratic1B = static_cast<double>(figure.m);
    Quadratic1C = static_cast<double>(figure.c);
    QString lineText;
    FormatQuadraticA(lineText);
    figure = LinePointFigureOf(in, lineText);
    if (GraphShowText != 0) DrawFigureTexts(layer, figure.texts);

    DrawClippedLine(layer, clBlack, 0, 1, figure.m, figure.c, in.x1, in.y1);
    layer.Pen.Color = clBlack;
    layer.Pen.Width = 1;
    // A missing form counts as the box being checked, whereas the point labels further down need a
    // form. The pen returns to solid so that the circle's outline is not dashed.
    if (!gLinePointPanel || gLinePointPanel->Chb_Hilfslinie->Checked()) {
        layer.Pen.Style = PenStyle::Dash;
        Line(layer, FigurePixelX(figure.footX), FigurePixelY(figure.footY), FigurePixelX(figure.qx),
             FigurePixelY(figure.qy));
        layer.Pen.Style = PenStyle::Solid;
    }
    layer.Brush.SetStyle(BrushStyle::Solid);
    layer.Brush.SetColor(clRed);
    const int qx = FigurePixelX(figure.qx), qy = FigurePixelY(figure.qy);
    // The circle is centred on the pixel and reaches 4 pixels each way: for qx = 100 it spans 96
    // to 104. Clearing the brush afterwards keeps the red fill out of later shapes.
    layer.Ellipse(qx + 4, qy + 4, qx - 4, qy - 4);
    layer.Brush.SetStyle(BrushStyle::Clear);

    if (gLinePointPanel && gLinePointPanel->Chb_Punkte->Checked()) {
        layer.Font.Color = clBlack;
        DrawTopicPointLabels(layer, gLinePointPanel->Chb_Koord->Checked());
    }
    layer.Pen.Color = clBlack;
    layer.Pen.Width = 1;
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kLinePointForms[] = {
    OwnParameterForm<LinePointPanel, gLinePointPanel>(580, "Form298", kModeLinePoint),
};

}  // namespace

// Without extern, a const object at namespace scope would be visible in this source file only. It
// is defined before the registration because objects within one file are initialised in the order
// of their definition.
extern const GraphTopicRecord kLinePointTopic{
    .Name = "Straight line - Point (Form298)",
    .Illustration = {.Place = 98, .Runs = IsLinePointMode, .Paint = LinePointBlock},
    .ParameterForms = kLinePointForms,
};
const GraphTopicRegistration kLinePointTopicRegistration{kLinePointTopic};

}  // namespace kv
