// What the 2D graph window asks of the topic Sine - Cosine.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void SineCosineCaption(QString& caption) {
    if (SineCosineMode) caption = QStringLiteral("Sine - Cosine");
}

int SineCosineHelp() { return SineCosineMode ? 1015 : 0; }

}  // namespace

extern const GraphTopicRecord kSineCosineTopic{
    .Name = "Sine - Cosine",
    .Places = {.Readers = 170, .Caption = 510, .Help = 140},
    .Caption = SineCosineCaption,
    .HelpContext = SineCosineHelp,
};
const GraphTopicRegistration kSineCosineTopicRegistration{kSineCosineTopic};

}  // namespace kv
