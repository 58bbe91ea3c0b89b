// What the 2D graph window asks of the topic Triangle and quadrilateral graphically.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/TopicPresets.h"
#include "topics/geometry/graph-topics/MouseQuadrilateralFigure.h"
#include "topics/geometry/graph-topics/MouseQuadrilateralLegend.h"
#include "topics/geometry/graph-topics/MouseTriangleFigure.h"
#include "topics/geometry/graph-topics/MouseTriangleLegend.h"
#include "topics/geometry/graph-topics/DraggedTrianglePanel.h"
#include "topics/geometry/graph-topics/DraggedQuadrilateralPanel.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kFiguresGraphicallyTopic;

namespace {

void FiguresGraphicallyCaption(QString& caption) {
    if (PickersEnabled && GraphMode == kModeTriangleGraphically) caption = QStringLiteral("Triangle");
    if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) caption = QStringLiteral("General quadrilateral");
}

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
    if (!gDraggedQuadrilateralPanel || !PickersEnabled || GraphMode != kModeQuadrilateralGraphically) return;
    PaintPenSwatch(gDraggedQuadrilateralPanel->Image17, 1);
    PaintPenSwatch(gDraggedQuadrilateralPanel->Image18, 2);
}

// The side panels of the triangle and the quadrilateral dragged with the
// mouse: the boxes of the lines whose keys the legend shows.
void ReadFiguresGraphicallyLegend(LegendTopics& topics) {
    if (gDraggedQuadrilateralPanel) {
        auto& quadrilateral = topics.Topics.Put<MouseQuadrilateralLegendValues>(kFiguresGraphicallyTopic);
        quadrilateral.Diagonals = gDraggedQuadrilateralPanel->Chb_Diag->Checked();
    }
    if (!gDraggedTrianglePanel) return;
    const DraggedTrianglePanel& panel = *gDraggedTrianglePanel;
    topics.Topics.Put<MouseTriangleLegendValues>(kFiguresGraphicallyTopic).Lines =
        std::array<bool, 7>{panel.Chb_WH->Checked(),     panel.Chb_SH->Checked(),
                            panel.Chb_Kreise->Checked(), panel.Chb_Hoehen->Checked(),
                            panel.Chb_Mittel->Checked(), panel.Chb_Inkreis->Checked(),
                            panel.Chb_Ankreise->Checked()};
}

// The keys of the figure dragged with the mouse while its pickers are on.
void AddFiguresGraphicallyLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (PickersEnabled != 1) return;
    const auto* quadrilateral = topics.Topics.Find<MouseQuadrilateralLegendValues>(kFiguresGraphicallyTopic);
    if (GraphMode == kModeQuadrilateralGraphically && quadrilateral)
        AddMouseQuadrilateralLegend(items, quadrilateral->Diagonals);
    const auto* triangle = topics.Topics.Find<MouseTriangleLegendValues>(kFiguresGraphicallyTopic);
    if (GraphMode == kModeTriangleGraphically && triangle) AddMouseTriangleLegend(items, triangle->Lines);
}

int FiguresGraphicallyHelp() { return PickersEnabled && GraphMode == kModeQuadrilateralGraphically ? 1014 : 0; }

bool IsFigureGraphically() {
    return GraphMode == kModeTriangleGraphically || GraphMode == kModeQuadrilateralGraphically;
}

// The triangle dragged with the mouse, with what its panel switches on (a
// triangle whose height shows as 0.000 ends the call after its outline), or
// the quadrilateral dragged with the mouse, with what its panel switches on.
IllustrationEnd FiguresGraphicallyBlock(Canvas& layer) {
    if (GraphMode == kModeTriangleGraphically) {
        const MouseTriangleOptions options = gDraggedTrianglePanel ? gDraggedTrianglePanel->Options() : MouseTriangleOptions{};
        return PaintMouseTriangle(layer, options) ? IllustrationEnd::Continue : IllustrationEnd::EndCall;
    }
    PaintMouseQuadrilateral(layer, gDraggedQuadrilateralPanel ? gDraggedQuadrilateralPanel->Options() : MouseQuadrilateralOptions{});
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kFiguresGraphicallyForms[] = {
    OwnParameterForm<DraggedTrianglePanel, gDraggedTrianglePanel>(30, "Form245", kModeTriangleGraphically),
    OwnParameterForm<DraggedQuadrilateralPanel, gDraggedQuadrilateralPanel>(40, "Form246", kModeQuadrilateralGraphically),
};

}  // namespace

namespace {

constexpr StyleFillKey kTriangleGraphicallyFills[] = {{"Fill", 36}};
constexpr StyleFillKey kQuadrilateralGraphicallyFills[] = {{"Fill", 37}};

bool TriangleShown() { return PickersEnabled && GraphMode == kModeTriangleGraphically; }
bool QuadrilateralShown() { return PickersEnabled && GraphMode == kModeQuadrilateralGraphically; }

bool TriangleSectionOpen(const StyleTopics&, bool) { return TriangleShown(); }
bool QuadrilateralSectionOpen(const StyleTopics&, bool) { return QuadrilateralShown(); }

bool FiguresGraphicallyOffersLines() {
    return GraphMode == kModeTriangleGraphically || GraphMode == kModeQuadrilateralGraphically;
}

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

extern const GraphTopicRecord kFiguresGraphicallyTopic{
    .Name = "Triangle and quadrilateral graphically",
    .Places = {.Readers = 70, .Caption = 410, .StartingPoints = 20, .Help = 150},
    .Caption = FiguresGraphicallyCaption,
    .StartingPoints = FiguresGraphicallyStartingPoints,
    .ReadLegendTopics = ReadFiguresGraphicallyLegend,
    .Legend = {.Place = 60, .Add = AddFiguresGraphicallyLegend},
    .RedrawStyleSwatches = RedrawQuadrilateralSwatches,
    .HelpContext = FiguresGraphicallyHelp,
    .Illustration = {.Place = 120, .Runs = IsFigureGraphically, .Paint = FiguresGraphicallyBlock},
    .ParameterForms = kFiguresGraphicallyForms,
    .StyleSection = {.Place = 310, .Section = "UD", .SlotCount = 7, .Fills = kTriangleGraphicallyFills,
                     .Open = TriangleSectionOpen},
    .Scaling = {.ModeOffersLines = FiguresGraphicallyOffersLines, .LineCaptions = {360, FiguresGraphicallyLineCaptions},
                .ObjectBrushChosen = FiguresGraphicallyBrushChosen},
};
const GraphTopicRegistration kFiguresGraphicallyTopicRegistration{kFiguresGraphicallyTopic};

// The quadrilateral's section, written after the triangle's.
extern const GraphTopicRecord kQuadrilateralGraphicallySectionTopic{
    .Name = "Quadrilateral graphically, its style section",
    .StyleSection = {.Place = 320, .Section = "UV", .SlotCount = 2, .Fills = kQuadrilateralGraphicallyFills,
                     .Open = QuadrilateralSectionOpen},
};
const GraphTopicRegistration kQuadrilateralGraphicallySectionTopicRegistration{kQuadrilateralGraphicallySectionTopic};

}  // namespace kv
