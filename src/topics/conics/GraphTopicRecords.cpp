// What the 2D graph window asks of the conic section topics.
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/conics/Unit104.h"
#include "topics/conics/Unit185.h"
#include "topics/conics/Unit97.h"

namespace kv {

using namespace captions;

namespace {

void CircleLinePointCaption(QString& caption) {
    if (Form97) caption = QStringLiteral("Circle - Straight line - Point in plane");
}

void MidpointConicsCaption(QString& caption) {
    if (!(GraphMode == kModeNone && Form104 && ConicSectionVariant <= 1)) return;
    const auto column = ConicSectionVariant == 0 ? ConicCaptionColumn::MidpointLine : ConicCaptionColumn::Midpoint;
    if (const QString c = ConicSectionCaption(ActivePage(Form104->PageControl1), column); !c.isNull()) caption = c;
}

void AxisParallelConicsCaption(QString& caption) {
    if (!(GraphMode == kModeNone && Form185)) return;
    const QString c = ConicSectionCaption(ActivePage(Form185->PageControl1), ConicCaptionColumn::AxisParallel);
    if (!c.isNull()) caption = c;
}

}  // namespace

extern const GraphTopicRecord kCircleLinePointTopic{"Circle - Straight line - Point (Form97)", CircleLinePointCaption};
extern const GraphTopicRecord kMidpointConicsTopic{"Conic sections with midpoint formula (Form104)",
                                                   MidpointConicsCaption};
extern const GraphTopicRecord kAxisParallelConicsTopic{"Conic sections in axis-parallel position (Form185)",
                                                       AxisParallelConicsCaption};

}  // namespace kv
