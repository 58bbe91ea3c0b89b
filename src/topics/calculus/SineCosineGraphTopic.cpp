// What the 2D graph window asks of the topic Sine - Cosine.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/state/GraphModes.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/SineCosineCurves.h"
#include "topics/calculus/SineCosinePanel.h"

namespace kv {

using namespace captions;

namespace {

// Leaves the caption as it came in when the topic's mode is off.
void SineCosineCaption(QString& caption) {
    if (SineCosineMode) caption = QStringLiteral("Sine - Cosine");
}

int SineCosineHelp() { return SineCosineMode ? 1015 : 0; }

// Painting depends on GraphMode, while the caption and the help number depend on SineCosineMode.
bool IsSineCosineMode() { return GraphMode == kModeSineCosineParameters; }

// The curves the panel's scroll bars set, whose value labels follow them.
IllustrationEnd SineCosineBlock(Canvas& layer) {
    // Without a panel there are no settings to draw from, so the block paints nothing and lets the
    // illustration go on.
    if (!gSineCosinePanel) return IllustrationEnd::Continue;
    gSineCosinePanel->ShowValues();
    PaintSineCosineCurves(layer, gSineCosinePanel->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kSineCosineForms[] = {
    OwnParameterForm<SineCosinePanel, gSineCosinePanel>(320, "Form271", kModeSineCosineParameters),
};

}  // namespace

extern const GraphTopicRecord kSineCosineTopic{
    .Name = "Sine - Cosine",
    .Places = {.Readers = 170, .Caption = 510, .Help = 140},
    .Caption = SineCosineCaption,
    .HelpContext = SineCosineHelp,
    .Illustration = {.Place = 90, .Runs = IsSineCosineMode, .Paint = SineCosineBlock},
    .ParameterForms = kSineCosineForms,
};
// Must stay below kSineCosineTopic: it is built from that record, and objects of one source file
// that need dynamic initialization are initialized in the order of their definitions.
const GraphTopicRegistration kSineCosineTopicRegistration{kSineCosineTopic};

}  // namespace kv
