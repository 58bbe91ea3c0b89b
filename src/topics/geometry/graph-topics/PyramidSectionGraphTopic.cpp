// What the 2D graph window asks of the topic Section Plane - Pyramid.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/window/SectionLines.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/ChoiceControls.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "topics/geometry/graph-topics/SectionFigures.h"

namespace kv {

using namespace captions;

namespace {

// Leaves the caption as it came when the section is not shown, so that another topic's text
// survives.
void PyramidSectionCaption(QString& caption) {
    if (PyramidSectionMode) caption = QStringLiteral("Representation of section Plane - Pyramid");
}

// Sets the section's range at every stage but creation, and only while the section is shown.
void PyramidSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (PyramidSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

// The style index stays when the section ends: the topics shown next would
// ask for this page too without the section's own switch.
int PyramidSectionHelp() { return PyramidSectionMode && GraphStyleIndex == kStylePyramidSection ? 1057 : 0; }

}  // namespace

// Declared ahead because the callbacks below use the record as their key, while its definition
// further down names those callbacks. The extern also gives the constant external linkage, which a
// namespace-scope const lacks by default.
extern const GraphTopicRecord kPyramidSectionTopic;

namespace {

// Index 25 is the same fill colour that the brush layout shows and the colour choice stores; the
// three places must agree.
constexpr StyleFillKey kPyramidSectionFills[] = {{"Fill", 25}};

// The section shown filled or not by the graph window's fill switch.
struct PyramidSectionFill {
    // Written by ReadPyramidSectionStyles and read by PyramidSectionBrushLayout under the same
    // record key.
    bool Filled = false;
};

bool PyramidSectionSectionOpen(const StyleTopics&, bool) { return PyramidSectionMode != 0; }

// The five names match the SlotCount of 5 in the record; a new line style needs both changed.
void PyramidSectionLineCaptions(const StyleTopics&, bool, int, int item, QStringList& captions) {
    if (PyramidSectionMode)
        PutCaption(captions, NthCaption({u"Pyramid ", u"Intersection line ", u"Auxiliary lines ", u"Intersection 1 ",
                                         u"Intersection 2 "},
                                        item));
}

bool PyramidSectionObjectBrush(const StyleTopics&, bool) { return PyramidSectionMode != 0; }

// Offers the fill colour only while the section is drawn filled, and otherwise turns the brush row
// off.
void PyramidSectionBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!PyramidSectionMode) return;
    if (t.Topics.Get<PyramidSectionFill>(kPyramidSectionTopic).Filled)
        dialog.ShowObjectSlot(25);
    else
        dialog.BrushRowOff();
}

// The mode test keeps a colour chosen for another topic from overwriting entry 25.
void PyramidSectionBrushChosen(const StyleTopics&, bool, std::int32_t colour) {
    if (PyramidSectionMode) FillColours[25] = colour;
}

// The graph window's "Fill" switch of the section.
void ReadPyramidSectionStyles(StyleTopics& topics) {
    // Stored whether or not the section is shown. A missing graph window or check box counts as
    // not filled.
    topics.Topics.Put<PyramidSectionFill>(kPyramidSectionTopic).Filled =
        gGraphWindow && gGraphWindow->Chb_Fuell && gGraphWindow->Chb_Fuell->Checked();
}

// The pyramid and its section are drawn instead of the curves.
FigureStep PyramidSectionFigure(FigureCanvas& canvas, const CurveTopics&, int) {
    // Continue hands the drawing on when the section is off. When it is on, the step answers
    // Finish even without a graph window, in which case nothing is drawn here.
    if (!PyramidSectionMode) return FigureStep::Continue;
    if (gGraphWindow) DrawPyramidSection(canvas, *gGraphWindow);
    return FigureStep::Finish;
}

}  // namespace

namespace {

// Tells the mouse entry of the record whether the section is the topic in hand.
bool PyramidSectionShown() { return PyramidSectionMode != 0; }

}  // namespace

// Ties the callbacks above to the graph window's hooks. Nearly all of them test PyramidSectionMode
// themselves, so a new callback needs the same test to stay out of other topics. Designated
// initializers must keep the order in which the record type declares its members.
extern const GraphTopicRecord kPyramidSectionTopic{
    .Name = "Section Plane - Pyramid",
    .Places = {.Readers = 150, .Caption = 500, .CreationSectionView = 20, .ResetView = 20, .Help = 390},
    .Caption = PyramidSectionCaption,
    .ViewPreset = PyramidSectionView,
    .ReadStyleTopics = ReadPyramidSectionStyles,
    .HelpContext = PyramidSectionHelp,
    .StyleSection = {.Place = 340, .Section = "UP", .SlotCount = 5, .Fills = kPyramidSectionFills,
                     .Open = PyramidSectionSectionOpen},
    .Scaling = {.ObjectBrush = PyramidSectionObjectBrush, .BrushLayout = {100, PyramidSectionBrushLayout},
                .LineCaptions = {380, PyramidSectionLineCaptions}, .ObjectBrushChosen = PyramidSectionBrushChosen},
    .Figure = {180, PyramidSectionFigure},
    .Mouse = {.Place = 70, .Holds = PyramidSectionShown, .DrawCuttingLine = DrawPyramidSectionLine},
};
// Nothing refers to this object by name; constructing it at program start is its whole effect. It
// stands below the record because dynamic initialization within one source file follows the order
// of definition.
const GraphTopicRegistration kPyramidSectionTopicRegistration{kPyramidSectionTopic};

}  // namespace kv
