// What the 2D graph window asks of the topic Integration methods (Form223).
#include <algorithm>

#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/painters/IntegrationStrips.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kIntegrationMethodsTopic;

namespace {

void IntegrationMethodsCaption(QString& caption) {
    if (!Form223) return;
    const QString page = ActivePage(Form223->Pagecontrol1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString f = T(Form223->Ed_Oben);
        if (Checked(Form223->Chb_Kontrolle)) {
            caption = QStringLiteral("Integration methods f(x) = ") + f;
        } else {
            if (Checked(Form223->Rb_Rechteck))
                caption = QStringLiteral("Integration methods - Rectangular method f(x) = ") + f;
            if (Checked(Form223->Rb_Trapez))
                caption = QStringLiteral("Integration methods - Trapezoidal method f(x) = ") + f;
            if (Checked(Form223->Rb_Simpson))
                caption = QStringLiteral("Integration methods - Simpson method f(x) = ") + f;
        }
    }
    if (page == QStringLiteral("TabSheet2"))
        caption = QStringLiteral("Integration methods f(x) = ") + T(Form223->Ed_Verfahren);
}

int IntegrationMethodsHelp() { return Form223 ? 1084 : 0; }

// Integration methods show their legend from their first page.
void ReadIntegrationMethodsLegend(LegendTopics& topics) {
    if (!(Form223 && ActivePage(Form223->Pagecontrol1) == QStringLiteral("TabSheet1"))) return;
    CalculusLegendValues& v = topics.Calculus;
    v.IntegrationMethods = true;
    v.IntegrationChecking = Checked(Form223->Chb_Kontrolle);
    v.IntegrationMethod = Checked(Form223->Rb_Rechteck) ? 0 : Checked(Form223->Rb_Trapez) ? 1
                          : Checked(Form223->Rb_Simpson) ? 2 : -1;
    v.IntegrationFormula = T(Form223->Ed_Oben);
    v.IntegrationFrom = NumberText(Form223->Ed_Darst_Von);
    v.IntegrationTo = NumberText(Form223->Ed_Darst_Bis);
    v.IntegrationSteps = Form223->Scr_Stellen ? Form223->Scr_Stellen->Position() : 0;
}

void ReadIntegrationMethodsStyles(StyleTopics& topics) {
    topics.IntegrationMethods = Form223 != nullptr;
}

// The strips lie under the function the loop plots next; the topic's graph
// mode draws them itself and takes only the function's pen here.
FigureStep IntegrationStripsFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const IntegrationStripsOptions* strips = topics.Topics.Find<IntegrationStripsOptions>(kIntegrationMethodsTopic);
    if (!strips || !strips->WindowOpen || !strips->FirstPage) return FigureStep::Continue;
    if (GraphMode == kModeIntegrationMethods) SetIntegrationCurvePen(canvas.Curves());
    else if (GraphMode == kModeNone)
        PaintIntegrationStripsUnderGraph(canvas.Curves(), *strips, canvas.PlotBoxHeight(), canvas.SetUpStep());
    return FigureStep::Continue;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntegrationMethodsLayout{
    IntegrationMethodsLayoutItems,
    RunIntegrationMethodsLayoutExample, 49, u"U223", 1, {{{u"Fill", 35}}}, TopicLayoutRow(17)};
extern const GraphTopicRecord kIntegrationMethodsTopic{
    .Name = "Integration methods (Form223)",
    .Places = {.Readers = 370, .Caption = 550, .Help = 530, .Layout = 150, .Example = 240},
    .Caption = IntegrationMethodsCaption,
    .ReadCurveTopics = ReadIntegrationMethodsCurves,
    .ReadLegendTopics = ReadIntegrationMethodsLegend,
    .ReadStyleTopics = ReadIntegrationMethodsStyles,
    .RedrawStyleSwatches = RedrawIntegrationMethodsSwatches,
    .Layout = &kIntegrationMethodsLayout,
    .IsColourExample = IsIntegrationMethodsColourExample,
    .HelpContext = IntegrationMethodsHelp,
    .ExampleStyleRecord = 49,
    .Figure = {50, IntegrationStripsFigure},
};
const GraphTopicRegistration kIntegrationMethodsTopicRegistration{kIntegrationMethodsTopic};

}  // namespace kv
