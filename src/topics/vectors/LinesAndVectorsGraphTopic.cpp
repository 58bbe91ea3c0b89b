// What the 2D graph window asks of the topic Straight lines and vectors.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "core/formula/FormulaText.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/EscapeKey.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "topics/vectors/LinesVectorsFigure.h"
#include "topics/vectors/LineVectorsPanel.h"

namespace kv {

using namespace captions;

namespace {

// Leaves the caption as it came in while the mode is off.
void LinesAndVectorsCaption(QString& caption) {
    if (LinesAndVectorsMode) caption = QStringLiteral("Straight lines and vectors");
}

int LinesAndVectorsHelp() { return LinesAndVectorsMode ? 6020 : 0; }

bool LinesAndVectorsFormOpens() { return LinesAndVectorsMode != 0; }

constexpr GraphTopicParameterForm kLinesAndVectorsForms[] = {
    OwnParameterForm<LineVectorsPanel, gLineVectorsPanel>(60, "Form248", kModeNone, LinesAndVectorsFormOpens),
};

// The function painter hands the whole picture to the panel painter, with
// the line's slope slider as the control, and ends the paint.
FigureStep LinesAndVectorsPass(FigureCanvas&, const CurveTopics&, int) {
    // Continue leaves the painting to the other topics while this mode is off.
    if (!LinesAndVectorsMode) return FigureStep::Continue;
    if (gGraphWindow) {
        // The sender chooses the picture, because LinesAndVectorsBlock gives it to ControlOf.
        // Without a panel the window itself stands in. The cast gives both branches the common
        // type QObject*.
        QObject* sender = gLineVectorsPanel ? static_cast<QObject*>(gLineVectorsPanel->Scr_gerade1) : gGraphWindow;
        gGraphWindow->Scr_Faktor_SChange(sender);
    }
    SetScreenCursor(CursorShape::Default);
    // Comes after the drawing, so that the buffer receives the finished picture.
    CaptureGraphToBuffer();
    return FigureStep::EndPainting;
}

bool LinesAndVectorsBlockRuns() { return LinesAndVectorsMode != 0; }

// The figure on the panel painter's drawing layer; the panel's labels follow.
void LinesAndVectorsBlock(Canvas& drawing, QObject* sender) {
    if (!gLineVectorsPanel) return;
    // Read once, so that labels, arrows and equation of one paint rest on the same slider
    // positions.
    const LinesVectorsSettings settings = gLineVectorsPanel->Settings();
    // Lbl_Y shows the slope and Lbl_M the intercept: slope position 5 and intercept 3 give 0.5 and
    // 3.
    gLineVectorsPanel->Lbl_Y->SetCaption(FormatResultNumber(true, settings.M()));
    gLineVectorsPanel->Lbl_M->SetCaption(FormatResultNumber(true, settings.B()));
    const LinesVectorsControl control = gLineVectorsPanel->ControlOf(sender);
    PaintLinesVectors(drawing, settings, control, GraphShowText != 0);
    // The present labels go in as well, since those the control does not move must keep their
    // text.
    gLineVectorsPanel->SetLabels(LinesVectorsLabelsAfter(settings, control, gLineVectorsPanel->Labels()));
}

}  // namespace

// Without extern, a const object at namespace scope would be local to this file.
extern const GraphTopicRecord kLinesAndVectorsTopic{
    .Name = "Straight lines and vectors",
    .Places = {.Readers = 120, .Caption = 100, .Help = 560},
    .Caption = LinesAndVectorsCaption,
    .HelpContext = LinesAndVectorsHelp,
    .ParameterForms = kLinesAndVectorsForms,
    .Figure = {12, LinesAndVectorsPass},
    .PanelBlock = {.Place = 40, .Runs = LinesAndVectorsBlockRuns, .Paint = LinesAndVectorsBlock},
};
// Stands after the record because objects of one file are initialized in the order of their
// definition.
const GraphTopicRegistration kLinesAndVectorsTopicRegistration{kLinesAndVectorsTopic};

}  // namespace kv
