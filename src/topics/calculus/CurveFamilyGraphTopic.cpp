// What the 2D graph window asks of the topic Curve family (Form25).
#include <algorithm>

#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/calculus/Unit25.h"

namespace kv {

using namespace captions;

namespace {

void CurveFamilyCaption(QString& caption) {
    if (!(Form25 && (GraphMode == kModeNone || GraphMode == kModeFunctionParameters))) return;
    const QString what = GraphMode == kModeNone ? QStringLiteral("the curve family") : QStringLiteral("the functions");
    if (Checked(Form25->Rb_Normal))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" f(x,p) = ") + T(Form25->Ed_Formel);
    if (Checked(Form25->Rb_Param))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" x = f(k,p) = ") + T(Form25->Ed_X) +
                  QStringLiteral("  and  y = f(k,p) = ") + T(Form25->Ed_Y);
    if (Checked(Form25->Rb_Polar))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" r = f(w,p) = ") + T(Form25->Ed_Polar);
}

void ReadCurveFamilyCurves(CurveTopics& topics) {
    if (Form25) topics.SgnLineCurves = true;
}

void CurveFamilyPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form25) PenFromStyle(canvas, 4, CurveItem(0));
}

void ReadCurveFamilyWindow(WindowTopics& topics) {
    if (Form25) topics.ParametricWithoutDerivative = true;
}

int CurveFamilyHelp() { return Form25 ? 1045 : 0; }

}  // namespace

extern const GraphTopicRecord kCurveFamilyTopic;

namespace {

void ReadCurveFamilyStyles(StyleTopics& topics) {
    if (Form25) topics.Topics.SetOpen(kCurveFamilyTopic);
}

// The colour list stays for the family's curve ("Multi-coloured" counts as
// unchecked until the window has it).
void CurveFamilyListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kCurveFamilyTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::ColourList, true);
    dialog.ShowPart(ScalingDialogLayout::Part::ColourCaption, true);
}

}  // namespace

extern const GraphTopicRecord kCurveFamilyTopic{
    .Name = "Curve family (Form25)",
    .Places = {.Readers = 310, .Caption = 640, .CurvePen = 40, .Help = 270},
    .Caption = CurveFamilyCaption,
    .ReadCurveTopics = ReadCurveFamilyCurves,
    .CurvePen = CurveFamilyPen,
    .ReadWindowTopics = ReadCurveFamilyWindow,
    .ReadStyleTopics = ReadCurveFamilyStyles,
    .HelpContext = CurveFamilyHelp,
    .StyleSection = {.Place = 50, .Section = "U25", .SlotCount = 1},
    .Scaling = {.ListLayout = {10, CurveFamilyListLayout}},
};
const GraphTopicRegistration kCurveFamilyTopicRegistration{kCurveFamilyTopic};

}  // namespace kv
