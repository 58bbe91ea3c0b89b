// What the 2D graph window asks of the topic Tangent - Cotangent.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/EscapeKey.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "topics/geometry/graph-topics/TangentCotangentFigure.h"
#include "topics/geometry/graph-topics/TangentCotangentPanel.h"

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

constexpr GraphTopicParameterForm kTangentCotangentForms[] = {
    OwnParameterForm<TangentCotangentPanel, gTangentCotangentPanel>(20, "Form244", kModeNone, TangentCotangentFormOpens),
};

// The function painter hands the whole picture to the panel painter and
// ends the paint (without axis arrows and without the topic redraw).
FigureStep TangentCotangentPass(FigureCanvas&, const CurveTopics&, int) {
    if (!TangentCotangentMode) return FigureStep::Continue;
    if (gGraphWindow) {
        QObject* sender = gTangentCotangentPanel ? static_cast<QObject*>(gTangentCotangentPanel->Scr_Tangens) : gGraphWindow;
        gGraphWindow->Scr_Faktor_SChange(sender);
    }
    SetScreenCursor(CursorShape::Default);
    CaptureGraphToBuffer();
    return FigureStep::EndPainting;
}

bool TangentCotangentBlockRuns() { return TangentCotangentMode != 0; }

// The figure on the panel painter's drawing layer, from the panel's controls.
void TangentCotangentBlock(Canvas& drawing, QObject*) {
    if (!gTangentCotangentPanel) return;
    const TangentCotangentSettings settings = gTangentCotangentPanel->Settings();
    gTangentCotangentPanel->Lbl_Winkel_Tagnes->SetCaption(IntToStr(settings.Alpha) + QStringLiteral(" °"));
    PaintTangentCotangent(drawing, settings);
}

}  // namespace

namespace {

bool TangentCotangentShown() { return TangentCotangentMode != 0; }

}  // namespace

extern const GraphTopicRecord kTangentCotangentTopic{
    .Name = "Tangent - Cotangent",
    .Places = {.Readers = 180, .Caption = 110, .CreationSectionView = 30, .Help = 590},
    .Caption = TangentCotangentCaption,
    .ViewPreset = TangentCotangentView,
    .HelpContext = TangentCotangentHelp,
    .ParameterForms = kTangentCotangentForms,
    .Figure = {16, TangentCotangentPass},
    .PanelBlock = {.Place = 20, .Runs = TangentCotangentBlockRuns, .Paint = TangentCotangentBlock},
    .Mouse = {.Place = 30, .Holds = TangentCotangentShown, .Blocked = true},
};
const GraphTopicRegistration kTangentCotangentTopicRegistration{kTangentCotangentTopic};

}  // namespace kv
