// What the 2D graph window asks of the topic Quadrilaterals (Form74).
#include <utility>

#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/Unit74.h"

namespace kv {

using namespace captions;

namespace {

void QuadrilateralsCaption(QString& caption) {
    if (!Form74) return;
    if (Checked(Form74->RG_Rechteck)) caption = QStringLiteral("Representation of a rectangle");
    if (Checked(Form74->RG_Parallel)) caption = QStringLiteral("Representation of a parallelogram");
    if (Checked(Form74->RG_Trapez)) caption = QStringLiteral("Representation of a trapezoid");
    if (Checked(Form74->RG_Drachen)) caption = QStringLiteral("Representation of a deltoid");
}

void ReadQuadrilateralsStyles(StyleTopics& topics) {
    topics.Quadrilaterals = Form74 != nullptr;
    if (!Form74) return;
    topics.RectangleChosen = Checked(Form74->RG_Rechteck);
    topics.ParallelogramChosen = Checked(Form74->RG_Parallel);
    topics.TrapezoidChosen = Checked(Form74->RG_Trapez);
    topics.DeltoidChosen = Checked(Form74->RG_Drachen);
}

int QuadrilateralsHelp() { return Form74 ? 1054 : 0; }

}  // namespace

extern const GraphTopicRecord kQuadrilateralsTopic{
    .Name = "Quadrilaterals (Form74)",
    .Places = {.Readers = 540, .Caption = 390, .Help = 360},
    .Caption = QuadrilateralsCaption,
    .ReadStyleTopics = ReadQuadrilateralsStyles,
    .HelpContext = QuadrilateralsHelp,
};
const GraphTopicRegistration kQuadrilateralsTopicRegistration{kQuadrilateralsTopic};

}  // namespace kv
