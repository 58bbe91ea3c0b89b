// What the 2D graph window asks of the topic Rational functions (Form22).
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/Unit22.h"
#include "topics/algebra/Unit94.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kRationalFunctionsTopic;

namespace {

// The numerator or denominator of the rational-functions form: the
// coefficients whose edits are not empty, with their powers of X.
QString RationalPolynomial(const Edit* const (&edits)[6]) {
    const char* powers[] = {"*X^5", "*X^4", "*X^3", "*X^2", "*X", ""};
    QString polynomial;
    for (int i = 0; i < 6; ++i) {
        const QString stripped = S(edits[i]);
        if (stripped.isEmpty()) continue;
        QString piece = TrimTrailingZeros(T(edits[i])) + QString::fromLatin1(powers[i]);
        if (i > 0 && StrToFloat(stripped) > 0) piece.prepend(u'+');
        polynomial += piece;
    }
    if (polynomial.startsWith(u'+')) polynomial.remove(0, 1);
    return polynomial;
}

QString RationalCaption(const TForm22& form) {
    const Edit* const numerator[6] = {form.Ed_A_1, form.Ed_A_2, form.Ed_A_3, form.Ed_A_4, form.Ed_A_5, form.Ed_A_6};
    const Edit* const denominator[6] = {form.Ed_B_1, form.Ed_B_2, form.Ed_B_3, form.Ed_B_4, form.Ed_B_5, form.Ed_B_6};
    const QString term =
        QStringLiteral("(") + RationalPolynomial(numerator) + QStringLiteral(")/(") + RationalPolynomial(denominator) +
        QStringLiteral(")");
    const CheckBox* boxes[7] = {form.Chb_Funktion, form.Chb_Ab_1, form.Chb_Ab_2, form.Chb_Asymp,
                                form.Chb_Pol, form.Chb_Oben, form.Chb_Unten};
    int checked = 0, only = -1;
    for (int i = 0; i < 7; ++i) {
        if (boxes[i] && boxes[i]->Checked()) {
            ++checked;
            only = i;
        }
    }
    if (checked != 1) return QStringLiteral("Rational functions");
    switch (only) {
    case 0: return QStringLiteral("Representation of function f(x) = ") + term;
    case 1: return QStringLiteral("Representation of 1st derivative of f(x) = ") + term;
    case 2: return QStringLiteral("Representation of 2nd derivative of f(x) = ") + term;
    case 3: return QStringLiteral("Representation of asymptotes of function f(x) = ") + term;
    case 4: return QStringLiteral("Representation of pole lines of function f(x) = ") + term;
    default: return QStringLiteral("Rational functions");
    }
}

void RationalFunctionsCaption(QString& caption) {
    if (Form22) caption = RationalCaption(*Form22);   // the term is read first: a bad coefficient stops here
}

void ReadRationalFunctionsForms(ViewPresetForms& forms) {
    if (Form22) forms.Topics.SetOpen(kRationalFunctionsTopic);
}

void RationalFunctionsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Topics.Open(kRationalFunctionsTopic) && ExampleGraphView)
        SetViewRange(-7, 7, -5, 5);
}

void ReadRationalCurves(CurveTopics& topics) {
    if (!Form22) return;
    topics.VerticalMarkerLines = true;
    topics.Topics.SetOpen(kRationalFunctionsTopic);
    topics.DerivativeStepShift = true;
}

void RationalPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form22) PenFromStyle(canvas, 7, CurveItem(j));
}

long double RationalPart(long double x, int first) {
    long double sum = 0;
    for (int i = 0; i < 6; ++i) sum += RationalCoefficients[first + i] * GeneralPower(x, 5 - i);
    return sum;
}

long double RationalValue(long double x) { return CheckedDiv(RationalPart(x, 0), RationalPart(x, 6)); }

// The curves of "Rational functions" by their marker word; the further
// curves only when the function has more than one term.
void RationalCurveValue(const void*, int j, long double x, long double& y) {
    if (j > 0 && RationalTermCount <= 1) return;
    const QString word = CurveLine(j);
    constexpr long double h = 0.00001L;
    if (word == u"X1") y = RationalValue(x);
    else if (word == u"X2") y = CheckedDiv(RationalValue(x + h) - RationalValue(x), h);
    else if (word == u"X3")
        y = CheckedDiv((RationalValue(x + 2 * h) - RationalValue(x + h)) - (RationalValue(x + h) - RationalValue(x)), h * h);
    else if (word == u"X4") {
        long double sum = 0;
        for (int i = 0; i <= 6; ++i) sum += RationalFractions[i] * GeneralPower(x, RationalWork[i]);
        y = sum;
    } else if (word == u"X6") y = RationalPart(x, 0);
    else if (word == u"X7") y = RationalPart(x, 6);
}

CurveValueSource RationalCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kRationalFunctionsTopic) || !formulaList) return {};
    return {.Value = RationalCurveValue, .HidesFormula = true};
}

int RationalFunctionsHelp() { return Form22 ? 1046 : 0; }

}  // namespace

extern const GraphTopicRecord kRationalFunctionsTopic;

namespace {

void ReadRationalFunctionsStyles(StyleTopics& topics) {
    if (Form22) topics.Topics.SetOpen(kRationalFunctionsTopic);
}

// The captions of the topic's lines, by item number.
void RationalFunctionsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kRationalFunctionsTopic))
        PutCaption(captions, NthCaption({u"Function ", u"1st derivative ", u"2nd derivative ", u"Asymptote ",
                                         u"Pole line ", u"f1(x) ", u"f2(x) "},
                                        item));
}

}  // namespace

extern const GraphTopicRecord kRationalFunctionsTopic{
    .Name = "Rational functions (Form22)",
    .Places = {.Readers = 280, .Caption = 460, .CreationView = 150, .CurvePen = 100, .CurveValues = 130, .Help = 280},
    .Caption = RationalFunctionsCaption,
    .ReadViewForms = ReadRationalFunctionsForms,
    .ViewPreset = RationalFunctionsView,
    .ReadCurveTopics = ReadRationalCurves,
    .CurvePen = RationalPen,
    .CurveValues = RationalCurveValues,
    .ReadStyleTopics = ReadRationalFunctionsStyles,
    .HelpContext = RationalFunctionsHelp,
    .StyleSection = {.Place = 100, .Section = "U22", .SlotCount = 7},
    .Scaling = {.LineCaptions = {190, RationalFunctionsLineCaptions}},
};
const GraphTopicRegistration kRationalFunctionsTopicRegistration{kRationalFunctionsTopic};

}  // namespace kv
