// What the 2D graph window asks of the topic Quadrilaterals (Form74).
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/QuadrilateralStyleSwitches.h"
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

int QuadrilateralsHelp() { return Form74 ? 1054 : 0; }

}  // namespace

extern const GraphTopicRecord kQuadrilateralsTopic;

namespace {

// The window is open, and which of its figure buttons are checked.
void ReadQuadrilateralsStyles(StyleTopics& topics) {
    if (!Form74) return;
    topics.Topics.SetOpen(kQuadrilateralsTopic);
    QuadrilateralStyleSwitches& v = topics.Topics.Put<QuadrilateralStyleSwitches>(kQuadrilateralsTopic);
    v.RectangleChosen = Checked(Form74->RG_Rechteck);
    v.ParallelogramChosen = Checked(Form74->RG_Parallel);
    v.TrapezoidChosen = Checked(Form74->RG_Trapez);
    v.DeltoidChosen = Checked(Form74->RG_Drachen);
}

constexpr StyleFillKey kQuadrilateralsFills[] = {{"Fill", 5}};

// The brush row folds: the window's fill switch is not built yet.
bool QuadrilateralsObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kQuadrilateralsTopic); }

void QuadrilateralsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kQuadrilateralsTopic)) dialog.BrushRowOff();
}

void QuadrilateralsBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kQuadrilateralsTopic)) FillColours[5] = colour;
}

// The first line is the chosen figure.
void QuadrilateralsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (!t.Topics.Open(kQuadrilateralsTopic) || item != 0) return;
    const auto& v = t.Topics.Get<QuadrilateralStyleSwitches>(kQuadrilateralsTopic);
    if (v.RectangleChosen) PutCaption(captions, QStringLiteral("Rectangle "));
    if (v.ParallelogramChosen) PutCaption(captions, QStringLiteral("Parallelogram "));
    if (v.TrapezoidChosen) PutCaption(captions, QStringLiteral("Trapezoid "));
    if (v.DeltoidChosen) PutCaption(captions, QStringLiteral("Deltoid "));
}

}  // namespace

extern const GraphTopicRecord kQuadrilateralsTopic{
    .Name = "Quadrilaterals (Form74)",
    .Places = {.Readers = 540, .Caption = 390, .Help = 360},
    .Caption = QuadrilateralsCaption,
    .ReadStyleTopics = ReadQuadrilateralsStyles,
    .HelpContext = QuadrilateralsHelp,
    .StyleSection = {.Place = 250, .Section = "U74", .SlotCount = 3, .Fills = kQuadrilateralsFills},
    .Scaling = {.ObjectBrush = QuadrilateralsObjectBrush, .BrushLayout = {160, QuadrilateralsBrushLayout},
                .LineCaptions = {300, QuadrilateralsLineCaptions}, .ObjectBrushChosen = QuadrilateralsBrushChosen},
};
const GraphTopicRegistration kQuadrilateralsTopicRegistration{kQuadrilateralsTopic};

}  // namespace kv
