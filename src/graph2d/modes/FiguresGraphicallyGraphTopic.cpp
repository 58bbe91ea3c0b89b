// What the 2D graph window asks of the topic Triangle and quadrilateral graphically.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/TopicPresets.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/modes/Unit245.h"
#include "graph2d/modes/Unit246.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/TopicPoints.h"

namespace kv {

using namespace captions;

namespace {

// The caption comes in by reference and keeps its text when neither test matches. Both texts need
// PickersEnabled as well as the mode, so GraphMode alone does not rename the window.
void FiguresGraphicallyCaption(QString& caption) {
    if (PickersEnabled && GraphMode == kModeTriangleGraphically) caption = QStringLiteral("Triangle");
    if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) caption = QStringLiteral("General quadrilateral");
}

// Goes by GraphMode without asking PickersEnabled, unlike the caption and the style sections.
// PointCount is set by hand next to each list, so adding or removing a corner means changing both.
void FiguresGraphicallyStartingPoints() {
    if (GraphMode == kModeTriangleGraphically) {
        SetTopicPoints({{-9, -8}, {4, 4}, {-8, 8}});
        PointCount = 3;
    }
    if (GraphMode == kModeQuadrilateralGraphically) {
        SetTopicPoints({{-14, -6}, {-8, 10}, {4, 6}, {-2, -4}});
        PointCount = 4;
    }
}

// The pen samples of the quadrilateral's side panel.
void RedrawQuadrilateralSwatches() {
    // Form246 is tested first because the images are reached through it. Slots 1 and 2 agree with
    // the SlotCount of 2 in the quadrilateral's style section.
    if (!Form246 || !PickersEnabled || GraphMode != kModeQuadrilateralGraphically) return;
    PaintPenSwatch(Form246->Image17, 1);
    PaintPenSwatch(Form246->Image18, 2);
}

// The side panels of the triangle and the quadrilateral dragged with the
// mouse: the boxes of the lines whose keys the legend shows.
void ReadFiguresGraphicallyLegend(LegendTopics& topics) {
    if (Form246) topics.MouseQuadrilateralDiagonals = Form246->Chb_Diag->Checked();
    // The quadrilateral's box is read before this return, so a missing triangle panel does not
    // stop it. MouseTriangleLines then keeps the value it had on entry.
    if (!Form245) return;
    const TForm245& panel = *Form245;
    // The array is filled by position: the order of the boxes decides the index each one lands in,
    // and code that indexes MouseTriangleLines depends on it.
    topics.MouseTriangleLines = std::array<bool, 7>{panel.Chb_WH->Checked(),     panel.Chb_SH->Checked(),
                                                    panel.Chb_Kreise->Checked(), panel.Chb_Hoehen->Checked(),
                                                    panel.Chb_Mittel->Checked(), panel.Chb_Inkreis->Checked(),
                                                    panel.Chb_Ankreise->Checked()};
}

// Returns 0 for the triangle too, whose page 3700 is listed in kPanelModePages.
int FiguresGraphicallyHelp() { return PickersEnabled && GraphMode == kModeQuadrilateralGraphically ? 1014 : 0; }

}  // namespace

extern const GraphTopicRecord kFiguresGraphicallyTopic;

namespace {

// 36 and 37 are also the FillColours entries that FiguresGraphicallyBrushChosen writes, so both
// places have to change together.
constexpr StyleFillKey kTriangleGraphicallyFills[] = {{"Fill", 36}};
constexpr StyleFillKey kQuadrilateralGraphicallyFills[] = {{"Fill", 37}};

bool TriangleShown() { return PickersEnabled && GraphMode == kModeTriangleGraphically; }
bool QuadrilateralShown() { return PickersEnabled && GraphMode == kModeQuadrilateralGraphically; }

// These two give the shared tests the signature that StyleSection.Open takes; the arguments are
// ignored.
bool TriangleSectionOpen(const StyleTopics&, bool) { return TriangleShown(); }
bool QuadrilateralSectionOpen(const StyleTopics&, bool) { return QuadrilateralShown(); }

// Leaves PickersEnabled out, so this can be true while FiguresGraphicallyLineCaptions, which tests
// it, adds nothing.
bool FiguresGraphicallyOffersLines() {
    return GraphMode == kModeTriangleGraphically || GraphMode == kModeQuadrilateralGraphically;
}

// The lists hold seven names and two, the same numbers as the SlotCount of sections UD and UV.
void FiguresGraphicallyLineCaptions(const StyleTopics&, bool, int, int item, QStringList& captions) {
    if (TriangleShown())
        PutCaption(captions, NthCaption({u"Triangle ", u"Medians ", u"Bisectors ", u"Circles ", u"Altitudes ",
                                         u"Perpendiculars ", u"Excircles "},
                                        item));
    if (QuadrilateralShown()) PutCaption(captions, NthCaption({u"Quadrilateral ", u"Diagonals "}, item));
}

void FiguresGraphicallyBrushChosen(const StyleTopics&, bool, std::int32_t colour) {
    if (TriangleShown()) FillColours[36] = colour;
    if (QuadrilateralShown()) FillColours[37] = colour;
}

}  // namespace

// One record serves both figures for caption, points, legend, help and scaling, but its
// StyleSection is the triangle's alone. The quadrilateral's section therefore needs the second
// record below.
extern const GraphTopicRecord kFiguresGraphicallyTopic{
    .Name = "Triangle and quadrilateral graphically",
    .Places = {.Readers = 70, .Caption = 410, .StartingPoints = 20, .Help = 150},
    .Caption = FiguresGraphicallyCaption,
    .StartingPoints = FiguresGraphicallyStartingPoints,
    .ReadLegendTopics = ReadFiguresGraphicallyLegend,
    .RedrawStyleSwatches = RedrawQuadrilateralSwatches,
    .HelpContext = FiguresGraphicallyHelp,
    .StyleSection = {.Place = 310, .Section = "UD", .SlotCount = 7, .Fills = kTriangleGraphicallyFills,
                     .Open = TriangleSectionOpen},
    .Scaling = {.ModeOffersLines = FiguresGraphicallyOffersLines, .LineCaptions = {360, FiguresGraphicallyLineCaptions},
                .ObjectBrushChosen = FiguresGraphicallyBrushChosen},
};
// Objects at namespace scope in one source file are initialised in the order of their definitions,
// so the record has to stand before the registration built from it.
const GraphTopicRegistration kFiguresGraphicallyTopicRegistration{kFiguresGraphicallyTopic};

// The quadrilateral's section, written after the triangle's.
extern const GraphTopicRecord kQuadrilateralGraphicallySectionTopic{
    .Name = "Quadrilateral graphically, its style section",
    .StyleSection = {.Place = 320, .Section = "UV", .SlotCount = 2, .Fills = kQuadrilateralGraphicallyFills,
                     .Open = QuadrilateralSectionOpen},
};
const GraphTopicRegistration kQuadrilateralGraphicallySectionTopicRegistration{kQuadrilateralGraphicallySectionTopic};

}  // namespace kv
