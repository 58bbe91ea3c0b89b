// What the 2D graph window asks of the topic Harmonic synthesis (Form241).
#include <algorithm>

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/Unit241.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kHarmonicSynthesisTopic;

namespace {

void HarmonicSynthesisCaption(QString& caption) {
    if (Form241) caption = QStringLiteral("Harmonic synthesis with f(x,k) =  ") + T(Form241->Ed_Formel);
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

extern const GraphTopicRecord kHarmonicSynthesisTopic{
    .Name = "Harmonic synthesis (Form241)",
    .Places = {.Readers = 350, .Caption = 300},
    .Caption = HarmonicSynthesisCaption,
    .ReadLegendTopics = ReadHarmonicSynthesisLegend,
    .Legend = {.Place = 220, .Add = AddHarmonicSynthesisLegend},
    .ReadStyleTopics = ReadHarmonicSynthesisStyles,
    .StyleSection = {.Place = 160, .Section = "U241", .SlotCount = 1},
    .Scaling = {.Layout = {40, HarmonicSynthesisLayout}},
};
const GraphTopicRegistration kHarmonicSynthesisTopicRegistration{kHarmonicSynthesisTopic};

}  // namespace kv
