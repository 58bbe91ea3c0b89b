// What the 2D graph window asks of the topic Integral (gIntegralsWindow).
#include <algorithm>

#include "graph2d/state/TopicPoints.h"
#include "graph2d/mouse/PickerGrid.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewPresetForms.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/IntegralStyleSwitches.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kIntegralTopic;

namespace {

void IntegralCaption(QString& caption) {
    if (!gIntegralsWindow) return;
    const QString page = ActivePage(gIntegralsWindow->PageControl1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString prefix = QStringLiteral("Representation of the integral of function f(x) = ");
        if (!GraphFormulaListMode) {
            if (!S(gIntegralsWindow->Ed_Oben).isEmpty()) caption = prefix + S(gIntegralsWindow->Ed_Oben);
            if (!S(gIntegralsWindow->Ed_Unten).isEmpty()) caption = prefix + S(gIntegralsWindow->Ed_Unten);
        } else {
            caption = QStringLiteral("Representation of the integral of functions f1(x) = ") + Line(0) +
                      QStringLiteral("  and  f2(x) = ") + Line(1);
        }
    }
    if (page == QStringLiteral("TabSheet2"))
        caption = QStringLiteral("Representation of the integral of function r = f(w) = ") + S(gIntegralsWindow->Ed_Polar);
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
    if (gIntegralsWindow) forms.Topics.SetOpen(kIntegralTopic);
    if (gIntegralsWindow && gIntegralsWindow->Ed_Darst_Von && gIntegralsWindow->Ed_Darst_Bis) {
        ViewInterval& interval = forms.XInterval.emplace();
        ReadBound(gIntegralsWindow->Ed_Darst_Von, interval.From, interval.FromError);
        ReadBound(gIntegralsWindow->Ed_Darst_Bis, interval.To, interval.ToError);
    }
}

// On reset the x range follows the display interval of the integral form.
void IntegralView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Reset && forms.Topics.Open(kIntegralTopic) && !LinearScaling && forms.XInterval &&
        forms.XInterval->Valid()) {
        ViewXMin = forms.XInterval->From;
        ViewXMax = forms.XInterval->To;
    }
}

// The integration mode draws its curves itself.
void ReadIntegralCurves(CurveTopics& topics) {
    if (GraphMode == kModeIntegration) topics.TopicDrawsCurves = true;
    if (!gIntegralsWindow) return;
    if (GraphMode == kModeNone) topics.VerticalMarkerLines = true;
    topics.Integral.Open = true;
    topics.Integral.UpperFilled = gIntegralsWindow->Ed_Oben && !Trim(gIntegralsWindow->Ed_Oben->Text()).isEmpty();
    topics.Integral.LowerFilled = gIntegralsWindow->Ed_Unten && !Trim(gIntegralsWindow->Ed_Unten->Text()).isEmpty();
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
    if (gIntegralsWindow) {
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
    if (!gIntegralsWindow || !gIntegralsWindow->PageControl1) return;
    const QWidget* page = gIntegralsWindow->PageControl1->currentWidget();
    if (page && page->objectName() == QStringLiteral("TabSheet1")) topics.OffersFunctionTakeOver = true;
}

int IntegralHelp() { return gIntegralsWindow ? 1004 : 0; }

void ReadIntegralLegend(LegendTopics& topics) {
    if (!gIntegralsWindow) return;
    topics.Topics.SetOpen(kIntegralTopic);
    IntegralsLegendValues& v = topics.Topics.Put<IntegralsLegendValues>(kIntegralTopic);
    const QString page = ActivePage(gIntegralsWindow->PageControl1);
    v.Page = page == QStringLiteral("TabSheet1") ? 1 : page == QStringLiteral("TabSheet2") ? 2 : 0;
    v.From = NumberText(gIntegralsWindow->Ed_Von);
    v.To = NumberText(gIntegralsWindow->Ed_Bis);
    v.Upper = T(gIntegralsWindow->Ed_Oben);
    v.Lower = T(gIntegralsWindow->Ed_Unten);
    v.PolarFrom = NumberText(gIntegralsWindow->Ed_Von_Polar);
    v.PolarTo = NumberText(gIntegralsWindow->Ed_Bis_Polar);
    v.Polar = T(gIntegralsWindow->Ed_Polar);
}

void AddIntegralLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<IntegralsLegendValues>(kIntegralTopic))
        AddCalculusMethodLegend(items, *values);
}

// Layouts 1 to 3 show example 2 with its graph, layout 4 the same functions
// with the integration range marked.
void RunIntegralLayoutExample(int layout, QObject* Sender) {
    (void)Sender;
    if (!gIntegralsWindow) return;
    if (layout == 4)
        gIntegralsWindow->RunIntegralExample3(gIntegralsWindow->Beispiel3numerisch1);
    else
        gIntegralsWindow->ExplicitExampleClick(gIntegralsWindow->Beispiel2graphisch1);
}

// The graphical examples of both pages.
bool IsIntegralColourExample(const QObject* item) {
    return IsOpenTopicItem<gIntegralsWindow, &IntegralsWindow::Beispiel1graphisch1, &IntegralsWindow::Beispiel2graphisch1,
                           &IntegralsWindow::Beispiel3graphisch1, &IntegralsWindow::Beispiel1variabel1,
                           &IntegralsWindow::Beispiel2variabel1, &IntegralsWindow::Beispiel1Polarnumerisch1,
                           &IntegralsWindow::Beispiel2Polarnumerisch1, &IntegralsWindow::Beispiel1Polargraphisch1,
                           &IntegralsWindow::Beispiel2Polargraphisch1>(item);
}

}  // namespace

extern const GraphTopicRecord kIntegralTopic;

namespace {

// The window is open, and whether it shows its first page ("Functions in
// explicit form").
void ReadIntegralStyles(StyleTopics& topics) {
    if (!gIntegralsWindow) return;
    topics.Topics.SetOpen(kIntegralTopic);
    topics.Topics.Put<IntegralStyleSwitches>(kIntegralTopic).ExplicitPage =
        gIntegralsWindow->PageControl1 && gIntegralsWindow->PageControl1->currentIndex() == 0;
}

constexpr StyleFillKey kIntegralFills[] = {{"Fill", 46}};

// The window itself has no lines to style; its explicit page and the
// interactive integration have lines and the area's brush.
void IntegralLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    const bool open = t.Topics.Open(kIntegralTopic);
    if (open) dialog.Compact();
    if (GraphMode == kModeIntegration || (open && t.Topics.Get<IntegralStyleSwitches>(kIntegralTopic).ExplicitPage)) {
        dialog.LinesOn();
        dialog.ObjectBrushShown();
        dialog.BrushRowOn();
        dialog.ShowObjectSlot(46);
    }
}

// The brush of the area, which is also the graph's area fill colour.
void IntegralBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (GraphMode != kModeIntegration && !t.Topics.Open(kIntegralTopic)) return;
    FillColours[46] = colour;
    GraphFillColor = colour;
}

// The integrand, and the second function of an area between two.
void IntegralLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (GraphMode == kModeIntegration || t.Topics.Open(kIntegralTopic))
        PutCaption(captions, NthCaption({GraphFormulaListMode ? u"Function 1 " : u"Function ", u"Function 2 "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntegralLayout{
    &FrameLayoutItems<gIntegralsWindow>,
    RunIntegralLayoutExample, 41, u"U108", 2, {{{u"Fill", 46}}}, TopicLayoutRow(6)};
namespace {

constexpr std::uint8_t kIntegrationModes[] = {kModeIntegration};

// The two bounds run along the x axis, the lower one not right of the upper
// one.
void BoundsOnAxis(int k, int X, int, QPoint& picker) {
    using namespace picker_grid;
    picker.setY(AxisRow());
    if (k != 1 && k != 2) return;
    const int column = Column(PointX[k == 1 ? 2 : 1]);
    if (k == 1 && X > column + kPlotLeft) picker.setX(column);
    if (k == 2 && X < column + kPlotLeft) picker.setX(column);
}

}  // namespace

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
    .Legend = {.Place = 260, .Add = AddIntegralLegend},
    .ReadStyleTopics = ReadIntegralStyles,
    .Layout = &kIntegralLayout,
    .IsColourExample = IsIntegralColourExample,
    .HelpContext = IntegralHelp,
    .ExampleStyleRecord = 41,
    .StyleSection = {.Place = 390, .Section = "U108", .SlotCount = 2, .Fills = kIntegralFills},
    .Scaling = {.Layout = {70, IntegralLayout}, .LineCaptions = {120, IntegralLineCaptions},
                .ObjectBrushChosen = IntegralBrushChosen},
    .Mouse = {.Place = 720, .Modes = kIntegrationModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = BoundsOnAxis},
};
const GraphTopicRegistration kIntegralTopicRegistration{kIntegralTopic};

}  // namespace kv
