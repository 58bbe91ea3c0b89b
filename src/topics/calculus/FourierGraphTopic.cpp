// What the 2D graph window asks of the topic Fourier series (Form115).
#include <algorithm>

#include "core/formula/FormulaEvaluator.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewMapping.h"
#include "topics/calculus/Unit115.h"

namespace kv {

using namespace captions;

namespace {

void FourierCaption(QString& caption) {
    if (Form115) caption = QStringLiteral("Representation of the Fourier serie of f(x) = ") + T(Form115->Ed_Analyse);
}

void ReadFourierForms(ViewPresetForms& forms) {
    forms.Form115 = Form115;
    if (Form115 && Form115->Ed_Analyse) forms.Form115Analyse = Trim(Form115->Ed_Analyse->Text());
}

// The example of a frequency-modulated wave gets a range that shows it.
void FourierView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Form115 &&
        forms.Form115Analyse == QStringLiteral("COS(X-(PI+SIN(X)*PI))"))
        SetViewRange(-8, 8, -1.5, 1.5);
}

void ReadFourierCurves(CurveTopics& topics) {
    topics.Form115 = Form115 != nullptr;
    topics.Marks.Form115Analyse = Form115 && Checked(Form115->Rb_Analyse);
}

// The partial sums are long formulas.
void FourierValue(const CurveTopics&, int j, long double x, long double& y) {
    y = EvaluateLongFormula(CurveLine(j), 0, x);
}

CurveValueSource FourierCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form115 || !formulaList) return {};
    return {FourierValue, true};
}

int FourierHelp() { return Form115 ? 1049 : 0; }

// What the legends take from the windows.
void ReadFourierLegend(LegendTopics& topics) {
    if (!Form115) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Fourier = true;
    v.FourierAnalysis = Checked(Form115->Rb_Analyse);
    v.FourierFormula = T(Form115->Ed_Analyse);
    v.FourierAbscissas = T(Form115->Ed_Absziss);
}

}  // namespace

extern const GraphTopicRecord kFourierTopic;
extern const GraphTopicRecord kTaylorTopic;

namespace {

void ReadFourierStyles(StyleTopics& topics) {
    if (Form115) topics.Topics.SetOpen(kFourierTopic);
}

// Beside the Taylor series window the dialog has no lines to style.
void FourierLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kFourierTopic) && t.Topics.Open(kTaylorTopic)) dialog.Compact();
}

// The captions of the topic's lines, by item number.
void FourierLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kFourierTopic))
        PutCaption(captions, NthCaption({u"Function ", u"Serie "}, item));
}

}  // namespace

extern const GraphTopicRecord kFourierTopic{
    .Name = "Fourier series (Form115)",
    .Places = {.Readers = 330, .Caption = 290, .CreationView = 140, .CurveValues = 70, .Help = 310},
    .Caption = FourierCaption,
    .ReadViewForms = ReadFourierForms,
    .ViewPreset = FourierView,
    .ReadCurveTopics = ReadFourierCurves,
    .CurveValues = FourierCurveValues,
    .ReadLegendTopics = ReadFourierLegend,
    .ReadStyleTopics = ReadFourierStyles,
    .HelpContext = FourierHelp,
    .StyleSection = {.Place = 140, .Section = "U115", .SlotCount = 2},
    .Scaling = {.Layout = {90, FourierLayout}, .LineCaptions = {230, FourierLineCaptions}},
};
const GraphTopicRegistration kFourierTopicRegistration{kFourierTopic};

}  // namespace kv
