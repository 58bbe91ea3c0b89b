#include "topics/calculus/Unit322.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/PiecewiseParameterState.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/calculus/Unit326.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

constexpr int kMsgStepWidth = 86;   // "Step-width must not be bigger than defined range !"

// The number in a range edit, blanks removed; 0 for a text that is no number
// (an edit emptied by the user), so that no reading stops the panel.
double FieldValue(const MaskEdit* edit) {
    long double value = 0;
    if (!TryStrToFloat(StripBlanks(edit->Text()), value)) return 0;
    return static_cast<double>(value);
}

}  // namespace

TForm322::TForm322(QWidget* parent)
    : TopicSidePanel(parent, "Form322", QStringLiteral("Piecewise defined functions"), 220, 262, Escape::EndsTopic) {
    ClearOnClose(Form322);

    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 80, 16}, QStringLiteral("Parameter:"));
    Label1 = Make<Label>(Panel1, "Label1", {100, 10, 106, 16});
    ScrollBar1 = Make<ScrollBar>(Panel1, "ScrollBar1", {14, 30, 192, 17});
    ScrollBar1->SetVertical(false);
    ScrollBar1->SetParams(0, -100, 100);
    ScrollBar1->SetSmallChange(1);
    ScrollBar1->SetLargeChange(1);
    ScrollBar1->installEventFilter(this);

    Label3 = Make<Label>(Panel1, "Label3", {14, 62, 90, 16}, QStringLiteral("Initial value:"));
    Ed_Von = Make<MaskEdit>(Panel1, "Ed_Von", {110, 58, 96, 22});
    Ed_Von->SetText(QStringLiteral("-5"));
    Label4 = Make<Label>(Panel1, "Label4", {14, 90, 90, 16}, QStringLiteral("Max. value:"));
    Ed_Bis = Make<MaskEdit>(Panel1, "Ed_Bis", {110, 86, 96, 22});
    Ed_Bis->SetText(QStringLiteral("5"));
    Label5 = Make<Label>(Panel1, "Label5", {14, 118, 90, 16}, QStringLiteral("Step width:"));
    Ed_SW = Make<MaskEdit>(Panel1, "Ed_SW", {110, 114, 96, 22});

    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, 146, 192, 19}, QStringLiteral("Mark points"));
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {14, 167, 192, 19}, QStringLiteral("Coordinates"));
    Chb_Bereich = Make<CheckBox>(Panel1, "Chb_Bereich", {14, 188, 192, 19}, QStringLiteral("Mark range"));
    Chb_Bereich->SetChecked(true);
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, 220, 93, 25}, QStringLiteral("&Points"));
    MakeHideButton({113, 220, 93, 25});

    // Bound after the start states, so that building the panel draws nothing.
    ScrollBar1->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord, Chb_Bereich})
        box->OnClick = [this](QObject* s) { ScrollBar1Change(s); };
    for (MaskEdit* edit : {Ed_Von, Ed_Bis, Ed_SW}) {
        edit->OnClick = [this](QObject* s) { Ed_VonClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_VonExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_VonKeyDown(s, key, shift); };
    }
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

void TForm322::FormCreate() {
    RangeEdited = true;
    SetEditMasks({Ed_SW}, QStringLiteral("99,999;1; "));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#999,999;1; "));
    Ed_SW->SetText(DecimalComma ? QStringLiteral("0,1") : QStringLiteral("0.1"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_SW});
    PiecewiseOffset = -5;
    // The slider steps by the edits' step width from the start, not only
    // once the mouse has entered it.
    UpdateParameterRange();
    Chb_Bereich->setFocus();
}

bool TForm322::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBar1 && event->type() == QEvent::Enter) UpdateParameterRange();
    return Form::eventFilter(watched, event);
}

void TForm322::UpdateParameterRange() {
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

void TForm322::ScrollBar1Change(QObject* Sender) {
    const double s = FieldValue(Ed_SW);
    const double a = FieldValue(Ed_Von);
    const double b = FieldValue(Ed_Bis);
    if (s > std::fabs(b - a)) {
        ShowCatalogueMessage(kMsgStepWidth, {}, MsgDlgType::Error);
        return;
    }
    // Two range marks per function piece.
    const qsizetype pieces = GraphFormulaList ? GraphFormulaList->size() : 0;
    PointCount = Chb_Bereich->Checked()
                     ? static_cast<std::uint8_t>(std::min<qsizetype>(2 * pieces, kTopicPointCount))
                     : 0;
    if (Form2) Form2->MausOperation(Sender);
}

void TForm322::Ed_VonClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
}

void TForm322::Ed_VonExit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    AlignMaskEditNumbers({edit});
    RangeEdited = true;
    long double value = 0;
    if (edit == Ed_SW && TryStrToFloat(StripBlanks(Ed_SW->Text()), value) && value == 0) {
        Ed_SW->SetText(QStringLiteral("1"));
        AlignMaskEditNumbers({Ed_SW});
    }
}

void TForm322::Ed_VonKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    if (Sender == Ed_Von) Ed_SW->setFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
    Key = 0;
}

void TForm322::Btn_PunkteClick(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(Form326);
    ShowFormModal(Form326, 1);
}

PiecewiseFigureOptions CurrentPiecewiseFigureOptions() {
    PiecewiseFigureOptions options;
    if (Form322) {
        options.SliderPosition = Form322->ScrollBar1->Position();
        options.MarkRange = Form322->Chb_Bereich->Checked();
        options.MarkPoints = Form322->Chb_Punkte->Checked();
        options.Coordinates = Form322->Chb_Koord->Checked();
    }
    options.BoxHeight = Form2 && Form2->Pb_PaintBox2 ? Form2->Pb_PaintBox2->Height() : PlotHeight;
    return options;
}

}  // namespace kv
