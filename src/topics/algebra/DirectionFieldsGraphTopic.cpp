// What the 2D graph window asks of the topic Direction fields (gDirectionFieldsWindow).
#include "core/forms/StylePreviews.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/DirectionField.h"
#include "topics/algebra/DirectionFieldsWindow.h"

namespace kv {

using namespace captions;

namespace {

void DirectionFieldsCaption(QString& caption) {
    if (gDirectionFieldsWindow)
        caption = QStringLiteral("Direction fields of differential equations  f(x,y) = ") + T(gDirectionFieldsWindow->Ed_Formel);
}

void ReadDirectionFieldsWindow(WindowTopics& topics) {
    if (gDirectionFieldsWindow) topics.NoObjectCommands = true;
}

int DirectionFieldsHelp() { return gDirectionFieldsWindow ? 1083 : 0; }

}  // namespace

extern const GraphTopicRecord kDirectionFieldsTopic;

namespace {

// The window's inputs, read once a paint.
void ReadDirectionFieldsCurves(CurveTopics& topics) {
    if (!gDirectionFieldsWindow) return;
    DirectionFieldInput field;
    if (gDirectionFieldsWindow->FieldInput(field)) topics.Topics.Put<DirectionFieldInput>(kDirectionFieldsTopic) = field;
}

// The field is the whole picture: it ends the paint once drawn.
FigureStep DirectionFieldsFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    if (!gDirectionFieldsWindow) return FigureStep::Continue;
    if (const DirectionFieldInput* field = topics.Topics.Find<DirectionFieldInput>(kDirectionFieldsTopic))
        PaintDirectionField(canvas.Curves(), *field, [] { return EscapeKeyDown(); });
    canvas.EndPaintBoxCanvases();
    return FigureStep::Capture;
}

void RedrawDirectionFieldsSwatches() {
    if (gDirectionFieldsWindow && gDirectionFieldsWindow->Image1) DrawPenPreview(*gDirectionFieldsWindow->Image1, 1);
}

}  // namespace

namespace {

void ReadDirectionFieldsStyles(StyleTopics& topics) {
    if (gDirectionFieldsWindow) topics.Topics.SetOpen(kDirectionFieldsTopic);
}

// The field takes the object brush row, then folds it: its arrows have a
// colour only.
bool DirectionFieldsObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kDirectionFieldsTopic); }

void DirectionFieldsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kDirectionFieldsTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
    dialog.BrushRowOff();
}

// The captions of the topic's lines, by item number.
void DirectionFieldsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kDirectionFieldsTopic))
        PutCaption(captions, NthCaption({u"Solution curves "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window (the first example
// whatever the layout), its style record and Col.ini section, and the values
// of the four layouts.
constexpr GraphLayoutTopic kDirectionFieldsLayout{
    &FrameLayoutItems<gDirectionFieldsWindow>, &RunExampleWithItem<gDirectionFieldsWindow, &DirectionFieldsWindow::M_Beispiel1Click, &DirectionFieldsWindow::M_Beispiel1>,
    50, u"U224", 1, {}, TopicLayoutRow(40)};
extern const GraphTopicRecord kDirectionFieldsTopic{
    .Name = "Direction fields (Form224)",
    .Places = {.Readers = 200, .Caption = 520, .Help = 520, .Layout = 266, .Example = 176},
    .Caption = DirectionFieldsCaption,
    .ReadCurveTopics = ReadDirectionFieldsCurves,
    .ReadWindowTopics = ReadDirectionFieldsWindow,
    .ReadStyleTopics = ReadDirectionFieldsStyles,
    .RedrawStyleSwatches = RedrawDirectionFieldsSwatches,
    .Layout = &kDirectionFieldsLayout,
    .IsColourExample = &IsOpenTopicItem<gDirectionFieldsWindow, &DirectionFieldsWindow::M_Beispiel1, &DirectionFieldsWindow::M_Beispiel2>,
    .HelpContext = DirectionFieldsHelp,
    .ExampleStyleRecord = 50,
    .StyleSection = {.Place = 270, .Section = "U224", .SlotCount = 1},
    .Scaling = {.ObjectBrush = DirectionFieldsObjectBrush, .BrushLayout = {70, DirectionFieldsBrushLayout},
                .LineCaptions = {480, DirectionFieldsLineCaptions}},
    .Figure = {55, DirectionFieldsFigure},
};
const GraphTopicRegistration kDirectionFieldsTopicRegistration{kDirectionFieldsTopic};

}  // namespace kv
