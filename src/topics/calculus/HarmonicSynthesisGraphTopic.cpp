// What the 2D graph window asks of the topic Harmonic synthesis (Form241).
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
#include "topics/calculus/Unit241.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kHarmonicSynthesisTopic;

namespace {

void HarmonicSynthesisCaption(QString& caption) {
    if (Form241) caption = QStringLiteral("Harmonic synthesis with f(x,k) =  ") + T(Form241->Ed_Formel);
}

void ReadHarmonicSynthesisCurves(CurveTopics& topics) {
    if (Form241) topics.Topics.SetOpen(kHarmonicSynthesisTopic);
}

// A sum of up to 101 terms has far more tokens than the ordinary evaluator
// reads at one bracket level; every curve is a sum and goes to the
// evaluator of long formulas.
void HarmonicSumValue(const void*, int j, long double x, long double& y) { y = EvaluateLongFormula(CurveLine(j), 0, x); }

CurveValueSource HarmonicSumSource(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kHarmonicSynthesisTopic) || !formulaList) return {};
    return {.Value = HarmonicSumValue, .HidesFormula = true};
}

void ReadHarmonicSynthesisLegend(LegendTopics& topics) {
    if (!Form241) return;
    topics.Topics.SetOpen(kHarmonicSynthesisTopic);
    HarmonicLegendValues& v = topics.Topics.Put<HarmonicLegendValues>(kHarmonicSynthesisTopic);
    v.Formula = T(Form241->Ed_Formel);
    v.From = T(Form241->Ed_Von);
    v.To = T(Form241->Ed_Bis);
    v.Display = Checked(Form241->Rb_Gesamt) ? 1 : Checked(Form241->Rb_Einzel) ? 2
                : Checked(Form241->Rb_Auswahl) ? 3 : 0;
    v.Count = Form241->Sp_Anz ? Form241->Sp_Anz->Value() : 0;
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
    if (Form241) topics.Topics.SetOpen(kHarmonicSynthesisTopic);
}

// The synthesis has no lines of its own to style.
void HarmonicSynthesisLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kHarmonicSynthesisTopic)) dialog.Compact();
}

}  // namespace

// Its graph layouts show "Example &1".
constexpr GraphLayoutTopic kHarmonicSynthesisLayout{
    &FrameLayoutItems<Form241>,
    &RunExampleWithSender<Form241, &TForm241::Beispiel31Click>, 52, u"U241", 1, {}, TopicLayoutRow(22)};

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
        &IsOpenTopicItem<Form241, &TForm241::Beispiel31, &TForm241::Beispiel1HarmonischeSynthese1>,
    .ExampleStyleRecord = 52,
    .StyleSection = {.Place = 160, .Section = "U241", .SlotCount = 1},
    .Scaling = {.Layout = {40, HarmonicSynthesisLayout}},
};
const GraphTopicRegistration kHarmonicSynthesisTopicRegistration{kHarmonicSynthesisTopic};

}  // namespace kv
