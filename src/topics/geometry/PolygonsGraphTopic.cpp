// What the 2D graph window asks of the topic Polygons (Form96).
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/Unit96.h"

namespace kv {

using namespace captions;

namespace {

void PolygonsCaption(QString& caption) {
    if (Form96) caption = QStringLiteral("Representation of polygons");
}

int PolygonsHelp() { return Form96 ? 1055 : 0; }

}  // namespace

extern const GraphTopicRecord kPolygonsTopic;

namespace {

void ReadPolygonsStyles(StyleTopics& topics) {
    if (Form96) topics.Topics.SetOpen(kPolygonsTopic);
}

constexpr StyleFillKey kPolygonsFills[] = {{"Fill1", 19}, {"Fill2", 20}, {"Fill3", 21}, {"Fill4", 22}, {"Fill5", 23}};

// The window, or the interactive plane motions in the linear dialog.
bool PolygonsSectionOpen(const StyleTopics& t, bool linear) {
    return t.Topics.Open(kPolygonsTopic) || (linear && GraphMode == kModePlaneMotions);
}

// The window's fill switches count as unchecked until it has them: its brush
// row folds.
void PolygonsLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kPolygonsTopic)) dialog.BrushRowOff();
}

// The origin, the auxiliary line and the maps numbered from 1.
void PolygonsLineCaptions(const StyleTopics& t, bool, int row, int item, QStringList& captions) {
    if (!t.Topics.Open(kPolygonsTopic)) return;
    if (item == 0) PutCaption(captions, QStringLiteral("Origin "));
    if (item == 1) PutCaption(captions, QStringLiteral("Auxiliary line "));
    if (item > 1) PutCaption(captions, QStringLiteral("Map ") + QString::number(row - 1));
}

}  // namespace

extern const GraphTopicRecord kPolygonsTopic{
    .Name = "Polygons (Form96)",
    .Places = {.Readers = 530, .Caption = 470, .Help = 370},
    .Caption = PolygonsCaption,
    .ReadStyleTopics = ReadPolygonsStyles,
    .HelpContext = PolygonsHelp,
    .StyleSection = {.Place = 300, .Section = "U96", .SlotCount = 6, .Fills = kPolygonsFills,
                     .Open = PolygonsSectionOpen},
    .Scaling = {.Layout = {150, PolygonsLayout}, .LineCaptions = {340, PolygonsLineCaptions}},
};
const GraphTopicRegistration kPolygonsTopicRegistration{kPolygonsTopic};

}  // namespace kv
