// What the 2D graph window asks of the topic Polynomials I (Form297).
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/PolynomialsIGraph.h"
#include "topics/algebra/Unit297.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kPolynomialsITopic;

namespace {

void PolynomialsICaption(QString& caption) {
    if (Form297) caption = QStringLiteral("Polynomials I");
}

// The degree chooses how many coefficients make the polynomial.
void ReadPolynomialsICurves(CurveTopics& topics) {
    if (!Form297) return;
    topics.Topics.SetOpen(kPolynomialsITopic);
    topics.DerivativeStepShift = true;
    PolynomialsICurves& curves = topics.Topics.Put<PolynomialsICurves>(kPolynomialsITopic);
    if (Form297->Spin_Grad) curves.Degree = Form297->Spin_Grad->Value();
}

void PolynomialsIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form297) PenFromStyle(canvas, 117, CurveItem(j));
}

// Curve 0 is the polynomial; a further curve is its derivative by the kind
// of its item ("0", "1", "2").
void PolynomialsIValueOfCurve(const PolynomialsICurves& curves, int j, long double x, long double& y) {
    DerivativeOrder = 0;
    int derivative = 0;
    if (j > 0) {
        const QString kind = CurveKind(j);
        derivative = kind == u"0" ? 0 : kind == u"1" ? 1 : kind == u"2" ? 2 : -1;
    }
    bool defined = false;
    const long double value = PolynomialsIValue(curves.Degree, derivative, x, defined);
    if (defined) y = value;
}

CurveValueSource PolynomialsICurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kPolynomialsITopic) || !formulaList) return {};
    return {.Value = CurveValueOf<PolynomialsICurves, PolynomialsIValueOfCurve>,
            .Values = &topics.Topics.Get<PolynomialsICurves>(kPolynomialsITopic),
            .HidesFormula = true};
}

void ReadPolynomialsILegend(LegendTopics& topics) {
    if (!Form297) return;
    const TForm297& form = *Form297;
    topics.Topics.SetOpen(kPolynomialsITopic);
    PolynomialsLegendValues& v = topics.Topics.Put<PolynomialsLegendValues>(kPolynomialsITopic);
    v.Open = true;
    v.Function = form.Lbl_Funktion ? form.Lbl_Funktion->Caption() : QString();
    v.FirstDerivative = Checked(form.Chb_Ableit1);
    v.SecondDerivative = Checked(form.Chb_Ableit2);
    v.Count = form.Spin_Grad ? form.Spin_Grad->Value() + 1 : 1;
    for (std::size_t j = 0; j < v.Condition.size(); ++j) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (Checked(form.RadioButtons[4 * j + k])) {
                v.Condition[j] = static_cast<int>(k);
                break;
            }
        }
        if (form.Lbl[j]) v.Coefficients[j] = form.Lbl[j]->Caption();
    }
}

void AddPolynomialsILegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddPolynomialsLegend(items, topics.Topics.Get<PolynomialsLegendValues>(kPolynomialsITopic));
}

int PolynomialsIHelp() { return Form297 ? 30063 : 0; }

}  // namespace

extern const GraphTopicRecord kPolynomialsITopic;

namespace {

void ReadPolynomialsIStyles(StyleTopics& topics) {
    if (Form297) topics.Topics.SetOpen(kPolynomialsITopic);
}

// The captions of the topic's lines, by item number.
void PolynomialsILineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kPolynomialsITopic))
        PutCaption(captions, NthCaption({u"Function ", u"1st derivative ", u"2nd derivative "}, item));
}

}  // namespace

extern const GraphTopicRecord kPolynomialsITopic{
    .Name = "Polynomials I (Form297)",
    .Places = {.Readers = 270, .Caption = 40, .CurvePen = 90, .CurveValues = 60, .Help = 630},
    .Caption = PolynomialsICaption,
    .ReadCurveTopics = ReadPolynomialsICurves,
    .CurvePen = PolynomialsIPen,
    .CurveValues = PolynomialsICurveValues,
    .ReadLegendTopics = ReadPolynomialsILegend,
    .Legend = {.Place = 90, .Add = AddPolynomialsILegend},
    .ReadStyleTopics = ReadPolynomialsIStyles,
    .HelpContext = PolynomialsIHelp,
    .StyleSection = {.Place = 70, .Section = "U297", .SlotCount = 3},
    .Scaling = {.LineCaptions = {60, PolynomialsILineCaptions}},
};
const GraphTopicRegistration kPolynomialsITopicRegistration{kPolynomialsITopic};

}  // namespace kv
