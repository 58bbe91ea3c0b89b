// What the 2D graph window asks of the topic Tangent and normal (Form55).
#include <algorithm>

#include "graph2d/painters/GraphMarks.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kTangentNormalTopic;

namespace {

void TangentNormalCaption(QString& caption) {
    if (!Form55) return;
    caption = QStringLiteral("Tangent and normal of the function f(x) = ") +
              (GraphFormulaList ? Line(0) : GraphFunctionTerm);
    if (TangentNormalGraph) caption = QStringLiteral("Tangent - Secant  f(x) = ") + GraphFunctionTerm;
}

void TangentNormalView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!TangentNormalGraph) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

void ReadTangentNormalCurves(CurveTopics& topics) {
    if (!Form55) return;
    topics.Topics.SetOpen(kTangentNormalTopic);
    topics.SgnLineCurves = topics.DerivativeStepShift = true;
    topics.Topics.Put<TangentMarks>(kTangentNormalTopic) = {Checked(Form55->Chb_Stelle_X), Checked(Form55->Chb_Pkt),
                                                          T(Form55->Ed_X), T(Form55->Ed_Formel)};
}

void TangentNormalPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form55) PenFromStyle(canvas, 10, CurveItem(j));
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
    if (Form55 && !RunningPointMode) topics.OffersFunctionTakeOver = true;
    if (Form55) topics.TangentSecantAnalysis = Checked(Form55->Rb_Analyse);
    if (Form55 && Form55->Ed_Formel) topics.TangentSecantFunction = Form55->Ed_Formel->Text();
}

int TangentNormalHelp() { return Form55 ? 1048 : 0; }

// The legend of the function with its tangent and normal (not of the secant).
void ReadTangentNormalLegend(LegendTopics& topics) {
    if (!Form55 || TangentNormalGraph || Checked(Form55->Chb_PunktLauf)) return;
    TangentNormalLegendValues& v = topics.TangentNormal;
    v.Shown = true;
    v.Position = NumberText(Form55->Ed_X);
    v.Formula = Form55->Ed_Formel ? Form55->Ed_Formel->Text() : QString();
    v.Values = Checked(Form55->Chb_Werte);
    if (TangentLegend) v.Results = *TangentLegend;
}

void ReadTangentNormalStyles(StyleTopics& topics) {
    topics.TangentNormal = Form55 != nullptr;
}

void TangentPositionMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int) {
    if (const TangentMarks* marks = topics.Topics.Find<TangentMarks>(kTangentNormalTopic))
        DrawTangentPosition(canvas, *marks, area);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kTangentNormalLayout{
    &FrameLayoutItems<Form55>,
    &RunExampleWithSender<Form55, &TForm55::GraphicExampleClick>, 10, u"U55", 4, {}, TopicLayoutRow(16)};
extern const GraphTopicRecord kTangentNormalTopic{
    .Name = "Tangent and normal (Form55)",
    .Places = {.Readers = 420, .Caption = 220, .CreationView = 180, .ResetView = 100, .CurvePen = 30,
               .CurveValues = 90, .Help = 300, .Layout = 100, .Example = 70},
    .Caption = TangentNormalCaption,
    .ViewPreset = TangentNormalView,
    .ReadCurveTopics = ReadTangentNormalCurves,
    .CurvePen = TangentNormalPen,
    .CurveValues = TangentNormalCurveValues,
    .ReadWindowTopics = ReadTangentNormalWindow,
    .ReadLegendTopics = ReadTangentNormalLegend,
    .ReadStyleTopics = ReadTangentNormalStyles,
    .Layout = &kTangentNormalLayout,
    .IsColourExample = &IsOpenTopicItem<Form55, &TForm55::Beispiel2, &TForm55::Beispiel4, &TForm55::M_Verlauf>,
    .HelpContext = TangentNormalHelp,
    .ExampleStyleRecord = 10,
    .Marks = {20, TangentPositionMarks},
};
const GraphTopicRegistration kTangentNormalTopicRegistration{kTangentNormalTopic};

}  // namespace kv
