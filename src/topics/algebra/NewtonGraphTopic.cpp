// What the 2D graph window asks of the topic Newton interpolation (Form86).
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/Unit86.h"
#include "topics/algebra/Unit94.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kNewtonTopic;

namespace {

void NewtonCaption(QString& caption) {
    if (Form86) caption = QStringLiteral("Representation of the function f(x) = ") + NewtonPolynomialText;
}

void ReadNewtonCurves(CurveTopics& topics) {
    if (!Form86) return;
    topics.Topics.SetOpen(kNewtonTopic);
    topics.VerticalMarkerLines = true;
}

void NewtonPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form86) PenFromStyle(canvas, 9, CurveItem(j));
}

void NewtonValue(const void*, int, long double x, long double& y) {
    const auto& k = NewtonValues;
    GuardedValue(y, [&] {
        return k[0] * GeneralPower(x, 5) + k[1] * GeneralPower(x, 4) + k[2] * GeneralPower(x, 3) +
               k[3] * GeneralPower(x, 2) + k[4] * x + k[5];
    });
}

CurveValueSource NewtonCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kNewtonTopic) || formulaList) return {};
    return {.Value = NewtonValue, .HidesFormula = true};
}

int NewtonHelp() { return Form86 ? 1047 : 0; }

}  // namespace

extern const GraphTopicRecord kNewtonTopic;

namespace {

void ReadNewtonStyles(StyleTopics& topics) {
    if (Form86) topics.Topics.SetOpen(kNewtonTopic);
}

// The captions of the topic's lines, by item number.
void NewtonLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kNewtonTopic))
        PutCaption(captions, NthCaption({u"Function "}, item));
}

}  // namespace

extern const GraphTopicRecord kNewtonTopic{
    .Name = "Newton interpolation (Form86)",
    .Places = {.Readers = 240, .Caption = 260, .CurvePen = 130, .CurveValues = 30, .Help = 290},
    .Caption = NewtonCaption,
    .ReadCurveTopics = ReadNewtonCurves,
    .CurvePen = NewtonPen,
    .CurveValues = NewtonCurveValues,
    .ReadStyleTopics = ReadNewtonStyles,
    .HelpContext = NewtonHelp,
    .StyleSection = {.Place = 120, .Section = "U86", .SlotCount = 1},
    .Scaling = {.LineCaptions = {210, NewtonLineCaptions}},
};
const GraphTopicRegistration kNewtonTopicRegistration{kNewtonTopic};

}  // namespace kv
