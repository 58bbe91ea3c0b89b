// What the 2D graph window asks of the conic section topics.
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/conics/Unit104.h"
#include "topics/conics/Unit185.h"
#include "topics/conics/Unit97.h"

namespace kv {

using namespace captions;

namespace {

// Supplies the graph window with three records of functions, through which it asks each conic
// topic for a caption, its open state, its style flag and a help page. The answers rest on the
// global window pointers Form97, Form104 and Form185, tested before use. A caption function
// changes the text it is given only when its topic applies, so the caption passed in otherwise
// survives.
void CircleLinePointCaption(QString& caption) {
    if (Form97) caption = QStringLiteral("Circle - Straight line - Point in plane");
}

void MidpointConicsCaption(QString& caption) {
    // Form104 is tested here because its page control is read below; variants above 1 keep the
    // caption they came with.
    if (!(GraphMode == kModeNone && Form104 && ConicSectionVariant <= 1)) return;
    const auto column = ConicSectionVariant == 0 ? ConicCaptionColumn::MidpointLine : ConicCaptionColumn::Midpoint;
    // A null string means that the page has no caption of its own, and the given one stays.
    if (const QString c = ConicSectionCaption(ActivePage(Form104->PageControl1), column); !c.isNull()) caption = c;
}

void AxisParallelConicsCaption(QString& caption) {
    if (!(GraphMode == kModeNone && Form185)) return;
    const QString c = ConicSectionCaption(ActivePage(Form185->PageControl1), ConicCaptionColumn::AxisParallel);
    if (!c.isNull()) caption = c;
}

void ReadMidpointConicsWindow(WindowTopics& topics) {
    // Set but never cleared here, because two topics share this flag: writing false for a closed
    // Form104 could wipe out the true of Form185.
    if (Form104) topics.ConicsOpen = true;
}

void ReadAxisParallelConicsWindow(WindowTopics& topics) {
    if (Form185) topics.ConicsOpen = true;
}

void ReadCircleLinePointStyles(StyleTopics& topics) {
    // This flag belongs to one topic alone, so it can be written both ways.
    topics.CircleLinePoint = Form97 != nullptr;
}

void ReadMidpointConicsStyles(StyleTopics& topics) {
    topics.MidpointConics = Form104 != nullptr;
}

void ReadAxisParallelConicsStyles(StyleTopics& topics) {
    topics.AxisParallelConics = Form185 != nullptr;
}

// A help function returns 0 when its topic has no page to offer.
int CircleLinePointHelp() { return Form97 ? 1016 : 0; }
// The two variants of the conic sections have a page each.
int MidpointConicsHelp() {
    if (!Form104) return 0;
    if (ConicSectionVariant == 0) return 1059;
    if (ConicSectionVariant == 1) return 1058;
    return 0;
}
int AxisParallelConicsHelp() { return Form185 ? 1060 : 0; }

}  // namespace

// A const object at namespace scope is local to its file by default; extern makes the record
// reachable from others. This topic names no ReadWindowTopics, which keeps its default.
extern const GraphTopicRecord kCircleLinePointTopic{
    .Name = "Circle - Straight line - Point (Form97)",
    .Caption = CircleLinePointCaption,
    .ReadStyleTopics = ReadCircleLinePointStyles,
    .HelpContext = CircleLinePointHelp,
};
extern const GraphTopicRecord kMidpointConicsTopic{
    .Name = "Conic sections with midpoint formula (Form104)",
    .Caption = MidpointConicsCaption,
    .ReadWindowTopics = ReadMidpointConicsWindow,
    .ReadStyleTopics = ReadMidpointConicsStyles,
    .HelpContext = MidpointConicsHelp,
};
extern const GraphTopicRecord kAxisParallelConicsTopic{
    .Name = "Conic sections in axis-parallel position (Form185)",
    .Caption = AxisParallelConicsCaption,
    .ReadWindowTopics = ReadAxisParallelConicsWindow,
    .ReadStyleTopics = ReadAxisParallelConicsStyles,
    .HelpContext = AxisParallelConicsHelp,
};

}  // namespace kv
