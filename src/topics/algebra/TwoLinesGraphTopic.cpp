// What the 2D graph window asks of the topic "Intersection of two straight
// lines": both lines from the points and the slopes, analysed by the
// parabola-line window behind the graph, their texts, the zeros and
// intersection points marked, and the point labels.
#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/algebra/ParabolaLineResults.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/algebra/TwoLinesMath.h"
#include "topics/algebra/LineIntersectionPanel.h"
#include "topics/algebra/TopicPointLabels.h"

namespace kv {

namespace {

bool IsTwoLinesMode() { return GraphMode == kModeLineIntersection; }

// Draws a filled dot in a box of 8 pixels around the point, then leaves the brush clear, as
// TwoLinesBlock set it for the rest of the figure. The outline takes the current pen colour, so
// callers set the pen first.
void Mark(Canvas& c, long double x, long double y, TColor fill) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(fill);
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Ellipse(px + 4, py + 4, px - 4, py - 4);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// The font goes back to black afterwards, so the colour of one mark does not carry over into later
// texts.
void MarkText(Canvas& c, long double x, long double y, TColor colour, const QString& text) {
    c.Font.Color = colour;
    DrawFigureTexts(c, std::vector<FigureText>{{FigurePixelX(x), FigurePixelY(y), text}});
    c.Font.Color = clBlack;
}

// The zeros and the intersection points the analysis listed; a text that is
// no number ends the marking.
void DrawMarks(Canvas& c, const TwoLines& lines) {
    const QStringList* zeros = ParabolaLineMarks[2].get();
    // Zeros lie on the x-axis, so only their x is read, and y is given as 0.
    if (zeros && ParabolaLineMarks[3] && !zeros->isEmpty()) {
        for (const QString& text : *zeros) {
            long double x = 0;
            if (!TryStrToFloat(text, x)) return;
            c.Pen.Color = clBlack;
            Mark(c, x, 0, clGreen);
            MarkText(c, x, 0, clGreen, QStringLiteral("Z"));
        }
    }
    const QStringList* xs = ParabolaLineMarks[0].get();
    const QStringList* ys = ParabolaLineMarks[1].get();
    // Slopes within 0.001 count as parallel and get no intersection mark. Slopes from the scroll
    // bars move in steps of 0.01, so 0.50 and 0.51 still pass. Two vertical lines both have the
    // slope 10000 from TwoPointSlope, so they stop here. The size test lets one index serve both
    // lists.
    if (std::fabs(lines.m2 - lines.m1) <= 0.001L || !xs || !ys || xs->isEmpty() || xs->size() != ys->size()) return;
    for (qsizetype i = 0; i < xs->size(); ++i) {
        long double x = 0, y = 0;
        if (!TryStrToFloat(xs->at(i), x) || !TryStrToFloat(ys->at(i), y)) return;
        // A point this far up or down is passed over without ending the loop; the later ones keep
        // the number of their place in the list.
        if (std::fabs(y) >= 1000000) continue;
        c.Pen.Color = clBlack;
        Mark(c, x, y, clRed);
        MarkText(c, x, y, clRed, xs->size() > 1 ? QStringLiteral("IP ") + IntToStr(i + 1) : QStringLiteral("IP"));
    }
}

// Uses the panel without a null test, relying on the one at the start of TwoLinesBlock.
void DrawPointLabels(Canvas& c) {
    if (gLineIntersectionPanel->Chb_Punkte->Checked())
        DrawTopicPointLabels(c, gLineIntersectionPanel->Chb_Koord->Checked());
}

IllustrationEnd TwoLinesBlock(Canvas& layer) {
    if (!gLineIntersectionPanel) return IllustrationEnd::Continue;
    TwoLinesInput in;
    in.variant = gLineIntersectionPanel->Variant();
    // Index 0 stays unused, as in the topic points. All four points are copied, though a variant
    // may use only two or three of them.
    for (int k = 1; k <= 4; ++k) {
        in.x[k] = PointX[k];
        in.y[k] = PointY[k];
    }
    in.slope1 = gLineIntersectionPanel->Scr_Parab_Streck->Position() / 100.0L;
    in.slope2 = gLineIntersectionPanel->Scr_Parab_Streck2->Position() / 100.0L;
    const TwoLines lines = TwoLinesOf(in);
    // Set before any label is drawn, because DrawPointLabels goes by PointCount: 2, 3 or 4 points
    // depending on the variant.
    PointCount = lines.points;
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Font.Color = clBlack;
    try {
        gLineIntersectionPanel->Label1->SetCaption(GeneralText(in.slope1));
        gLineIntersectionPanel->Label3->SetCaption(GeneralText(in.slope2));
        if (gParabolaLineWindow) {
            gParabolaLineWindow->Rb_1->SetChecked(true);
            gParabolaLineWindow->Rb_4->SetChecked(true);
        }
        // Without two defined lines there are no coefficients to analyse, so only the messages
        // appear, and EndCall is returned before the lines, marks and point labels.
        if (lines.undefined) {
            if (GraphShowText != 0) DrawFigureTexts(layer, lines.messages);
            return IllustrationEnd::EndCall;
        }
        // The line that goes into the first quadratic. With two slopes the lines are swapped: for
        // m1 = 1, c1 = 0 and m2 = -2, c2 = 3, the first quadratic gets -2 and 3, and the second 1
        // and 0. TwoLinesTexts relies on this same order when it picks the texts of each line.
        const long double first[2] = {lines.firstLineIsSecondQuadratic ? lines.m2 : lines.m1,
                                      lines.firstLineIsSecondQuadratic ? lines.c2 : lines.c1};
        const long double second[2] = {lines.firstLineIsSecondQuadratic ? lines.m1 : lines.m2,
                                       lines.firstLineIsSecondQuadratic ? lines.c1 : lines.c2};
        // With the square term 0, each quadratic is the straight line B x + C.
        Quadratic1A = 0;
        Quadratic1B = static_cast<double>(first[0]);
        Quadratic1C = static_cast<double>(first[1]);
        Quadratic2A = 0;
        Quadratic2B = static_cast<double>(second[0]);
        Quadratic2C = static_cast<double>(second[1]);
        // Has to run after all six coefficients are set, and before the legends and marks are read
        // below.
        if (gParabolaLineWindow) gParabolaLineWindow->Btn_BerechnenClick(nullptr);
        if (GraphShowText != 0) {
            TwoLinesAnalysis analysis{ParabolaLineLegend1.get(), ParabolaLineLegend2.get(), ParabolaLineLegend3.get(),
                                      {}, {}};
            FormatQuadraticA(analysis.firstQuadratic);
            FormatQuadraticB(analysis.secondQuadratic);
            for (const TwoLinesText& t : TwoLinesTexts(in, lines, analysis)) {
                // The colour belongs to the font and not to the text, so the texts are drawn one
                // at a time. Blue marks the second line, as in the drawing below.
                layer.Font.Color = t.blue ? clBlue : clBlack;
                DrawFigureTexts(layer, std::span(&t.text, 1));
            }
            layer.Font.Color = clBlack;
        }
        DrawClippedLine(layer, clBlack, 0, 1, lines.m1, lines.c1, in.x[1], in.y[1]);
        // The second line needs a point of its own: P3 when both lines have two points, otherwise
        // P2.
        const int through = in.variant == TwoLinesVariant::TwoPoints ? 3 : 2;
        DrawClippedLine(layer, clBlue, 0, 1, lines.m2, lines.c2, in.x[through], in.y[through]);
        layer.Pen.Color = clBlack;
        layer.Pen.Width = 1;
        // All four pickers follow their points, even when fewer are in use.
        for (std::size_t k = 1; k <= 4; ++k) PointPickers[k] = {WorldToPlotX(PointX[k]), WorldToPlotY(PointY[k])};
        if (gLineIntersectionPanel->Chb_Bez->Checked()) DrawMarks(layer, lines);
    } catch (...) {
        // A failure of the analysis ends the figure; the point labels follow.
    }
    // An exception can leave the font blue or green, so the colour is set again before the labels.
    layer.Font.Color = clBlack;
    DrawPointLabels(layer);
    layer.Pen.Color = clBlack;
    layer.Pen.Width = 1;
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kTwoLinesForms[] = {
    OwnParameterForm<LineIntersectionPanel, gLineIntersectionPanel>(570, "Form253", kModeLineIntersection),
};

}  // namespace

// A const object at namespace scope is local to its file by default; extern gives it external
// linkage.
extern const GraphTopicRecord kTwoLinesTopic{
    .Name = "Intersection of two straight lines (Form253)",
    .Illustration = {.Place = 42, .Runs = IsTwoLinesMode, .Paint = TwoLinesBlock},
    .ParameterForms = kTwoLinesForms,
};
// Stands after the record it takes, since objects in one file are initialised in the order of
// their definitions.
const GraphTopicRegistration kTwoLinesTopicRegistration{kTwoLinesTopic};

}  // namespace kv
