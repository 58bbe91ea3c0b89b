// What the 2D graph window asks of the topic Functions II (gFunctionsIIWindow).
#include <algorithm>

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/FormulaListLegends.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

using namespace captions;

// Answers the questions of the 2D graph window for this topic: caption, pens, curve values,
// legend, styles, layouts and help. The functions are collected in one record, which is registered
// at the end. The readers do nothing while gFunctionsIIWindow is null; otherwise they copy what is
// needed from the controls into a topics object and mark the topic open under the record's
// address. Later steps look the topic up by that same address, which is why the record is declared
// before its definition.
extern const GraphTopicRecord kFunctionsIITopic;

namespace {

// One line gets a caption made from its kind and formula, several lines get their number, and with
// no line the caption stays as it came in.
void FunctionsIICaption(QString& caption) {
    if (!gFunctionsIIWindow) return;
    if (LineCount() == 1) {
        const CheckBox* boxes[] = {gFunctionsIIWindow->Chb_1, gFunctionsIIWindow->Chb_2, gFunctionsIIWindow->Chb_3, gFunctionsIIWindow->Chb_4, gFunctionsIIWindow->Chb_5,
                                   gFunctionsIIWindow->Chb_6, gFunctionsIIWindow->Chb_7, gFunctionsIIWindow->Chb_8, gFunctionsIIWindow->Chb_9};
        const QString kind = ItemKind();
        bool ok = false;
        const int k = kind.toInt(&ok);
        // The array covers kinds "0" to "8" of f: kind "3" passes on the state of Chb_4. A longer
        // kind such as "12", or one that is no number, counts as ticked.
        const bool f = ok && kind.size() == 1 && k >= 0 && k <= 8 ? Checked(boxes[k]) : true;
        // A null prefix means that the kind has no caption of its own, and the caption passed in
        // is kept.
        if (const QString prefix = FunctionKindCaption(kind, f); !prefix.isNull()) caption = prefix + Line(0);
    }
    if (LineCount() > 1)
        caption = QStringLiteral("Representation of ") + IntToStr(LineCount()) +
                  QStringLiteral(" mathematical functions ");
}

void ReadFunctionsIICurves(CurveTopics& topics) {
    if (!gFunctionsIIWindow) return;
    topics.VerticalMarkerLines = topics.HorizontalMarkerLines = true;
    // FunctionsIICurveValues tests this mark, so it depends on this reader having run on the same
    // topics object.
    topics.Topics.SetOpen(kFunctionsIITopic);
    topics.SgnLineCurves = topics.DerivativeStepShift = topics.ItemKindAbscissa = true;
    topics.Derived.ItemKinds = true;
    // The state of the boxes is taken at the moment of reading; a later tick shows up only after
    // the next read.
    topics.Derived.InverseF = Checked(gFunctionsIIWindow->Chb_4);
    topics.Derived.InverseG = Checked(gFunctionsIIWindow->Chb_4_2);
}

// The pen follows the item of curve j and not its position, so a curve keeps its colour when
// curves before it are unticked.
void FunctionsIIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gFunctionsIIWindow) PenFromStyle(canvas, 1, CurveItem(j));
}

// The curve values of the calculus topics.
// The window's own graphs replace the formula list.
CurveValueSource FunctionsIICurveValues(const CurveTopics& topics, bool formulaList) {
    // An empty result leaves the curve values to others: when the topic is not open, or when the
    // graph does not come from the formula list.
    if (!topics.Topics.Open(kFunctionsIITopic) || !formulaList) return {};
    return {.HidesFormula = true};
}

void ReadFunctionsIIWindow(WindowTopics& topics) {
    // OnlyFunctionF dates from the last click on Graph, not from the present ticks.
    if (gFunctionsIIWindow && OnlyFunctionF) topics.OffersFunctionTakeOver = true;
}

// 0 stands for no help page from this topic.
int FunctionsIIHelp() { return gFunctionsIIWindow ? 1002 : 0; }

// Puts the two formula texts into the topics object, so that the legend block below works from
// these values and not from the window.
void ReadFunctionsIILegend(LegendTopics& topics) {
    if (!gFunctionsIIWindow) return;
    topics.Topics.SetOpen(kFunctionsIITopic);
    topics.Topics.Put<FunctionsIILegendValues>(kFunctionsIITopic) =
        FunctionsIILegendValues{T(gFunctionsIIWindow->Ed_1), T(gFunctionsIIWindow->Ed_2)};
}

// Without values from ReadFunctionsIILegend the lookup finds nothing and no block is added.
void AddFunctionsIILegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<FunctionsIILegendValues>(kFunctionsIITopic))
        AddFunctionsIILegend(items, *values);
}

void RedrawFunctionsIISwatches() {
    if (!gFunctionsIIWindow) return;
    // Slots count from 1 and Images from 0: slot 24 is painted on Images[23].
    for (std::uint8_t slot = 1; slot <= kFunctionsIICurveCount; ++slot)
        PaintPenSwatch(gFunctionsIIWindow->Images[static_cast<std::size_t>(slot - 1)], slot);
}

}  // namespace

extern const GraphTopicRecord kFunctionsIITopic;

namespace {

void ReadFunctionsIIStyles(StyleTopics& topics) {
    if (gFunctionsIIWindow) topics.Topics.SetOpen(kFunctionsIITopic);
}

// The captions of the topic's lines, by item number.
void FunctionsIILineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (!t.Topics.Open(kFunctionsIITopic)) return;
    // The texts stand in item order, with the two primitives after the four combinations, while
    // the window groups its boxes by f, g and both. A new text in the middle would shift all
    // captions behind it.
    PutCaption(captions,
               NthCaption({u"Function f(x) ", u"1st derivative of f(x) ", u"2nd derivative of f(x) ",
                           u"Inverse function of f(x) ", u"Curvature function of f(x) ", u"f(-x) of f(x) ",
                           u"-f(-x) of f(x) ", u"-f(x) of f(x) ", u"f(f(x)) of f(x) ", u"Function g(x) ",
                           u"1st derivative of g(x) ", u"2nd derivative of g(x) ", u"Inverse function of g(x ",
                           u"Curvature function of g(x) ", u"g(-x) of g(x) ", u"-g(-x) of g(x) ", u"-g(x) of g(x) ",
                           u"g(g(x)) of g(x) ", u"f(x) + g(x) ", u"f(x) - g(x) ", u"f(x) * g(x) ", u"f(x) / g(x) ",
                           u"Primitive F(x) of f(x) ", u"Primitive G(x) of g(x) "},
                          item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFunctionsIILayout{
    &FrameLayoutItems<gFunctionsIIWindow>,
    &RunExampleWithSender<gFunctionsIIWindow, &FunctionsIIWindow::Beispiel51Click>, 1, u"U10", 24, {}, TopicLayoutRow(2)};
// Entries must follow the member order of GraphTopicRecord, as designated initialisers require.
// Section "U10" with 24 slots is also named in kFunctionsIILayout, so a change to one belongs in
// both.
extern const GraphTopicRecord kFunctionsIITopic{
    .Name = "Functions II (Form10)",
    .Places = {.Readers = 340, .Caption = 160, .CurvePen = 110, .CurveValues = 140, .Help = 20, .Layout = 20,
               .Example = 20},
    .Caption = FunctionsIICaption,
    .ReadCurveTopics = ReadFunctionsIICurves,
    .CurvePen = FunctionsIIPen,
    .CurveValues = FunctionsIICurveValues,
    .ReadWindowTopics = ReadFunctionsIIWindow,
    .ReadLegendTopics = ReadFunctionsIILegend,
    .Legend = {.Place = 160, .Add = AddFunctionsIILegendBlock},
    .ReadStyleTopics = ReadFunctionsIIStyles,
    .RedrawStyleSwatches = RedrawFunctionsIISwatches,
    .Layout = &kFunctionsIILayout,
    .IsColourExample = &IsOpenTopicItem<gFunctionsIIWindow, &FunctionsIIWindow::Beispiell11, &FunctionsIIWindow::Beispiel21, &FunctionsIIWindow::Beispiel31,
                                        &FunctionsIIWindow::Beispiel41, &FunctionsIIWindow::Beispiel51, &FunctionsIIWindow::Beispiel61>,
    .HelpContext = FunctionsIIHelp,
    .ExampleStyleRecord = 1,
    .StyleSection = {.Place = 20, .Section = "U10", .SlotCount = 24},
    .Scaling = {.LineCaptions = {20, FunctionsIILineCaptions}},
};
// Stands after the record because objects in one source file are initialised in the order of their
// definition.
const GraphTopicRegistration kFunctionsIITopicRegistration{kFunctionsIITopic};

}  // namespace kv
