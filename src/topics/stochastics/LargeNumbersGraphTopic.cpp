// What the 2D graph window asks of the topic Law of great numbers.
#include <cmath>
#include <numbers>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

namespace {

void LargeNumbersCaption(QString& caption) {
    if (LargeNumbersMode) caption = QStringLiteral("Law of great numbers");
}

void LargeNumbersView(ViewPresetStage stage, const ViewPresetForms&) {
    if (CreationOrReset(stage) && LargeNumbersMode) SetViewRange(0, 500, -1, 1);
}

int LargeNumbersHelp() { return LargeNumbersMode ? 5930 : 0; }

}  // namespace

extern const GraphTopicRecord kLargeNumbersTopic{
    .Name = "Law of great numbers",
    .Places = {.Readers = 650, .Caption = 60, .CreationView = 90, .ResetView = 150, .Help = 550},
    .Caption = LargeNumbersCaption,
    .ViewPreset = LargeNumbersView,
    .HelpContext = LargeNumbersHelp,
};
const GraphTopicRegistration kLargeNumbersTopicRegistration{kLargeNumbersTopic};

}  // namespace kv
