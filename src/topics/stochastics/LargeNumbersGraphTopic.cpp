// What the 2D graph window asks of the topic Law of great numbers.
#include <cmath>
#include <numbers>

#include "graph2d/state/GraphState.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/RangeControls.h"
#include "topics/stochastics/GraphTopicHelpers.h"
#include "topics/stochastics/StochasticsPoints.h"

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

// The simulated experiment of the graph window's two scroll bars; the paint
// ends with the picture captured, without axis arrows and without copying it
// onto the curve layer.
FigureStep LargeNumbersPass(FigureCanvas& canvas, const CurveTopics&, int) {
    if (!LargeNumbersMode) return FigureStep::Continue;
    LargeNumbersFigure figure{.Shown = true};
    if (gGraphWindow && gGraphWindow->ScrollBar100) figure.Outcomes = gGraphWindow->ScrollBar100->Position();
    if (gGraphWindow && gGraphWindow->ScrollBar200) figure.TrialsPerStep = gGraphWindow->ScrollBar200->Position();
    const QString probability = PaintLargeNumbers(canvas.Curves(), figure, [] { return EscapeKeyDown(); });
    if (gGraphWindow && gGraphWindow->Lbl_Wahrsch) gGraphWindow->Lbl_Wahrsch->SetCaption(probability);
    SetScreenCursor(CursorShape::Default);
    CaptureGraphToBuffer();
    return FigureStep::EndPainting;
}

}  // namespace

namespace {

bool LargeNumbersShown() { return LargeNumbersMode != 0; }

}  // namespace

extern const GraphTopicRecord kLargeNumbersTopic{
    .Name = "Law of great numbers",
    .Places = {.Readers = 650, .Caption = 60, .CreationView = 90, .ResetView = 150, .Help = 550},
    .Caption = LargeNumbersCaption,
    .ViewPreset = LargeNumbersView,
    .HelpContext = LargeNumbersHelp,
    .Figure = {70, LargeNumbersPass},
    .Mouse = {.Place = 40, .Holds = LargeNumbersShown, .Blocked = true},
};
const GraphTopicRegistration kLargeNumbersTopicRegistration{kLargeNumbersTopic};

}  // namespace kv
