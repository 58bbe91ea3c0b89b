// What the 2D graph window asks of the topic Tangent and normal (gTangentNormalWindow).
#include <algorithm>

#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/RunningPointTexts.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/TangentNormalLegend.h"
#include "topics/calculus/TangentSecantFigure.h"
#include "topics/calculus/TangentTopicState.h"
#include "topics/calculus/TangentSecantPanel.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kTangentNormalTopic;

namespace {

void TangentNormalCaption(QString& caption) {
    if (!gTangentNormalWindow) return;
    caption = QStringLiteral("Tangent and normal of the function f(x) = ") +
              (GraphFormulaList ? Line(0) : GraphFunctionTerm);
    if (TangentNormalGraph) caption = QStringLiteral("Tangent - Secant  f(x) = ") + GraphFunctionTerm;
}

// The topic's own example drives the tangent-secant graph.
bool TangentExampleRuns() { return TangentExampleRunning != 0; }

void TangentNormalView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!TangentNormalGraph) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

void ReadTangentNormalCurves(CurveTopics& topics) {
    if (!gTangentNormalWindow) return;
    topics.Topics.SetOpen(kTangentNormalTopic);
    topics.SgnLineCurves = topics.DerivativeStepShift = true;
    topics.Topics.Put<TangentMarks>(kTangentNormalTopic) = {Checked(gTangentNormalWindow->Chb_Stelle_X), Checked(gTangentNormalWindow->Chb_Pkt),
                                                          T(gTangentNormalWindow->Ed_X), T(gTangentNormalWindow->Ed_Formel)};
}

void TangentNormalPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gTangentNormalWindow) PenFromStyle(canvas, 10, CurveItem(j));
}

// Curve 0 is the function; further curves by their kind: "1" the tangent,
// "2" the normal, "3" the derivative of their formula.
void TangentNormalValue(const void*, int j, long double x, long double& y) {
    DerivativeOrder = 0;
    if (j == 0) {
        y = EvaluateFormula(CurveLine(j), 0, x);
        return;
    }
    const QString kind = CurveKind(j);
    if (kind == u"1") {
        y = TangentValues[2] * x + TangentValues[3];
    } else if (kind == u"2") {
        y = TangentValues[4] * x + TangentValues[5];
    } else if (kind == u"3") {
        DerivativeOrder = 1;
        y = EvaluateFormula(CurveLine(j), 0, x);
    }
}

// The single function keeps its value while the window is open.
CurveValueSource TangentNormalCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kTangentNormalTopic)) return {};
    if (!formulaList) return {.HidesFormula = true};
    return {.Value = TangentNormalValue, .HidesFurtherFormulas = true};
}

void ReadTangentNormalWindow(WindowTopics& topics) {
    if (gTangentNormalWindow && !RunningPointMode) topics.OffersFunctionTakeOver = true;
}

int TangentNormalHelp() { return gTangentNormalWindow ? 1048 : 0; }

// The legend of the function with its tangent and normal (not of the secant).
void ReadTangentNormalLegend(LegendTopics& topics) {
    if (gTangentNormalWindow) topics.Topics.SetOpen(kTangentNormalTopic);
    if (!gTangentNormalWindow || TangentNormalGraph || Checked(gTangentNormalWindow->Chb_PunktLauf)) return;
    TangentNormalLegendValues& v = topics.Topics.Put<TangentNormalLegendValues>(kTangentNormalTopic);
    v.Shown = true;
    v.Position = NumberText(gTangentNormalWindow->Ed_X);
    v.Formula = gTangentNormalWindow->Ed_Formel ? gTangentNormalWindow->Ed_Formel->Text() : QString();
    v.Values = Checked(gTangentNormalWindow->Chb_Werte);
    if (TangentLegend) v.Results = *TangentLegend;
}

void AddTangentNormalLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddTangentNormalLegend(items, topics.Topics.Get<TangentNormalLegendValues>(kTangentNormalTopic));
}

void TangentPositionMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int) {
    if (const TangentMarks* marks = topics.Topics.Find<TangentMarks>(kTangentNormalTopic))
        DrawTangentPosition(canvas, *marks, area);
}

}  // namespace

extern const GraphTopicRecord kTangentNormalTopic;

namespace {

void ReadTangentNormalStyles(StyleTopics& topics) {
    if (gTangentNormalWindow) topics.Topics.SetOpen(kTangentNormalTopic);
}

// While its graph is shown, the range the linear dialog sets relative to the
// x-axis reaches down to -7.
void TangentNormalLinearRange(const StyleTopics& t) {
    if (AxisResolutionMode != 1 && t.Topics.Open(kTangentNormalTopic) && TangentNormalGraph) ViewYMin = -7;
}

// The captions of the topic's lines, by item number.
void TangentNormalLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kTangentNormalTopic))
        PutCaption(captions, NthCaption({u"Function ", u"Tangent ", u"Normal ", u"1st derivative "}, item));
}

// The secant through P and Q on the graph of the window's function and, on
// request, the tangent at P.
IllustrationEnd TangentSecantBlock(Canvas& layer) {
    TangentSecantOptions options = CurrentTangentSecantOptions();
    if (gTangentNormalWindow && gTangentNormalWindow->Ed_Formel) options.Function = gTangentNormalWindow->Ed_Formel->Text();
    PaintTangentSecant(layer, options);
    return IllustrationEnd::Continue;
}

// The tangent - secant panel opens while the window analyses its function.
bool TangentSecantFormOpens() { return gTangentNormalWindow && Checked(gTangentNormalWindow->Rb_Analyse); }

constexpr int kTangentStyleRecord = 10;

// A frame of the running point along the graph: the tangent and the normal
// at the point, whose coefficients the topic's curves read, and the block of
// the values.
void TangentRunningPointFrame(Canvas& layer, const RunningPointStep& step) {
    if (!gTangentNormalWindow || !gTangentNormalWindow->Ed_Formel) return;
    const QString formula = Trim(gTangentNormalWindow->Ed_Formel->Text());
    const RunningTangent tangent = ComputeRunningTangent(formula, step.X);
    TangentValues[0] = tangent.Slope;
    TangentValues[2] = tangent.TangentSlope;
    TangentValues[3] = tangent.TangentIntercept;
    TangentValues[4] = tangent.NormalSlope;
    TangentValues[5] = tangent.NormalIntercept;
    // The lines take the colours of their keys in the block: the topic's
    // tangent and normal pens.
    const TopicGraphStyle& pens = GraphStyles[kTangentStyleRecord];
    const auto tangentColour = static_cast<TColor>(pens.Colors[1]);
    const auto normalColour = static_cast<TColor>(pens.Colors[2]);
    DrawClippedLine(layer, tangentColour, 0, 1, tangent.TangentSlope, tangent.TangentIntercept, step.X, step.Y);
    if (tangent.NormalDrawn) {
        DrawClippedLine(layer, normalColour, 0, 1, tangent.NormalSlope, tangent.NormalIntercept, step.X, step.Y);
    } else {
        // The normal of a horizontal tangent: upright through the point,
        // across the visible range.
        layer.Pen.Color = normalColour;
        layer.Pen.Style = PenStyle::Solid;
        layer.Pen.Width = 1;
        const int column = static_cast<int>(Round(step.X / ViewScaleX + ViewOriginX));
        layer.MoveTo(column, static_cast<int>(Round(ViewOriginY - ViewYMax / ViewScaleY + GraphTopOffset)));
        layer.LineTo(column, static_cast<int>(Round(ViewOriginY - ViewYMin / ViewScaleY + GraphTopOffset)));
    }
    layer.Brush.SetStyle(BrushStyle::Clear);
    const FontStyles style = layer.Font.Style;
    layer.Font.Style = static_cast<FontStyles>(style | fsBold);
    layer.Font.Color = clBlack;
    layer.Pen.Color = tangentColour;
    layer.MoveTo(20, kTangentKeyRow);
    layer.LineTo(50, kTangentKeyRow);
    layer.Pen.Color = normalColour;
    layer.MoveTo(20, kNormalKeyRow);
    layer.LineTo(50, kNormalKeyRow);
    layer.Pen.Color = clBlack;
    for (const FrameText& text : RunningTangentTexts(formula, step.X, step.Y, tangent))
        layer.TextOut(text.X, text.Y, text.Text);
    layer.Font.Style = style;
}

constexpr GraphTopicParameterForm kTangentNormalForms[] = {
    OwnParameterForm<TangentSecantPanel, gTangentSecantPanel>(90, "Form252", kModeNone, TangentSecantFormOpens),
};

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kTangentNormalLayout{
    &FrameLayoutItems<gTangentNormalWindow>,
    &RunExampleWithSender<gTangentNormalWindow, &TangentNormalWindow::GraphicExampleClick>, 10, u"U55", 4, {}, TopicLayoutRow(16)};
extern const GraphTopicRecord kTangentNormalTopic{
    .Name = "Tangent and normal (Form55)",
    .Places = {.Readers = 420, .Caption = 220, .CreationView = 180, .ResetView = 100, .CurvePen = 30,
               .CurveValues = 90, .Help = 300, .Simulation = 20, .Layout = 100, .Example = 70},
    .Caption = TangentNormalCaption,
    .ViewPreset = TangentNormalView,
    .ReadCurveTopics = ReadTangentNormalCurves,
    .CurvePen = TangentNormalPen,
    .CurveValues = TangentNormalCurveValues,
    .ReadWindowTopics = ReadTangentNormalWindow,
    .ReadLegendTopics = ReadTangentNormalLegend,
    .Legend = {.Place = 270, .Add = AddTangentNormalLegendBlock},
    .ReadStyleTopics = ReadTangentNormalStyles,
    .Layout = &kTangentNormalLayout,
    .IsColourExample = &IsOpenTopicItem<gTangentNormalWindow, &TangentNormalWindow::Beispiel2, &TangentNormalWindow::Beispiel4, &TangentNormalWindow::M_Verlauf>,
    .HelpContext = TangentNormalHelp,
    .RunningPointFrame = TangentRunningPointFrame,
    .ExampleStyleRecord = 10,
    .Illustration = {.Place = 110, .Runs = IsTangentSecantMode, .Paint = TangentSecantBlock},
    .ParameterForms = kTangentNormalForms,
    .StyleSection = {.Place = 130, .Section = "U55", .SlotCount = 4},
    .Scaling = {.LineCaptions = {220, TangentNormalLineCaptions}, .LinearRange = TangentNormalLinearRange},
    .Marks = {20, TangentPositionMarks},
    .OwnExample = {10, TangentExampleRuns},
};
const GraphTopicRegistration kTangentNormalTopicRegistration{kTangentNormalTopic};

}  // namespace kv
