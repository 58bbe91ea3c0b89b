// "Function parameters" side panel of the functions with a parameter.
#include "topics/calculus/Unit319.h"

#include <QEvent>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

constexpr int kMsgStepWidth = 86;   // "Step-width must not be bigger than defined range !"

double FieldValue(const MaskEdit* edit) {
    return static_cast<double>(StrToFloat(StripBlanks(edit->Text())));
}

}  // namespace

int ParameterSliderSteps(double from, double to, double step) {
    if (!(step > 0)) step = 1;
    int count = 0;
    for (double p = from; p < to; p += step) ++count;
    return count;
}

TForm319::TForm319(QWidget* parent)
    : TopicSidePanel(parent, "Form319", QStringLiteral("Function parameters"), 220, 176, Escape::ClosesGraphWindow) {
    ClearOnClose(Form319);
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 80, 16}, QStringLiteral("Parameter p:"));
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
    Label4 = Make<Label>(Panel1, "Label4", {14, 90, 90, 16}, QStringLiteral("Max value:"));
    Ed_Bis = Make<MaskEdit>(Panel1, "Ed_Bis", {110, 86, 96, 22});
    Ed_Bis->SetText(QStringLiteral("5"));
    Label5 = Make<Label>(Panel1, "Label5", {14, 118, 90, 16}, QStringLiteral("Step width:"));
    Ed_SW = Make<MaskEdit>(Panel1, "Ed_SW", {110, 114, 96, 22});
    Ed_SW->SetText(QStringLiteral("1"));
    MakeHideButton({113, 146, 93, 25});
    // Bound after the start states, so that building the panel draws nothing.
    ScrollBar1->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    for (MaskEdit* edit : {Ed_Von, Ed_Bis, Ed_SW}) {
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnExit = [this](QObject* s) { Ed_VonExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_VonKeyDown(s, key, shift); };
    }
}

void TForm319::FormCreate() {
    SetEditMasks({Ed_SW}, QStringLiteral("99,999;1; "));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#999,999;1; "));
    Ed_SW->SetText(DecimalComma ? QStringLiteral("0,1") : QStringLiteral("0.1"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_SW});
    FunctionParamOffset = -5.0;
    // The slider steps by the edits' step width from the start, not only
    // once the mouse has entered it.
    SetUpParameterSlider();
}

bool TForm319::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBar1 && event->type() == QEvent::Enter && SetUpParameterSlider())
        Label1->SetCaption(StripBlanks(Ed_Von->Text()));
    return Form::eventFilter(watched, event);
}

bool TForm319::SetUpParameterSlider() {
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_SW});
    double step = 0, from = 0, to = 0;
    try {
        step = FieldValue(Ed_SW);
        from = FieldValue(Ed_Von);
        to = FieldValue(Ed_Bis);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    FunctionParamScale = step;
    FunctionParamOffset = from;
    const int count = ParameterSliderSteps(from, to, step);
    // Min and position first, so that the position never leaves the range.
    ScrollBar1->SetMin(0);
    ScrollBar1->SetPosition(0);
    ScrollBar1->SetMax(count);
    return true;
}

void TForm319::ScrollBar1Change(QObject* Sender) {
    double step = 0, from = 0, to = 0;
    try {
        step = FieldValue(Ed_SW);
        from = FieldValue(Ed_Von);
        to = FieldValue(Ed_Bis);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    if (step > std::fabs(from - to)) {
        ShowCatalogueMessage(kMsgStepWidth, {}, MsgDlgType::Error);
        return;
    }
    if (Form2) Form2->MausOperation(Sender);
}

void TForm319::Ed_VonExit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    AlignMaskEditNumbers({edit});
    long double value = 0;
    if (edit == Ed_SW && TryStrToFloat(StripBlanks(Ed_SW->Text()), value) && value == 0) {
        Ed_SW->SetText(QStringLiteral("1"));
        AlignMaskEditNumbers({Ed_SW});
    }
}

void TForm319::Ed_VonKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    if (Sender == Ed_Von) Ed_SW->setFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
    Key = 0;
}

}  // namespace kv
