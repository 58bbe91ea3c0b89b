// What the 2D graph window asks of the topic Harmonic synthesis (gHarmonicSynthesisWindow).
#include <algorithm>

#include "core/formula/FormulaEvaluator.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/HarmonicSynthesisWindow.h"

namespace kv {

using namespace captions;

// Lets the 2D graph window title, evaluate, label and lay out the curves of this topic through
// callbacks collected in one record. The reading callbacks look at gHarmonicSynthesisWindow and
// mark the topic open in the structure they are given; the later ones test that mark, or the
// stored legend values, instead of the window. While the window pointer is null, the reading
// callbacks and the caption leave their argument unchanged.
extern const GraphTopicRecord kHarmonicSynthesisTopic;

namespace {

void HarmonicSynthesisCaption(QString& caption) {
    if (gHarmonicSynthesisWindow) caption = QStringLiteral("Harmonic synthesis with f(x,k) =  ") + T(gHarmonicSynthesisWindow->Ed_Formel);
}

void ReadHarmonicSynthesisCurves(CurveTopics& topics) {
    if (gHarmonicSynthesisWindow) topics.Topics.SetOpen(kHarmonicSynthesisTopic);
}

// A sum of up to 101 terms has far more tokens than the ordinary evaluator
// reads at one bracket level; every curve is a sum and goes to the
// evaluator of long formulas.
void HarmonicSumValue(const void*, int j, long double x, long double& y) { y = EvaluateLongFormula(CurveLine(j), 0, x); }

// The source stays empty unless ReadHarmonicSynthesisCurves has marked the topic open and
// formulaList is set. HarmonicSumValue then evaluates the text of curve j, in which K has already
// been replaced by numbers, so that X is the one variable left.
CurveValueSource HarmonicSumSource(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kHarmonicSynthesisTopic) || !formulaList) return {};
    return {.Value = HarmonicSumValue, .HidesFormula = true};
}

void ReadHarmonicSynthesisLegend(LegendTopics& topics) {
    if (!gHarmonicSynthesisWindow) return;
    topics.Topics.SetOpen(kHarmonicSynthesisTopic);
    HarmonicLegendValues& v = topics.Topics.Put<HarmonicLegendValues>(kHarmonicSynthesisTopic);
    v.Formula = T(gHarmonicSynthesisWindow->Ed_Formel);
    v.From = T(gHarmonicSynthesisWindow->Ed_Von);
    v.To = T(gHarmonicSynthesisWindow->Ed_Bis);
    // These numbers are one above the HarmonicDisplay values: 1 complete, 2 single, 3 selection,
    // and 0 when no button is checked.
    v.Display = Checked(gHarmonicSynthesisWindow->Rb_Gesamt) ? 1 : Checked(gHarmonicSynthesisWindow->Rb_Einzel) ? 2
                : Checked(gHarmonicSynthesisWindow->Rb_Auswahl) ? 3 : 0;
    v.Count = gHarmonicSynthesisWindow->Sp_Anz ? gHarmonicSynthesisWindow->Sp_Anz->Value() : 0;
    // Btn_GraphClick fills the list before it opens the graph and FormClose releases it, hence the
    // test for null. It has entries only when chosen sums are shown.
    if (HarmonicLegend) v.Steps = *HarmonicLegend;
}

void AddHarmonicSynthesisLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<HarmonicLegendValues>(kHarmonicSynthesisTopic))
        AddCalculusMethodLegend(items, *values);
}

}  // namespace

extern const GraphTopicRecord kHarmonicSynthesisTopic;

namespace {

void ReadHarmonicSynthesisStyles(StyleTopics& topics) {
    if (gHarmonicSynthesisWindow) topics.Topics.SetOpen(kHarmonicSynthesisTopic);
}

// The synthesis has no lines of its own to style.
void HarmonicSynthesisLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kHarmonicSynthesisTopic)) dialog.Compact();
}

}  // namespace

// Its graph layouts show "Example &1".
constexpr GraphLayoutTopic kHarmonicSynthesisLayout{
    &FrameLayoutItems<gHarmonicSynthesisWindow>,
    &RunExampleWithSender<gHarmonicSynthesisWindow, &HarmonicSynthesisWindow::Beispiel31Click>, 52, u"U241", 1, {}, TopicLayoutRow(22)};

// A const at namespace scope is local to its source file unless declared extern. The template
// arguments name the pointer variable itself, not its value, so the window is looked up when the
// function runs. C++ requires the initialisers to keep the member order of GraphTopicRecord.
extern const GraphTopicRecord kHarmonicSynthesisTopic{
    .Name = "Harmonic synthesis (Form241)",
    .Places = {.Readers = 350, .Caption = 300, .CurveValues = 75, .Layout = 67, .Example = 77},
    .Caption = HarmonicSynthesisCaption,
    .ReadCurveTopics = ReadHarmonicSynthesisCurves,
    .CurveValues = HarmonicSumSource,
    .ReadLegendTopics = ReadHarmonicSynthesisLegend,
    .Legend = {.Place = 220, .Add = AddHarmonicSynthesisLegend},
    .ReadStyleTopics = ReadHarmonicSynthesisStyles,
    .Layout = &kHarmonicSynthesisLayout,
    .IsColourExample =
        &IsOpenTopicItem<gHarmonicSynthesisWindow, &HarmonicSynthesisWindow::Beispiel31, &HarmonicSynthesisWindow::Beispiel1HarmonischeSynthese1>,
    .ExampleStyleRecord = 52,
    .StyleSection = {.Place = 160, .Section = "U241", .SlotCount = 1},
    .Scaling = {.Layout = {40, HarmonicSynthesisLayout}},
};
// Objects of one source file are initialised in the order of their definitions, so this one stays
// below the record it takes.
const GraphTopicRegistration kHarmonicSynthesisTopicRegistration{kHarmonicSynthesisTopic};

}  // namespace kv
