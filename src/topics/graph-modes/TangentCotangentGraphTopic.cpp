// What the 2D graph window asks of the topic Tangent - Cotangent.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-modes/GraphTopicHelpers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void TangentCotangentCaption(QString& caption) {
    if (TangentCotangentMode) caption = QStringLiteral("Tangent - Cotangent graphically");
}

// Only at creation: the reset command leaves this topic the default range.
void TangentCotangentView(ViewPresetStage stage, const ViewPresetForms&) {
    if (TangentCotangentMode && stage == ViewPresetStage::CreationSection) SectionRange();
}

int TangentCotangentHelp() { return TangentCotangentMode ? 24200 : 0; }

bool TangentCotangentFormOpens() { return TangentCotangentMode != 0; }

// The topic's parameter form, still without controls of its own.
constexpr GraphTopicParameterForm kTangentCotangentForms[] = {
    {.Place = 20, .Name = "Form244", .Caption = u"Tangent - Cotangent", .Opens = TangentCotangentFormOpens},
};

}  // namespace

extern const GraphTopicRecord kTangentCotangentTopic{
    .Name = "Tangent - Cotangent",
    .Places = {.Readers = 180, .Caption = 110, .CreationSectionView = 30, .Help = 590},
    .Caption = TangentCotangentCaption,
    .ViewPreset = TangentCotangentView,
    .HelpContext = TangentCotangentHelp,
    .ParameterForms = kTangentCotangentForms,
};
const GraphTopicRegistration kTangentCotangentTopicRegistration{kTangentCotangentTopic};

}  // namespace kv
