// What the 2D graph window asks of the topic Slope of a straight line.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/EscapeKey.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "topics/geometry/graph-topics/LineSlopeFigure.h"
#include "topics/geometry/graph-topics/LineSlopePanel.h"

namespace kv {

using namespace captions;

namespace {

void LineSlopeCaption(QString& caption) {
    if (LineSlopeMode) caption = QStringLiteral("Slope of a straight line");
}

void LineSlopeView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!LineSlopeMode) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

int LineSlopeHelp() { return LineSlopeMode ? 30037 : 0; }

bool LineSlopeFormOpens() { return LineSlopeMode != 0; }

constexpr GraphTopicParameterForm kLineSlopeForms[] = {
    OwnParameterForm<LineSlopePanel, gLineSlopePanel>(50, "Form247", kModeNone, LineSlopeFormOpens),
};

// The function painter hands the whole picture to the panel painter, with
// the point's scroll bar as the control, and ends the paint.
FigureStep LineSlopePass(FigureCanvas&, const CurveTopics&, int) {
    if (!LineSlopeMode) return FigureStep::Continue;
    if (gGraphWindow) {
        QObject* sender = gLineSlopePanel ? static_cast<QObject*>(gLineSlopePanel->Scr_Schieb) : gGraphWindow;
        gGraphWindow->Scr_Faktor_SChange(sender);
    }
    SetScreenCursor(CursorShape::Default);
    CaptureGraphToBuffer();
    return FigureStep::EndPainting;
}

bool LineSlopeBlockRuns() { return LineSlopeMode != 0; }

// The figure on the panel painter's drawing layer, and the panel's texts.
// Any control but the triangle's own scroll bar sets the triangle back to
// x = 0 (its scroll bar to 0, which paints once more); this paint keeps the
// points where it read them.
void LineSlopeBlock(Canvas& drawing, QObject* sender) {
    if (!gLineSlopePanel) return;
    const LineSlopeSettings settings = gLineSlopePanel->Settings();
    const LineSlopeValues v = LineSlopeValuesOf(settings);
    gLineSlopePanel->Lbl_Steig->SetCaption(LineSlopeSlopeText(v.M));
    gLineSlopePanel->Lbl_Abschn->SetCaption(LineSlopeInterceptText(v.B));
    gLineSlopePanel->Lbl_Gleichung->SetCaption(LineSlopeEquation(v.D, v.C));
    gLineSlopePanel->Lbl_Pkt->SetCaption(settings.ShowPoint ? LineSlopePointText(v.Px, v.Py) : QString());
    gLineSlopePanel->Scr_Schieb->SetVisible(settings.ShowPoint);
    const bool triangleMoved = sender == gLineSlopePanel->Scr_Dreieck;
    if (!triangleMoved) gLineSlopePanel->Scr_Dreieck->SetPosition(0);
    PaintLineSlope(drawing, settings, triangleMoved);
}

}  // namespace

extern const GraphTopicRecord kLineSlopeTopic{
    .Name = "Slope of a straight line",
    .Places = {.Readers = 100, .Caption = 120, .CreationView = 170, .ResetView = 90, .Help = 580},
    .Caption = LineSlopeCaption,
    .ViewPreset = LineSlopeView,
    .HelpContext = LineSlopeHelp,
    .ParameterForms = kLineSlopeForms,
    .Figure = {14, LineSlopePass},
    .PanelBlock = {.Place = 30, .Runs = LineSlopeBlockRuns, .Paint = LineSlopeBlock},
};
const GraphTopicRegistration kLineSlopeTopicRegistration{kLineSlopeTopic};

}  // namespace kv
