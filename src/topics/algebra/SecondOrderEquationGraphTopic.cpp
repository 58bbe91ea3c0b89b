// What the 2D graph window asks of the topic Differential equation 2nd order (Form132).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kSecondOrderEquationTopic;

namespace {

void SecondOrderEquationCaption(QString& caption) {
    if (Form132)
        caption = QStringLiteral("Representation of the results of differential equation y") +
                  QString(2, QChar(0x00B4)) + QStringLiteral(" = ") + T(Form132->Ed_Formel1);
}

void ReadSecondOrderEquationLegend(LegendTopics& topics) {
    if (!Form132) return;
    topics.Topics.SetOpen(kSecondOrderEquationTopic);
    OdeLegendValues& v = topics.Topics.Put<OdeLegendValues>(kSecondOrderEquationTopic);
    v.Open = true;
    v.Formulas[0] = TextOf(Form132->Ed_Formel1);
    v.Starts = {TextOf(Form132->Ed_Start1), TextOf(Form132->Ed_Start2), QString()};
    v.From = TextOf(Form132->Ed_Von_Anz);
    v.To = TextOf(Form132->Ed_Bis_Anz);
    v.Steps = TextOf(Form132->Ed_Anz);
}

void AddSecondOrderEquationLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddSecondOrderOdeLegend(items, topics.Topics.Get<OdeLegendValues>(kSecondOrderEquationTopic));
}

int SecondOrderEquationHelp() { return Form132 ? 1063 : 0; }

}  // namespace

extern const GraphTopicRecord kSecondOrderEquationTopic;

namespace {

void ReadSecondOrderEquationStyles(StyleTopics& topics) {
    if (Form132) topics.Topics.SetOpen(kSecondOrderEquationTopic);
}

// The captions of the topic's lines, by item number.
void SecondOrderEquationLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kSecondOrderEquationTopic))
        PutCaption(captions, NthCaption({u"Solution curve "}, item));
}

}  // namespace

extern const GraphTopicRecord kSecondOrderEquationTopic{
    .Name = "Differential equation 2nd order (Form132)",
    .Places = {.Readers = 290, .Caption = 330, .Help = 440},
    .Caption = SecondOrderEquationCaption,
    .ReadLegendTopics = ReadSecondOrderEquationLegend,
    .Legend = {.Place = 120, .Add = AddSecondOrderEquationLegend},
    .ReadStyleTopics = ReadSecondOrderEquationStyles,
    .HelpContext = SecondOrderEquationHelp,
    .StyleSection = {.Place = 430, .Section = "U132", .SlotCount = 2},
    .Scaling = {.LineCaptions = {460, SecondOrderEquationLineCaptions}},
};
const GraphTopicRegistration kSecondOrderEquationTopicRegistration{kSecondOrderEquationTopic};

}  // namespace kv
