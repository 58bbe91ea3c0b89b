// What the 2D graph window asks of the topic Integral (Form108).
#include <algorithm>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

namespace {

void IntegralCaption(QString& caption) {
    if (!Form108) return;
    const QString page = ActivePage(Form108->PageControl1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString prefix = QStringLiteral("Representation of the integral of function f(x) = ");
        if (!GraphFormulaListMode) {
            if (!S(Form108->Ed_Oben).isEmpty()) caption = prefix + S(Form108->Ed_Oben);
            if (!S(Form108->Ed_Unten).isEmpty()) caption = prefix + S(Form108->Ed_Unten);
        } else {
            caption = QStringLiteral("Representation of the integral of functions f1(x) = ") + Line(0) +
                      QStringLiteral("  and  f2(x) = ") + Line(1);
        }
    }
    if (page == QStringLiteral("TabSheet2"))
        caption = QStringLiteral("Representation of the integral of function r = f(w) = ") + S(Form108->Ed_Polar);
}

// The number in a display-interval edit, or the message of the conversion
// error the layout reports for it.
void ReadBound(const Edit* edit, double& value, QString& error) {
    try {
        value = static_cast<double>(StrToFloat(Trim(edit->Text())));
    } catch (const ConvertError& e) {
        value = 0;
        error = e.Message();
    }
}

void ReadIntegralForms(ViewPresetForms& forms) {
    forms.Form108 = Form108;
    if (Form108 && Form108->Ed_Darst_Von && Form108->Ed_Darst_Bis) {
        forms.Form108RangeEdits = true;
        ReadBound(Form108->Ed_Darst_Von, forms.Form108From, forms.Form108FromError);
        ReadBound(Form108->Ed_Darst_Bis, forms.Form108To, forms.Form108ToError);
        forms.Form108RangeValid = forms.Form108FromError.isEmpty() && forms.Form108ToError.isEmpty();
    }
}

// On reset the x range follows the display interval of the integral form.
void IntegralView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Reset && forms.Form108 && !LinearScaling && forms.Form108RangeValid) {
        ViewXMin = forms.Form108From;
        ViewXMax = forms.Form108To;
    }
}

// The integration mode draws its curves itself.
void ReadIntegralCurves(CurveTopics& topics) {
    if (GraphMode == kModeIntegration) topics.TopicDrawsCurves = true;
    if (!Form108) return;
    if (GraphMode == kModeNone) topics.VerticalMarkerLines = true;
    topics.Integral.Open = true;
    topics.Integral.UpperFilled = Form108->Ed_Oben && !Trim(Form108->Ed_Oben->Text()).isEmpty();
    topics.Integral.LowerFilled = Form108->Ed_Unten && !Trim(Form108->Ed_Unten->Text()).isEmpty();
}

bool ContainsSgn(const QString& text) {
    return text.contains(QStringLiteral("SGN("));
}

// Integral graphs take their own pen and plot every pixel; an integral of a
// sign function is plotted point by point, in smaller steps.
void IntegralPen(Canvas& canvas, int, std::uint8_t& dotMode) {
    if (IntegralGraph) {
        PlotStep = 1.0;
        PenFromStyle(canvas, 41, 0);
    }
    if (Form108) {
        bool sgn = false;
        if (GraphFormulaListMode) {
            const QString line0 = GraphFormulaList && !GraphFormulaList->isEmpty() ? GraphFormulaList->at(0) : QString();
            const QString line1 = GraphFormulaList && GraphFormulaList->size() > 1 ? GraphFormulaList->at(1) : QString();
            sgn = ContainsSgn(line0) || ContainsSgn(line1);
        } else {
            sgn = ContainsSgn(GraphFunctionTerm);
        }
        if (sgn) {
            PlotStep = 0.4;
            dotMode = 1;
        }
    }
}

// The integration limits; the example integrates from -5 to 5.
void IntegrationStartingPoints() {
    if (GraphMode != kModeIntegration) return;
    if (ExampleRunning) SetTopicPoints({{-5, 0}, {5, 0}});
    else SetTopicPoints({{-2, 0}, {3, 0}});
    PointCount = 2;
}

// The integral window offers its function from its first page.
void ReadIntegralWindow(WindowTopics& topics) {
    if (!Form108 || !Form108->PageControl1) return;
    const QWidget* page = Form108->PageControl1->currentWidget();
    if (page && page->objectName() == QStringLiteral("TabSheet1")) topics.OffersFunctionTakeOver = true;
}

int IntegralHelp() { return Form108 ? 1004 : 0; }

void ReadIntegralLegend(LegendTopics& topics) {
    if (!Form108) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Integrals = true;
    const QString page = ActivePage(Form108->PageControl1);
    v.IntegralsPage = page == QStringLiteral("TabSheet1") ? 1 : page == QStringLiteral("TabSheet2") ? 2 : 0;
    v.IntegralsFrom = NumberText(Form108->Ed_Von);
    v.IntegralsTo = NumberText(Form108->Ed_Bis);
    v.IntegralsUpper = T(Form108->Ed_Oben);
    v.IntegralsLower = T(Form108->Ed_Unten);
    v.IntegralsPolarFrom = NumberText(Form108->Ed_Von_Polar);
    v.IntegralsPolarTo = NumberText(Form108->Ed_Bis_Polar);
    v.IntegralsPolar = T(Form108->Ed_Polar);
}

// Layouts 1 to 3 show example 2 with its graph, layout 4 the same functions
// with the integration range marked.
void RunIntegralLayoutExample(int layout, QObject* Sender) {
    (void)Sender;
    if (!Form108) return;
    if (layout == 4)
        Form108->RunIntegralExample3(Form108->Beispiel3numerisch1);
    else
        Form108->ExplicitExampleClick(Form108->Beispiel2graphisch1);
}

// The graphical examples of both pages.
bool IsIntegralColourExample(const QObject* item) {
    return IsOpenTopicItem<Form108, &TForm108::Beispiel1graphisch1, &TForm108::Beispiel2graphisch1,
                           &TForm108::Beispiel3graphisch1, &TForm108::Beispiel1variabel1,
                           &TForm108::Beispiel2variabel1, &TForm108::Beispiel1Polarnumerisch1,
                           &TForm108::Beispiel2Polarnumerisch1, &TForm108::Beispiel1Polargraphisch1,
                           &TForm108::Beispiel2Polargraphisch1>(item);
}

void ReadIntegralStyles(StyleTopics& topics) {
    topics.Integral = Form108 != nullptr;
    topics.IntegralExplicitPage = Form108 && Form108->PageControl1 && Form108->PageControl1->currentIndex() == 0;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntegralLayout{
    &FrameLayoutItems<Form108>,
    RunIntegralLayoutExample, 41, u"U108", 2, {{{u"Fill", 46}}}, TopicLayoutRow(6)};
extern const GraphTopicRecord kIntegralTopic{
    .Name = "Integral (Form108)",
    .Places = {.Readers = 360, .Caption = 190, .ResetView = 180, .CurvePen = 10, .StartingPoints = 70, .Help = 40,
               .Layout = 140, .Example = 230},
    .Caption = IntegralCaption,
    .ReadViewForms = ReadIntegralForms,
    .ViewPreset = IntegralView,
    .ReadCurveTopics = ReadIntegralCurves,
    .CurvePen = IntegralPen,
    .StartingPoints = IntegrationStartingPoints,
    .ReadWindowTopics = ReadIntegralWindow,
    .ReadLegendTopics = ReadIntegralLegend,
    .ReadStyleTopics = ReadIntegralStyles,
    .Layout = &kIntegralLayout,
    .IsColourExample = IsIntegralColourExample,
    .HelpContext = IntegralHelp,
    .ExampleStyleRecord = 41,
};
const GraphTopicRegistration kIntegralTopicRegistration{kIntegralTopic};

}  // namespace kv
