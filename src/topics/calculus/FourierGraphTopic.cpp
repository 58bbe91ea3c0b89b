// What the 2D graph window asks of the topic Fourier series (gFourierSeriesWindow).
#include <algorithm>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/FourierSeries.h"
#include "topics/calculus/FourierViewValues.h"
#include "topics/calculus/FourierSeriesWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kFourierTopic;

namespace {

void FourierCaption(QString& caption) {
    if (gFourierSeriesWindow) caption = QStringLiteral("Representation of the Fourier series of f(x) = ") + T(gFourierSeriesWindow->Ed_Analyse);
}

void ReadFourierForms(ViewPresetForms& forms) {
    if (!gFourierSeriesWindow) return;
    forms.Topics.SetOpen(kFourierTopic);
    FourierViewValues& values = forms.Topics.Put<FourierViewValues>(kFourierTopic);
    if (gFourierSeriesWindow->Ed_Analyse) values.Analyse = Trim(gFourierSeriesWindow->Ed_Analyse->Text());
}

// The example of a frequency-modulated wave gets a range that shows it.
void FourierView(ViewPresetStage stage, const ViewPresetForms& forms) {
    const FourierViewValues* values = forms.Topics.Find<FourierViewValues>(kFourierTopic);
    if (stage == ViewPresetStage::Creation && values && values->Analyse == QStringLiteral("COS(X-(PI+SIN(X)*PI))"))
        SetViewRange(-8, 8, -1.5, 1.5);
}

// What the curve rule takes of the window once per pass.
struct FourierCurveValues {
    bool Analysis = false;   // harmonic analysis: curve 0 is the partial sum
    bool Section = false;    // the partial sum only over 0 .. 2 pi
};

void ReadFourierCurves(CurveTopics& topics) {
    if (!gFourierSeriesWindow) return;
    topics.Topics.SetOpen(kFourierTopic);
    FourierCurveValues& v = topics.Topics.Put<FourierCurveValues>(kFourierTopic);
    v.Analysis = Checked(gFourierSeriesWindow->Rb_Analyse);
    v.Section = Checked(gFourierSeriesWindow->Chb_Bereich);
    if (v.Analysis) topics.VerticalMarkerLines = true;
}

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// Curve 0 is the partial sum of the stored coefficients, curve 1 the
// function; without the analysis both are
// long formulas.
void FourierValue(const void* values, int j, long double x, long double& y) {
    const auto* v = static_cast<const FourierCurveValues*>(values);
    if (!v || !v->Analysis) {
        y = EvaluateLongFormula(CurveLine(j), 0, x);
    } else if (j == 0) {
        // Outside the section the curve has a gap; the first point inside
        // only places the pen.
        EvaluationError = v->Section && (x < 0 || x >= kTwoPi) ? 1 : 0;
        if (!EvaluationError) y = EvaluateFourierSeries(x);
    } else {
        y = EvaluateFormula(CurveLine(j), 0, x);
    }
}

CurveValueSource FourierCurveSource(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kFourierTopic) || !formulaList) return {};
    return {.Value = FourierValue, .Values = topics.Topics.Find<FourierCurveValues>(kFourierTopic), .HidesFormula = true};
}

// The pens of the partial sum and the function, while the analysis is on.
void FourierPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gFourierSeriesWindow && Checked(gFourierSeriesWindow->Rb_Analyse)) PenFromStyle(canvas, 11, CurveItem(j));
}

int FourierHelp() { return gFourierSeriesWindow ? 1049 : 0; }

// What the legends take from the windows.
void ReadFourierLegend(LegendTopics& topics) {
    if (!gFourierSeriesWindow) return;
    topics.Topics.SetOpen(kFourierTopic);
    FourierLegendValues& v = topics.Topics.Put<FourierLegendValues>(kFourierTopic);
    v.Analysis = Checked(gFourierSeriesWindow->Rb_Analyse);
    v.Formula = T(gFourierSeriesWindow->Ed_Analyse);
    v.Abscissas = T(gFourierSeriesWindow->Ed_Absziss);
}

void AddFourierLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<FourierLegendValues>(kFourierTopic))
        AddCalculusMethodLegend(items, *values);
}

}  // namespace

extern const GraphTopicRecord kFourierTopic;
extern const GraphTopicRecord kTaylorTopic;

namespace {

void ReadFourierStyles(StyleTopics& topics) {
    if (gFourierSeriesWindow) topics.Topics.SetOpen(kFourierTopic);
}

// Beside the Taylor series window the dialog has no lines to style.
void FourierLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kFourierTopic) && t.Topics.Open(kTaylorTopic)) dialog.Compact();
}

// The captions of the topic's lines, by item number.
void FourierLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kFourierTopic))
        PutCaption(captions, NthCaption({u"Function ", u"Series "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFourierLayout{
    &FrameLayoutItems<gFourierSeriesWindow>,
    &RunExampleWithSender<gFourierSeriesWindow, &FourierSeriesWindow::ExampleClick>, 11, u"U115", 2, {}, TopicLayoutRow(20)};

extern const GraphTopicRecord kFourierTopic{
    .Name = "Fourier series (Form115)",
    .Places = {.Readers = 330, .Caption = 290, .CreationView = 140, .CurvePen = 135, .CurveValues = 70,
               .Help = 310, .Layout = 65, .Example = 75},
    .Caption = FourierCaption,
    .ReadViewForms = ReadFourierForms,
    .ViewPreset = FourierView,
    .ReadCurveTopics = ReadFourierCurves,
    .CurvePen = FourierPen,
    .CurveValues = FourierCurveSource,
    .ReadLegendTopics = ReadFourierLegend,
    .Legend = {.Place = 210, .Add = AddFourierLegend},
    .ReadStyleTopics = ReadFourierStyles,
    .Layout = &kFourierLayout,
    .IsColourExample = &IsOpenTopicItem<gFourierSeriesWindow, &FourierSeriesWindow::Beispiel21, &FourierSeriesWindow::Beispiel3HarmonischeAnalysegraphisch1>,
    .HelpContext = FourierHelp,
    .ExampleStyleRecord = 11,
    .StyleSection = {.Place = 140, .Section = "U115", .SlotCount = 2},
    .Scaling = {.Layout = {90, FourierLayout}, .LineCaptions = {230, FourierLineCaptions}},
};
const GraphTopicRegistration kFourierTopicRegistration{kFourierTopic};

}  // namespace kv
