// What the 2D graph window asks of the topic Circular section and segment (Form76).
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/Unit76.h"

namespace kv {

using namespace captions;

namespace {

void CircleSectionCaption(QString& caption) {
    if (!Form76) return;
    if (Checked(Form76->Rb_Ausschnitt)) caption = QStringLiteral("Representation of a circular section");
    if (Checked(Form76->Rb_Segment)) caption = QStringLiteral("Representation of a circular segment");
}

int CircleSectionHelp() { return Form76 ? 1053 : 0; }

}  // namespace

extern const GraphTopicRecord kCircleSectionTopic;

namespace {

void ReadCircleSectionStyles(StyleTopics& topics) {
    if (Form76) topics.Topics.SetOpen(kCircleSectionTopic);
}

constexpr StyleFillKey kCircleSectionFills[] = {{"Fill", 4}};

// The brush row folds: the window's fill switch is not built yet.
bool CircleSectionObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kCircleSectionTopic); }

void CircleSectionBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kCircleSectionTopic)) dialog.BrushRowOff();
}

void CircleSectionBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kCircleSectionTopic)) FillColours[4] = colour;
}

// The circle and the chord of the section.
void CircleSectionLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    if (t.Topics.Open(kCircleSectionTopic))
        PutCaption(captions, NthCaption({u"Circle ", u"", linear ? u"Line segment " : u"Line "}, item));
}

}  // namespace

extern const GraphTopicRecord kCircleSectionTopic{
    .Name = "Circular section and segment (Form76)",
    .Places = {.Readers = 500, .Caption = 380, .Help = 350},
    .Caption = CircleSectionCaption,
    .ReadStyleTopics = ReadCircleSectionStyles,
    .HelpContext = CircleSectionHelp,
    .StyleSection = {.Place = 240, .Section = "U76", .SlotCount = 3, .Fills = kCircleSectionFills},
    .Scaling = {.ObjectBrush = CircleSectionObjectBrush, .BrushLayout = {150, CircleSectionBrushLayout},
                .LineCaptions = {290, CircleSectionLineCaptions}, .ObjectBrushChosen = CircleSectionBrushChosen},
};
const GraphTopicRegistration kCircleSectionTopicRegistration{kCircleSectionTopic};

}  // namespace kv
