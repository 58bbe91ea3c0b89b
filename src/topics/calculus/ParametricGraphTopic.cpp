// What the 2D graph window asks of the topic Parametric and polar functions (gParametricFunctionsWindow).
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

// Supplies the graph window with callbacks that copy the state of the topic's controls into
// option, legend and style records, and with others that draw from those records. kParametricTopic
// is both the table of these callbacks and the key under which the records are stored, so a reader
// has to run before its drawing counterpart finds anything. The caption, the pen swatches and the
// running point read the controls directly instead. The declaration stands ahead of the definition
// because the functions use the key while the definition needs their addresses.
extern const GraphTopicRecord kParametricTopic;

namespace {

// Works on the caller's text in place: without the window, or with neither form chosen, the
// caption passed in survives. The derivative switch alone picks the wording, so with both curves
// switched on the caption speaks of the derivative.
void ParametricCaption(QString& caption) {
    if (!gParametricFunctionsWindow) return;
    const bool derivative = Checked(gParametricFunctionsWindow->Chb_Ableit);
    if (Checked(gParametricFunctionsWindow->Rb_Param)) {
        caption = derivative ? QStringLiteral("Representation of 1st derivative of parametric functions X(k) = ") +
                                   T(gParametricFunctionsWindow->Ed_X) + QStringLiteral(" ; Y(k) = ") + T(gParametricFunctionsWindow->Ed_Y)
                             : QStringLiteral("Representation of parametric functions X(k) = ") + T(gParametricFunctionsWindow->Ed_X) +
                                   QStringLiteral("  and  Y(k) = ") + T(gParametricFunctionsWindow->Ed_Y);
    }
    if (Checked(gParametricFunctionsWindow->Rb_Polar)) {
        caption = (derivative ? QStringLiteral("Representation of 1st derivative of polar function r = f(w) = ")
                              : QStringLiteral("Representation of polar function r = f(w) = ")) +
                  T(gParametricFunctionsWindow->Ed_Polar);
    }
}

// Takes a snapshot of the controls for ParametricCurves, which looks it up under the same key and
// skips the figure unless Open is set. Later changes to the controls show up only after this has
// run again.
void ReadParametricCurves(CurveTopics& topics) {
    if (!gParametricFunctionsWindow) return;
    ParameterCurveOptions& curves = topics.Topics.Put<ParameterCurveOptions>(kParametricTopic);
    curves.Open = true;
    curves.Polar = Checked(gParametricFunctionsWindow->Rb_Polar);
    curves.Function = Checked(gParametricFunctionsWindow->Chb_Funktion);
    curves.Derivative = Checked(gParametricFunctionsWindow->Chb_Ableit);
    // The fallback of 360 covers Rb_Mittel and also the case that no button is checked. Each test
    // wins over those after it, so Rb_Grob gives 180 whatever the others say.
    curves.Resolution = Checked(gParametricFunctionsWindow->Rb_Grob)       ? 180
                        : Checked(gParametricFunctionsWindow->Rb_Fein)     ? 1440
                        : Checked(gParametricFunctionsWindow->Rb_Sehrfein) ? 2880
                                                       : 360;
    curves.PiLabels = Checked(gParametricFunctionsWindow->Chb_Beschrift);
    // The divisor n puts the labels at multiples of pi/n: 12 for Rb_1, 4 for Rb_3, and 6 for Rb_2
    // or no choice at all.
    curves.PiDivisor = Checked(gParametricFunctionsWindow->Rb_1) ? 12 : Checked(gParametricFunctionsWindow->Rb_3) ? 4 : 6;
    curves.SingleMark = Checked(gParametricFunctionsWindow->Chb_Einzel);
    if (gParametricFunctionsWindow->Ed_Einzel) curves.SingleMarkText = gParametricFunctionsWindow->Ed_Einzel->Text();
}

void ReadParametricWindow(WindowTopics& topics) {
    if (!gParametricFunctionsWindow) return;
    topics.NoPickerCommands = true;
    topics.MeasureMarksShifted = true;
    topics.CaptureShiftsCurveLayer = true;
    // The order becomes 1 or 0 only if the check box exists; otherwise the value already in topics
    // is kept.
    if (gParametricFunctionsWindow->Chb_Ableit) topics.ParametricDerivativeOrder = gParametricFunctionsWindow->Chb_Ableit->Checked() ? 1 : 0;
}

int ParametricHelp() { return gParametricFunctionsWindow ? 1003 : 0; }

// Copies the range and formula texts, so AddParametricLegendBlock can build the legend without
// touching the window. The values are positional: their order must match the members of
// ParametricLegendValues, where a swap of two texts would still compile.
void ReadParametricLegend(LegendTopics& topics) {
    if (!gParametricFunctionsWindow) return;
    topics.Topics.SetOpen(kParametricTopic);
    topics.Topics.Put<ParametricLegendValues>(kParametricTopic) =
        ParametricLegendValues{Checked(gParametricFunctionsWindow->Rb_Polar), Checked(gParametricFunctionsWindow->Chb_Funktion), Checked(gParametricFunctionsWindow->Chb_Ableit),
                               NumberText(gParametricFunctionsWindow->Ed_Von),    NumberText(gParametricFunctionsWindow->Ed_Bis),   T(gParametricFunctionsWindow->Ed_X),
                               T(gParametricFunctionsWindow->Ed_Y),               T(gParametricFunctionsWindow->Ed_Polar)};
}

// Adds nothing when ReadParametricLegend has stored no values, which is the case while the window
// does not exist.
void AddParametricLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<ParametricLegendValues>(kParametricTopic))
        AddParametricLegend(items, *values);
}

// Slots 1 and 2 are the two counted by SlotCount in the record below; a further curve would need a
// swatch here and a higher count there.
void RedrawParametricSwatches() {
    if (!gParametricFunctionsWindow) return;
    PaintPenSwatch(gParametricFunctionsWindow->Image1, 1);
    PaintPenSwatch(gParametricFunctionsWindow->Image2, 2);
}

// The captions of a frame of the running point along the curve.
void ParametricRunningPointFrame(Canvas& layer, const RunningPointStep& step) {
    if (!gParametricFunctionsWindow) return;
    layer.Brush.SetStyle(BrushStyle::Clear);
    // The style is saved before bold is added, so that the caller's style returns after the last
    // text even if it was bold already. Brush and font colour are not put back.
    const FontStyles style = layer.Font.Style;
    layer.Font.Style = static_cast<FontStyles>(style | fsBold);
    layer.Font.Color = clBlack;
    for (const FrameText& text : RunningCurveTexts(Checked(gParametricFunctionsWindow->Rb_Polar), T(gParametricFunctionsWindow->Ed_X), T(gParametricFunctionsWindow->Ed_Y),
                                                   T(gParametricFunctionsWindow->Ed_Polar), step.T, step.X, step.Y))
        layer.TextOut(text.X, text.Y, text.Text);
    layer.Font.Style = style;
}

// Continue tells the caller that this topic had nothing to draw; otherwise the result of
// DrawParameterCurves is passed on unchanged.
FigureStep ParametricCurves(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const ParameterCurveOptions* options = topics.Topics.Find<ParameterCurveOptions>(kParametricTopic);
    if (!options || !options->Open) return FigureStep::Continue;
    return DrawParameterCurves(canvas, *options);
}

}  // namespace

extern const GraphTopicRecord kParametricTopic;

namespace {

// Marks the topic as open and stores no values; ParametricLineCaptions tests that mark before it
// puts in a caption.
void ReadParametricStyles(StyleTopics& topics) {
    if (gParametricFunctionsWindow) topics.Topics.SetOpen(kParametricTopic);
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
    &FrameLayoutItems<gParametricFunctionsWindow>,
    &RunExampleWithSender<gParametricFunctionsWindow, &ParametricFunctionsWindow::Beispiel2Polarform1Click>, 2, u"U20", 2, {}, TopicLayoutRow(3)};
// Binds the callbacks to the graph window's hooks. The designated initialisers must follow the
// order in which the members are declared, so a new entry cannot simply go at the end. The section
// name "U20" and the slot count 2 stand both here and in kParametricLayout, and have to be changed
// together. IsColourExample lists the seven example items of the menu; an example added to the
// window has to be added there too.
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
    .IsColourExample = &IsOpenTopicItem<gParametricFunctionsWindow, &ParametricFunctionsWindow::Beispiell11, &ParametricFunctionsWindow::Beispiel21,
                                        &ParametricFunctionsWindow::Beispiel3Parameterform1, &ParametricFunctionsWindow::Beispiel31,
                                        &ParametricFunctionsWindow::Beispiel2Polarform1, &ParametricFunctionsWindow::Beispiel2Polarform2,
                                        &ParametricFunctionsWindow::BeispielFunktionsverlauf1>,
    .HelpContext = ParametricHelp,
    .RunningPointFrame = ParametricRunningPointFrame,
    .ExampleStyleRecord = 2,
    .StyleSection = {.Place = 30, .Section = "U20", .SlotCount = 2},
    .Scaling = {.LineCaptions = {30, ParametricLineCaptions}},
    .ParameterCurves = {10, ParametricCurves},
};
// Registers the record during static initialisation, without a call from elsewhere. It stands
// after the record because objects in one source file are initialised in the order of their
// definitions.
const GraphTopicRegistration kParametricTopicRegistration{kParametricTopic};

}  // namespace kv
