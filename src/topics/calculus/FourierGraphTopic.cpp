// What the 2D graph window asks of the topic Fourier series (Form115).
#include <algorithm>

#include "core/formula/FormulaEvaluator.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewMapping.h"
#include "topics/calculus/Unit115.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kFourierTopic;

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
    if (Form115) topics.Topics.SetOpen(kFourierTopic);
    if (Form115 && Checked(Form115->Rb_Analyse)) topics.VerticalMarkerLines = true;
}

// The partial sums are long formulas.
void FourierValue(const void*, int j, long double x, long double& y) {
    y = EvaluateLongFormula(CurveLine(j), 0, x);
}

CurveValueSource FourierCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kFourierTopic) || !formulaList) return {};
    return {.Value = FourierValue, .HidesFormula = true};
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

void ReadFourierStyles(StyleTopics& topics) {
    topics.Fourier = Form115 != nullptr;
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
};
const GraphTopicRegistration kFourierTopicRegistration{kFourierTopic};

}  // namespace kv
