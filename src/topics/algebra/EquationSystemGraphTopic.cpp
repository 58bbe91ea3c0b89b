// What the 2D graph window asks of the topic Differential equation system (Form133).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kEquationSystemTopic;

namespace {

void EquationSystemCaption(QString& caption) {
    if (Form133) caption = QStringLiteral("Representation of the results of a differential equation system (1. order)");
}

void ReadEquationSystemLegend(LegendTopics& topics) {
    if (!Form133) return;
    topics.Topics.SetOpen(kEquationSystemTopic);
    OdeLegendValues& v = topics.Topics.Put<OdeLegendValues>(kEquationSystemTopic);
    v.Open = true;
    v.Formulas = {TextOf(Form133->Ed_Formel1), TextOf(Form133->Ed_Formel2), TextOf(Form133->Ed_Formel3)};
    v.Starts = {TextOf(Form133->Ed_Start1), TextOf(Form133->Ed_Start2), TextOf(Form133->Ed_Start3)};
    v.From = TextOf(Form133->Ed_Von_Anz);
    v.To = TextOf(Form133->Ed_Bis_Anz);
    v.Steps = TextOf(Form133->Ed_Anz);
}

void AddEquationSystemLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddOdeSystemLegend(items, topics.Topics.Get<OdeLegendValues>(kEquationSystemTopic));
}

int EquationSystemHelp() { return Form133 ? 1064 : 0; }

}  // namespace

extern const GraphTopicRecord kEquationSystemTopic;

namespace {

void ReadEquationSystemStyles(StyleTopics& topics) {
    if (Form133) topics.Topics.SetOpen(kEquationSystemTopic);
}

// The captions of the topic's lines, by item number.
void EquationSystemLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kEquationSystemTopic))
        PutCaption(captions, NthCaption({u"Solution curve 1 ", u"Solution curve 2 ", u"Solution curve 3 "}, item));
}

}  // namespace

extern const GraphTopicRecord kEquationSystemTopic{
    .Name = "Differential equation system (Form133)",
    .Places = {.Readers = 210, .Caption = 340, .Help = 450},
    .Caption = EquationSystemCaption,
    .ReadLegendTopics = ReadEquationSystemLegend,
    .Legend = {.Place = 130, .Add = AddEquationSystemLegend},
    .ReadStyleTopics = ReadEquationSystemStyles,
    .HelpContext = EquationSystemHelp,
    .StyleSection = {.Place = 440, .Section = "U133", .SlotCount = 3},
    .Scaling = {.LineCaptions = {490, EquationSystemLineCaptions}},
};
const GraphTopicRegistration kEquationSystemTopicRegistration{kEquationSystemTopic};

}  // namespace kv
