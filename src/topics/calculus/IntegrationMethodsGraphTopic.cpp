// What the 2D graph window asks of the topic Integration methods (gIntegrationMethodsWindow).
#include <algorithm>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/IntegrationStrips.h"
#include "topics/calculus/IntegrationMethodsPanel.h"

namespace kv {

using namespace captions;

// Declared ahead because the functions below use the record as their key into the topic stores,
// while its definition at the end needs those functions. Without extern, a const object at
// namespace scope would get internal linkage.
extern const GraphTopicRecord kIntegrationMethodsTopic;

namespace {

// Leaves the caption as it came in when the window is closed, and also when no rule is checked on
// the first page with the analysing box off.
void IntegrationMethodsCaption(QString& caption) {
    if (!gIntegrationMethodsWindow) return;
    const QString page = ActivePage(gIntegrationMethodsWindow->Pagecontrol1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString f = T(gIntegrationMethodsWindow->Ed_Oben);
        // The analysing box outranks the rule buttons: while it is on, the caption names no rule,
        // although one may still be checked.
        if (Checked(gIntegrationMethodsWindow->Chb_Kontrolle)) {
            caption = QStringLiteral("Integration methods f(x) = ") + f;
        } else {
            if (Checked(gIntegrationMethodsWindow->Rb_Rechteck))
                caption = QStringLiteral("Integration methods - Rectangular method f(x) = ") + f;
            if (Checked(gIntegrationMethodsWindow->Rb_Trapez))
                caption = QStringLiteral("Integration methods - Trapezoidal method f(x) = ") + f;
            if (Checked(gIntegrationMethodsWindow->Rb_Simpson))
                caption = QStringLiteral("Integration methods - Simpson method f(x) = ") + f;
        }
    }
    if (page == QStringLiteral("TabSheet2"))
        caption = QStringLiteral("Integration methods f(x) = ") + T(gIntegrationMethodsWindow->Ed_Verfahren);
}

// Help context 0 stands for a closed window.
int IntegrationMethodsHelp() { return gIntegrationMethodsWindow ? 1084 : 0; }

// Integration methods show their legend from their first page.
void ReadIntegrationMethodsLegend(LegendTopics& topics) {
    // The open mark is set on either page, but the legend values are put only past the page test
    // on the next line. On the second page AddIntegrationMethodsLegend therefore gets nothing from
    // this reader.
    if (gIntegrationMethodsWindow) topics.Topics.SetOpen(kIntegrationMethodsTopic);
    if (!(gIntegrationMethodsWindow && ActivePage(gIntegrationMethodsWindow->Pagecontrol1) == QStringLiteral("TabSheet1"))) return;
    auto& v = topics.Topics.Put<IntegrationMethodsLegendValues>(kIntegrationMethodsTopic);
    v.Checking = Checked(gIntegrationMethodsWindow->Chb_Kontrolle);
    // The buttons become a code by the first one found checked: rectangles 0, trapezoids 1,
    // Simpson 2, and -1 when none is. With Rb_Trapez checked the first test fails and the second
    // gives 1.
    v.Method = Checked(gIntegrationMethodsWindow->Rb_Rechteck) ? 0 : Checked(gIntegrationMethodsWindow->Rb_Trapez) ? 1
               : Checked(gIntegrationMethodsWindow->Rb_Simpson) ? 2 : -1;
    v.Formula = T(gIntegrationMethodsWindow->Ed_Oben);
    v.From = NumberText(gIntegrationMethodsWindow->Ed_Darst_Von);
    v.To = NumberText(gIntegrationMethodsWindow->Ed_Darst_Bis);
    v.Steps = gIntegrationMethodsWindow->Scr_Stellen ? gIntegrationMethodsWindow->Scr_Stellen->Position() : 0;
}

// Works from the stored values alone and does not touch the window, so the reader above has to run
// first. Without values no item is added.
void AddIntegrationMethodsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<IntegrationMethodsLegendValues>(kIntegrationMethodsTopic))
        AddCalculusMethodLegend(items, *values);
}

// The strips lie under the function the loop plots next; the topic's graph
// mode draws them itself and takes only the function's pen here.
FigureStep IntegrationStripsFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    // Absent options, a closed window and the second page all end the same way: nothing is drawn
    // and the figure loop goes on.
    const IntegrationStripsOptions* strips = topics.Topics.Find<IntegrationStripsOptions>(kIntegrationMethodsTopic);
    if (!strips || !strips->WindowOpen || !strips->FirstPage) return FigureStep::Continue;
    // In the topic's own mode IntegrationMethodsBlock paints the strips, so painting them here as
    // well would draw them twice. Modes other than these two get neither pen nor strips from this
    // step.
    if (GraphMode == kModeIntegrationMethods) SetIntegrationCurvePen(canvas.Curves());
    else if (GraphMode == kModeNone)
        PaintIntegrationStripsUnderGraph(canvas.Curves(), *strips, canvas.PlotBoxHeight(), canvas.SetUpStep());
    return FigureStep::Continue;
}

}  // namespace

extern const GraphTopicRecord kIntegrationMethodsTopic;
// Needed as a key only: IntegrationMethodsObjectBrush asks whether the integrals topic is open.
extern const GraphTopicRecord kIntegralTopic;

namespace {

// Records just the open mark; the brush and caption functions below ask the stored topics for it
// instead of testing the window pointer.
void ReadIntegrationMethodsStyles(StyleTopics& topics) {
    if (gIntegrationMethodsWindow) topics.Topics.SetOpen(kIntegrationMethodsTopic);
}

// Entry 35 of FillColours is the one the brush functions below show and write, and the one the
// window's swatch is painted from. These places have to change together.
constexpr StyleFillKey kIntegrationMethodsFills[] = {{"Fill", 35}};

// The areas of the methods are filled with the object brush, unless the
// integrals window is open beside it.
bool IntegrationMethodsObjectBrush(const StyleTopics& t, bool) {
    return t.Topics.Open(kIntegrationMethodsTopic) && !t.Topics.Open(kIntegralTopic);
}

void IntegrationMethodsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kIntegrationMethodsTopic)) dialog.ShowObjectSlot(35);
}

// Writes straight into the shared colour table. DrawStyleSwatches reads the same entry, so the
// window's swatch shows the new colour once it is drawn again.
void IntegrationMethodsBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kIntegrationMethodsTopic)) FillColours[35] = colour;
}

// The captions of the topic's lines, by item number.
void IntegrationMethodsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kIntegrationMethodsTopic))
        PutCaption(captions, NthCaption({u"Function "}, item));
}

// The strips of the rule the panel chooses under the integration methods
// window's function, with the text block while the texts are shown.
IllustrationEnd IntegrationMethodsBlock(Canvas& layer) {
    // Fetching the options also writes the step count into the panel's label, so each paint brings
    // the label up to date. Without a panel the figure uses 10 steps and rectangles.
    PaintIntegrationMethodsFigure(layer, CurrentIntegrationMethodsOptions(), GraphShowText != 0);
    return IllustrationEnd::Continue;
}

// Ties the panel and its global pointer to the mode that IsIntegrationMethodsMode tests, which is
// also the condition under which the illustration below runs.
constexpr GraphTopicParameterForm kIntegrationMethodsForms[] = {
    OwnParameterForm<IntegrationMethodsPanel, gIntegrationMethodsPanel>(550, "Form294", kModeIntegrationMethods),
};

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntegrationMethodsLayout{
    IntegrationMethodsLayoutItems,
    RunIntegrationMethodsLayoutExample, 49, u"U223", 1, {{{u"Fill", 35}}}, TopicLayoutRow(17)};
// Gathers the functions above into one table of callbacks and places. Designated initializers must
// follow the order in which the members are declared, so a new entry cannot go just anywhere.
// Style record 49 and section "U223" also stand in the layout above and have to agree with it.
extern const GraphTopicRecord kIntegrationMethodsTopic{
    .Name = "Integration methods (Form223)",
    .Places = {.Readers = 370, .Caption = 550, .Help = 530, .Layout = 150, .Example = 240},
    .Caption = IntegrationMethodsCaption,
    .ReadCurveTopics = ReadIntegrationMethodsCurves,
    .ReadLegendTopics = ReadIntegrationMethodsLegend,
    .Legend = {.Place = 250, .Add = AddIntegrationMethodsLegend},
    .ReadStyleTopics = ReadIntegrationMethodsStyles,
    .RedrawStyleSwatches = RedrawIntegrationMethodsSwatches,
    .Layout = &kIntegrationMethodsLayout,
    .IsColourExample = IsIntegrationMethodsColourExample,
    .HelpContext = IntegrationMethodsHelp,
    .ExampleStyleRecord = 49,
    .Illustration = {.Place = 100, .Runs = IsIntegrationMethodsMode, .Paint = IntegrationMethodsBlock},
    .ParameterForms = kIntegrationMethodsForms,
    .StyleSection = {.Place = 260, .Section = "U223", .SlotCount = 1, .Fills = kIntegrationMethodsFills},
    .Scaling = {.ObjectBrush = IntegrationMethodsObjectBrush, .BrushLayout = {170, IntegrationMethodsBrushLayout},
                .LineCaptions = {470, IntegrationMethodsLineCaptions},
                .ObjectBrushChosen = IntegrationMethodsBrushChosen},
    .Figure = {50, IntegrationStripsFigure},
};
// Constructed from the record during static initialization, so no function here has to be called
// to hand the topic over.
const GraphTopicRegistration kIntegrationMethodsTopicRegistration{kIntegrationMethodsTopic};

}  // namespace kv
