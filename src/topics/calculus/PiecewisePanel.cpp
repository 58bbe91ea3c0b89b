#include "topics/calculus/PiecewisePanel.h"

#include <QEvent>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/PiecewiseParameterState.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/calculus/CurvePointsDialog.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// The number in a range edit, blanks removed; 0 for a text that is no number
// (an edit emptied by the user), so that no reading stops the panel.
double FieldValue(const MaskEdit* edit) {
    long double value = 0;
    if (!TryStrToFloat(StripBlanks(edit->Text()), value)) return 0;
    return static_cast<double>(value);
}

}  // namespace

PiecewisePanel::PiecewisePanel(QWidget* parent)
    : ParameterRangePanel(parent, "Form322", QStringLiteral("Piecewise defined functions"), 220, 262,
                          Escape::EndsTopic, QStringLiteral("Parameter:"), QStringLiteral("Max. value:")) {
    ClearOnClose(gPiecewisePanel);

    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, 146, 192, 19}, QStringLiteral("Mark points"));
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {14, 167, 192, 19}, QStringLiteral("Coordinates"));
    Chb_Bereich = Make<CheckBox>(Panel1, "Chb_Bereich", {14, 188, 192, 19}, QStringLiteral("Mark range"));
    Chb_Bereich->SetChecked(true);
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, 220, 93, 25}, QStringLiteral("&Points"));
    MakeHideButton({113, 220, 93, 25});

    // Bound after the start states, so that building the panel draws nothing.
    BindRangeControls();
    for (CheckBox* box : {Chb_Punkte, Chb_Koord, Chb_Bereich})
        box->OnClick = [this](QObject* s) { ScrollBar1Change(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

void PiecewisePanel::FormCreate() {
    RangeEdited = true;
    SetUpRangeEdits();
    PiecewiseOffset = -5;
    // The slider steps by the edits' step width from the start, not only
    // once the mouse has entered it.
    UpdateParameterRange();
    Chb_Bereich->setFocus();
}

bool PiecewisePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBar1 && event->type() == QEvent::Enter) UpdateParameterRange();
    return Form::eventFilter(watched, event);
}

void PiecewisePanel::UpdateParameterRange() {
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_SW});
    const double s = FieldValue(Ed_SW);
    const double a = FieldValue(Ed_Von);
    const double b = FieldValue(Ed_Bis);
    PiecewiseScale = s;
    const std::int32_t n = PiecewiseStepCount(s, a, b);
    if (RangeEdited) {
        ScrollBar1->SetMin(0);
        ScrollBar1->SetPosition(0);
    }
    ScrollBar1->SetMax(n);
    RangeEdited = false;
    PiecewiseOffset = a;
    Label1->SetCaption(StripBlanks(Ed_Von->Text()));
}

void PiecewisePanel::ScrollBar1Change(QObject* Sender) {
    const double s = FieldValue(Ed_SW);
    const double a = FieldValue(Ed_Von);
    const double b = FieldValue(Ed_Bis);
    if (!StepFitsRange(s, a, b)) return;
    // Two range marks per function piece.
    const qsizetype pieces = GraphFormulaList ? GraphFormulaList->size() : 0;
    PointCount = Chb_Bereich->Checked()
                     ? static_cast<std::uint8_t>(std::min<qsizetype>(2 * pieces, kTopicPointCount))
                     : 0;
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

void PiecewisePanel::Btn_PunkteClick(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gCurvePointsDialog);
    ShowFormModal(gCurvePointsDialog, 1);
}

PiecewiseFigureOptions CurrentPiecewiseFigureOptions() {
    PiecewiseFigureOptions options;
    if (gPiecewisePanel) {
        options.SliderPosition = gPiecewisePanel->ScrollBar1->Position();
        options.MarkRange = gPiecewisePanel->Chb_Bereich->Checked();
        options.MarkPoints = gPiecewisePanel->Chb_Punkte->Checked();
        options.Coordinates = gPiecewisePanel->Chb_Koord->Checked();
    }
    options.BoxHeight = gGraphWindow && gGraphWindow->Pb_PaintBox2 ? gGraphWindow->Pb_PaintBox2->Height() : PlotHeight;
    return options;
}

}  // namespace kv
