// What the 2D graph window asks of the topic Series (Form222).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/numbers/Unit222.h"

namespace kv {

using namespace captions;

namespace {

void SeriesCaption(QString& caption) {
    if (!Form222) return;
    const QString equation = Form222->Lbl_Gleichung ? Trim(Form222->Lbl_Gleichung->Caption()) : QString();
    if (Checked(Form222->Rb_1)) caption = QStringLiteral("Arithmetic series    a(K) = ") + equation;
    if (Checked(Form222->Rb_2)) caption = QStringLiteral("Geometric series    a(K) = ") + equation;
}

int SeriesHelp() { return Form222 ? 1082 : 0; }

}  // namespace

extern const GraphTopicRecord kSeriesTopic;

namespace {

void ReadSeriesStyles(StyleTopics& topics) {
    if (Form222) topics.Topics.SetOpen(kSeriesTopic);
}

// The points are drawn without line types; the sequences' record names them.
void SeriesListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kSeriesTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeList, false);
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
}

}  // namespace

extern const GraphTopicRecord kSeriesTopic{
    .Name = "Series (Form222)",
    .Places = {.Readers = 590, .Caption = 140, .Help = 510},
    .Caption = SeriesCaption,
    .ReadStyleTopics = ReadSeriesStyles,
    .HelpContext = SeriesHelp,
    .StyleSection = {.Place = 180, .Section = "U222", .SlotCount = 1},
    .Scaling = {.ListLayout = {40, SeriesListLayout}},
};
const GraphTopicRegistration kSeriesTopicRegistration{kSeriesTopic};

}  // namespace kv
