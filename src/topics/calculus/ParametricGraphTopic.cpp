// What the 2D graph window asks of the topic Parametric and polar functions (Form20).
#include <algorithm>

#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/gfx/Canvas.h"
#include "topics/calculus/RunningPointTexts.h"
#include "topics/calculus/CurveLegends.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/ParameterCurvesFigure.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kParametricTopic;

namespace {

void ParametricCaption(QString& caption) {
    if (!Form20) return;
    const bool derivative = Checked(Form20->Chb_Ableit);
    if (Checked(Form20->Rb_Param)) {
        caption = derivative ? QStringLiteral("Representation of 1st derivative of parametric functions X(k) = ") +
                                   T(Form20->Ed_X) + QStringLiteral(" ; Y(k) = ") + T(Form20->Ed_Y)
                             : QStringLiteral("Representation of parametric functions X(k) = ") + T(Form20->Ed_X) +
                                   QStringLiteral("  and  Y(k) = ") + T(Form20->Ed_Y);
    }
    if (Checked(Form20->Rb_Polar)) {
        caption = (derivative ? QStringLiteral("Representation of 1st derivative of polar function r = f(w) = ")
                              : QStringLiteral("Representation of polar function r = f(w) = ")) +
                  T(Form20->Ed_Polar);
    }
}

void ReadParametricCurves(CurveTopics& topics) {
    if (!Form20) return;
    ParameterCurveOptions& curves = topics.Topics.Put<ParameterCurveOptions>(kParametricTopic);
    curves.Open = true;
    curves.Polar = Checked(Form20->Rb_Polar);
    curves.Function = Checked(Form20->Chb_Funktion);
    curves.Derivative = Checked(Form20->Chb_Ableit);
    curves.Resolution = Checked(Form20->Rb_Grob)       ? 180
                        : Checked(Form20->Rb_Fein)     ? 1440
                        : Checked(Form20->Rb_Sehrfein) ? 2880
                                                       : 360;
    curves.PiLabels = Checked(Form20->Chb_Beschrift);
    curves.PiDivisor = Checked(Form20->Rb_1) ? 12 : Checked(Form20->Rb_3) ? 4 : 6;
    curves.SingleMark = Checked(Form20->Chb_Einzel);
    if (Form20->Ed_Einzel) curves.SingleMarkText = Form20->Ed_Einzel->Text();
}

void ReadParametricWindow(WindowTopics& topics) {
    if (!Form20) return;
    topics.NoPickerCommands = true;
    topics.MeasureMarksShifted = true;
    topics.CaptureShiftsCurveLayer = true;
    if (Form20->Chb_Ableit) topics.ParametricDerivativeOrder = Form20->Chb_Ableit->Checked() ? 1 : 0;
}

int ParametricHelp() { return Form20 ? 1003 : 0; }

void ReadParametricLegend(LegendTopics& topics) {
    if (!Form20) return;
    topics.Topics.SetOpen(kParametricTopic);
    topics.Topics.Put<ParametricLegendValues>(kParametricTopic) =
        ParametricLegendValues{Checked(Form20->Rb_Polar), Checked(Form20->Chb_Funktion), Checked(Form20->Chb_Ableit),
                               NumberText(Form20->Ed_Von),    NumberText(Form20->Ed_Bis),   T(Form20->Ed_X),
                               T(Form20->Ed_Y),               T(Form20->Ed_Polar)};
}

void AddParametricLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<ParametricLegendValues>(kParametricTopic))
        AddParametricLegend(items, *values);
}

void RedrawParametricSwatches() {
    if (!Form20) return;
    PaintPenSwatch(Form20->Image1, 1);
    PaintPenSwatch(Form20->Image2, 2);
}

// The captions of a frame of the running point along the curve.
void ParametricRunningPointFrame(Canvas& layer, const RunningPointStep& step) {
    if (!Form20) return;
    layer.Brush.SetStyle(BrushStyle::Clear);
    const FontStyles style = layer.Font.Style;
    layer.Font.Style = static_cast<FontStyles>(style | fsBold);
    layer.Font.Color = clBlack;
    for (const FrameText& text : RunningCurveTexts(Checked(Form20->Rb_Polar), T(Form20->Ed_X), T(Form20->Ed_Y),
                                                   T(Form20->Ed_Polar), step.T, step.X, step.Y))
        layer.TextOut(text.X, text.Y, text.Text);
    layer.Font.Style = style;
}

FigureStep ParametricCurves(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const ParameterCurveOptions* options = topics.Topics.Find<ParameterCurveOptions>(kParametricTopic);
    if (!options || !options->Open) return FigureStep::Continue;
    return DrawParameterCurves(canvas, *options);
}

}  // namespace

extern const GraphTopicRecord kParametricTopic;

namespace {

void ReadParametricStyles(StyleTopics& topics) {
    if (Form20) topics.Topics.SetOpen(kParametricTopic);
}

// The captions of the topic's lines, by item number.
void ParametricLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kParametricTopic))
        PutCaption(captions, NthCaption({u"Function f(k) ", u"1st derivative of f(k) "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kParametricLayout{
    &FrameLayoutItems<Form20>,
    &RunExampleWithSender<Form20, &TForm20::Beispiel2Polarform1Click>, 2, u"U20", 2, {}, TopicLayoutRow(3)};
extern const GraphTopicRecord kParametricTopic{
    .Name = "Parametric and polar functions (Form20)",
    .Places = {.Readers = 390, .Caption = 170, .Help = 30, .Simulation = 30, .Layout = 30, .Example = 30},
    .Caption = ParametricCaption,
    .ReadCurveTopics = ReadParametricCurves,
    .ReadWindowTopics = ReadParametricWindow,
    .ReadLegendTopics = ReadParametricLegend,
    .Legend = {.Place = 360, .Add = AddParametricLegendBlock},
    .ReadStyleTopics = ReadParametricStyles,
    .RedrawStyleSwatches = RedrawParametricSwatches,
    .Layout = &kParametricLayout,
    .IsColourExample = &IsOpenTopicItem<Form20, &TForm20::Beispiell11, &TForm20::Beispiel21,
                                        &TForm20::Beispiel3Parameterform1, &TForm20::Beispiel31,
                                        &TForm20::Beispiel2Polarform1, &TForm20::Beispiel2Polarform2,
                                        &TForm20::BeispielFunktionsverlauf1>,
    .HelpContext = ParametricHelp,
    .RunningPointFrame = ParametricRunningPointFrame,
    .ExampleStyleRecord = 2,
    .StyleSection = {.Place = 30, .Section = "U20", .SlotCount = 2},
    .Scaling = {.LineCaptions = {30, ParametricLineCaptions}},
    .ParameterCurves = {10, ParametricCurves},
};
const GraphTopicRegistration kParametricTopicRegistration{kParametricTopic};

}  // namespace kv
