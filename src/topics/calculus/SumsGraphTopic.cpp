// What the 2D graph window asks of the topic Upper and lower sums (gUpperLowerSumsWindow).
#include <algorithm>

#include "graph2d/state/TopicModeState.h"
#include "topics/calculus/UpperLowerSumsPanel.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kSumsTopic;

namespace {

void SumsCaption(QString& caption) {
    if (!gUpperLowerSumsWindow) return;
    if (Checked(gUpperLowerSumsWindow->Rb_Oben)) caption = QStringLiteral("Upper sums f(x) = ") + T(gUpperLowerSumsWindow->Ed_Oben);
    if (Checked(gUpperLowerSumsWindow->Rb_Unten)) caption = QStringLiteral("Lower sums f(x) = ") + T(gUpperLowerSumsWindow->Ed_Oben);
    if (Checked(gUpperLowerSumsWindow->Rb_Beide)) caption = QStringLiteral("Upper and lower sums f(x) = ") + T(gUpperLowerSumsWindow->Ed_Oben);
}

void ReadSumsForms(ViewPresetForms& forms) {
    if (gUpperLowerSumsWindow) forms.Topics.SetOpen(kSumsTopic);
}

void SumsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Topics.Open(kSumsTopic) && ExampleGraphView)
        SetViewRange(-6, 6, -2, 2);
}

void ReadSumsCurves(CurveTopics& topics) {
    if (!gUpperLowerSumsWindow) return;
    topics.SgnTermCurve = true;
    // In the plain graph mode the function painter shades the rectangles.
    if (GraphMode != kModeNone) return;
    const int count = StrToIntDef(StripBlanks(gUpperLowerSumsWindow->Ed_Anzahl->Text()), 0);
    topics.Topics.Put<SumRectangles>(kSumsTopic) = SumRectanglesOf(*gUpperLowerSumsWindow, count, DisplayedSumKind(*gUpperLowerSumsWindow), true);
}

void SumsPen(Canvas& canvas, int, std::uint8_t&) {
    if (gUpperLowerSumsWindow) PenFromStyle(canvas, 13, CurveItem(0));
}

void ReadSumsWindow(WindowTopics& topics) {
    if (gUpperLowerSumsWindow) topics.OffersFunctionTakeOver = true;
}

// The sums panel's interval count goes back into the sums window.
void SumsGraphClosed(std::span<const std::uint8_t> releasedFormModes) {
    if (std::ranges::find(releasedFormModes, kModeUpperLowerSums) == releasedFormModes.end()) return;
    if (!gUpperLowerSumsWindow || !gUpperLowerSumsWindow->Ed_Anzahl) return;
    gUpperLowerSumsWindow->Ed_Anzahl->SetText(IntToStr(SumIntervals));
    gUpperLowerSumsWindow->Btn_BerechnenClick(gUpperLowerSumsWindow);
}

int SumsHelp() { return gUpperLowerSumsWindow ? 1050 : 0; }

}  // namespace

extern const GraphTopicRecord kSumsTopic;

namespace {

void ReadSumsStyles(StyleTopics& topics) {
    if (gUpperLowerSumsWindow) topics.Topics.SetOpen(kSumsTopic);
}

// The sums are drawn without line types.
void SumsListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kSumsTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeList, false);
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
}

// The captions of the topic's lines, by item number.
void SumsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kSumsTopic))
        PutCaption(captions, NthCaption({u"Function ", u"Upper sums ", u"Lower sums "}, item));
}

// The rectangles of the upper and lower sums with the panel's count, whose
// label follows it.
IllustrationEnd UpperLowerSumsBlock(Canvas& layer) {
    const SumsFigureOptions options = CurrentSumsFigureOptions();
    if (gUpperLowerSumsPanel) gUpperLowerSumsPanel->Label1->SetCaption(IntToStr(options.Rectangles.Count));
    PaintSumsFigure(layer, options);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kSumsForms[] = {
    OwnParameterForm<UpperLowerSumsPanel, gUpperLowerSumsPanel>(540, "Form293", kModeUpperLowerSums),
};

// The rectangles of the upper and lower sums lie under the curve; the loop
// goes on and plots it over them.
FigureStep SumRectangleFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const SumRectangles* sums = topics.Topics.Find<SumRectangles>(kSumsTopic);
    if (sums && sums->Shown) DrawSumRectangles(canvas.Curves(), *sums);
    return FigureStep::Continue;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kSumsLayout{
    &FrameLayoutItems<gUpperLowerSumsWindow>,
    &RunExampleWithSender<gUpperLowerSumsWindow, &UpperLowerSumsWindow::ExampleClick>, 13, u"U32", 3, {}, TopicLayoutRow(18)};
extern const GraphTopicRecord kSumsTopic{
    .Name = "Upper and lower sums (Form32)",
    .Places = {.Readers = 410, .Caption = 540, .CreationView = 130, .CurvePen = 120, .Help = 320, .Layout = 50,
               .Example = 80},
    .Caption = SumsCaption,
    .ReadViewForms = ReadSumsForms,
    .ViewPreset = SumsView,
    .ReadCurveTopics = ReadSumsCurves,
    .CurvePen = SumsPen,
    .ReadWindowTopics = ReadSumsWindow,
    .GraphClosed = SumsGraphClosed,
    .ReadStyleTopics = ReadSumsStyles,
    .Layout = &kSumsLayout,
    .IsColourExample = &IsOpenTopicItem<gUpperLowerSumsWindow, &UpperLowerSumsWindow::Bsp_Ober, &UpperLowerSumsWindow::Bsp_Unter, &UpperLowerSumsWindow::Bsp_Beide>,
    .HelpContext = SumsHelp,
    .ExampleStyleRecord = 13,
    .Illustration = {.Place = 40, .Runs = IsUpperLowerSumsMode, .Paint = UpperLowerSumsBlock},
    .ParameterForms = kSumsForms,
    .StyleSection = {.Place = 190, .Section = "U32", .SlotCount = 3},
    .Scaling = {.ListLayout = {30, SumsListLayout}, .LineCaptions = {250, SumsLineCaptions}},
    .Figure = {30, SumRectangleFigure},
};
const GraphTopicRegistration kSumsTopicRegistration{kSumsTopic};

}  // namespace kv
