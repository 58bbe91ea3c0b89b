// What the 2D graph window asks of the topic "Parabola - Straight line" with
// the mouse: both functions from the points and the sliders, analysed by the
// parabola-line window behind the graph, their result block, the curves, the
// zeros and intersection points marked and the point labels.
#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/algebra/ParabolaLineResults.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/graph-topic-frame/ColumnSampledCurve.h"
#include "topics/algebra/ParabolaLinePanel.h"
#include "topics/algebra/TopicPointLabels.h"

namespace kv {

namespace {

// The style record of the topic: entry 0 for function 1, entry 1 for function 2.
constexpr std::size_t kStyleRecord = kModeParabolaLine + 52;

bool IsParabolaLineMode() { return GraphMode == kModeParabolaLine; }

// Styles count from 1 as in the text blocks, the record's entries from 0. A style of 0 must not
// come in here, because the subtraction would wrap to a huge index.
void StylePen(Canvas& c, int style) {
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    const std::size_t k = static_cast<std::size_t>(style - 1);
    SetCanvasPen(c, record.Colors[k], record.Styles[k], record.Bold[k] ? 2 : 1);
}

// Draws a key stroke ten pixels long with the pen as it stands, so StylePen has to be called
// first.
void Stroke(Canvas& c, int y) {
    c.MoveTo(5, y);
    c.LineTo(15, y);
}

// Takes world coordinates and draws a filled circle reaching four pixels to each side. The brush
// is cleared before the label so that the text gets no filled background, and the font goes back
// to black for whatever is drawn next.
void Mark(Canvas& c, long double x, long double y, TColor fill, TColor text, const QString& label) {
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(fill);
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Ellipse(px + 4, py + 4, px - 4, py - 4);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = text;
    DrawFigureTexts(c, std::vector<FigureText>{{px, py, label}});
    c.Font.Color = clBlack;
}

// The zeros and intersection points the analysis listed; a text that is no
// number ends the marking.
void DrawMarks(Canvas& c) {
    const QStringList* zeros = ParabolaLineMarks[2].get();
    // List 3 is only tested for existence; its contents are not read.
    if (zeros && ParabolaLineMarks[3] && !zeros->isEmpty()) {
        for (const QString& text : *zeros) {
            long double x = 0;
            // Leaves the whole function, so the intersection points are not marked either.
            if (!TryStrToFloat(text, x)) return;
            Mark(c, x, 0, clGreen, clGreen, QStringLiteral("Z"));
        }
    }
    const QStringList* xs = ParabolaLineMarks[0].get();
    const QStringList* ys = ParabolaLineMarks[1].get();
    // The loop indexes both lists with one counter, which needs equal sizes.
    if (!xs || !ys || xs->isEmpty() || xs->size() != ys->size()) return;
    for (qsizetype i = 0; i < xs->size(); ++i) {
        long double x = 0, y = 0;
        if (!TryStrToFloat(xs->at(i), x) || !TryStrToFloat(ys->at(i), y)) return;
        // Points this far up or down are passed over, but the label uses the list index, so the
        // second point is still called "IP 2" when the first is skipped.
        if (std::fabs(y) >= 1000000) continue;
        Mark(c, x, y, clRed, clRed, xs->size() > 1 ? QStringLiteral("IP ") + IntToStr(i + 1) : QStringLiteral("IP"));
    }
}

void DrawPointLabels(Canvas& c) {
    // The panel pointer is used without a test; ParabolaLineMouseBlock has already returned when
    // it is null.
    if (gParabolaLinePanel->Chb_Punkte->Checked()) DrawTopicPointLabels(c, gParabolaLinePanel->Chb_Koord->Checked());
}

void SetQuadratics(const ParabolaLineFunctions& f) {
    Quadratic1A = static_cast<double>(f.first.a);
    Quadratic1B = static_cast<double>(f.first.b);
    Quadratic1C = static_cast<double>(f.first.c);
    Quadratic2A = static_cast<double>(f.second.a);
    Quadratic2B = static_cast<double>(f.second.b);
    Quadratic2C = static_cast<double>(f.second.c);
}

void WriteResultBlock(Canvas& layer, const ParabolaLineInput& in, const ParabolaLineFunctions& f) {
    StylePen(layer, 1);
    Stroke(layer, 25);
    // Borrows the window's lists as raw pointers, which may be null. It is filled, used and
    // dropped within this call, after the analysis has been run.
    ParabolaLineAnalysis analysis;
    analysis.intersections = ParabolaLineLegend1.get();
    analysis.firstFunction = ParabolaLineLegend2.get();
    analysis.secondFunction = ParabolaLineLegend3.get();
    analysis.roots = ParabolaLineRoots;
    FormatQuadraticA(analysis.firstQuadratic);
    FormatQuadraticB(analysis.secondQuadratic);
    const ParabolaLineBlock block = ParabolaLineTexts(in, f, analysis);
    // A sample position of 0 means that the block has no second key stroke.
    if (block.secondSampleY != 0) {
        StylePen(layer, 2);
        Stroke(layer, block.secondSampleY);
    }
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    for (const ParabolaLineText& t : block.texts) {
        // Style 0 is plain black; 1 and 2 select the colour entries 0 and 1 of the record.
        layer.Font.Color = t.style == 0 ? clBlack : TColor(record.Colors[static_cast<std::size_t>(t.style - 1)]);
        // Texts are drawn one at a time because the font colour can change from one to the next.
        DrawFigureTexts(layer, std::span(&t.text, 1));
    }
    layer.Font.Color = clBlack;
}

// Turns points and sliders into two functions, has the window analyse them, then draws text,
// lines, curves and marks in that order. Legend lists, roots and marks are globals, so they are
// read only after the analysis has run.
IllustrationEnd ParabolaLineMouseBlock(Canvas& layer) {
    if (!gParabolaLinePanel) return IllustrationEnd::Continue;
    try {
        ParabolaLineInput in;
        in.variant = gParabolaLinePanel->Variant();
        // Points are numbered from 1 to 4; index 0 is not filled.
        for (int k = 1; k <= 4; ++k) {
            in.x[k] = PointX[k];
            in.y[k] = PointY[k];
        }
        in.position1 = gParabolaLinePanel->Scr_Parab_Streck->Position();
        in.position2 = gParabolaLinePanel->Scr_Parab_Streck2->Position();
        const ParabolaLineFunctions f = ParabolaLineFunctionsOf(in);
        PointCount = f.points;
        // The slider positions count hundredths, so a position of 150 is shown as the value 1.5.
        gParabolaLinePanel->Label1->SetCaption(GeneralText(in.position1 / 100.0L));
        gParabolaLinePanel->Label3->SetCaption(GeneralText(in.position2 / 100.0L));
        if (gParabolaLineWindow) {
            gParabolaLineWindow->Rb_1->SetChecked(true);
            gParabolaLineWindow->Rb_4->SetChecked(true);
        }
        // The coefficients and the two checked buttons are in place before Btn_BerechnenClick is
        // called; moving the call up would run it with the previous state.
        SetQuadratics(f);
        if (gParabolaLineWindow) gParabolaLineWindow->Btn_BerechnenClick(nullptr);
        layer.Brush.SetStyle(BrushStyle::Clear);
        if (GraphShowText != 0) WriteResultBlock(layer, in, f);

        const TopicGraphStyle& record = GraphStyles[kStyleRecord];
        // Straight lines are drawn once here, ahead of the passes below, which trace parabolas
        // only.
        if (!f.firstIsParabola)
            DrawClippedLine(layer, record.Colors[0], record.Styles[0], record.Bold[0] ? 2 : 1, f.first.b, f.first.c,
                            in.x[1], in.y[1]);
        if (!f.secondIsParabola)
            DrawClippedLine(layer, record.Colors[1], record.Styles[1], record.Bold[1] ? 2 : 1, f.second.b, f.second.c,
                            in.x[f.secondThrough], in.y[f.secondThrough]);
        for (std::size_t k = 1; k <= 4; ++k) PointPickers[k] = {WorldToPlotX(PointX[k]), WorldToPlotY(PointY[k])};

        PlotStep = 3;
        // Only the variant with two parabolas needs a second pass. Marks and labels follow the
        // curve in each pass, so after the second one they lie on top of both curves.
        const int passes = in.variant == ParabolaLineVariant::Parabolas ? 2 : 1;
        for (int pass = 1; pass <= passes; ++pass) {
            const bool parabola = pass == 1 ? f.firstIsParabola : f.secondIsParabola;
            const Quadratic q = pass == 1 ? f.first : f.second;
            StylePen(layer, pass);
            if (parabola) DrawColumnSampledCurve(layer, [&q](long double x) { return q.At(x); });
            // StylePen may have left a coloured pen of width 2, so the pen is reset before marks
            // and labels are drawn.
            layer.Pen.Width = 1;
            layer.Pen.Color = clBlack;
            if (gParabolaLinePanel->Chb_Bez->Checked()) DrawMarks(layer);
            DrawPointLabels(layer);
            layer.Pen.Color = clBlack;
            layer.Pen.Width = 1;
        }
    } catch (...) {
        // A failure anywhere ends the figure; what is drawn stays.
    }
    // Reached after a caught failure as well, so the caller gets the same answer whether or not
    // the figure was completed.
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kParabolaLineForms[] = {
    OwnParameterForm<ParabolaLinePanel, gParabolaLinePanel>(560, "Form295", kModeParabolaLine),
};

}  // namespace

// A const object at namespace scope is local to its source file by default; extern makes this
// record visible to others.
extern const GraphTopicRecord kParabolaLineMouseTopic{
    .Name = "Parabola - Straight line with mouse (Form295)",
    .Illustration = {.Place = 41, .Runs = IsParabolaLineMode, .Paint = ParabolaLineMouseBlock},
    .ParameterForms = kParabolaLineForms,
};
// Stands below the record because objects in one source file are initialised from top to bottom,
// so the record is ready when the registration takes it.
const GraphTopicRegistration kParabolaLineMouseTopicRegistration{kParabolaLineMouseTopic};

}  // namespace kv
