// "Function parameters" side panel of the functions with a parameter.
#include "topics/calculus/FunctionParametersPanel.h"

#include <QEvent>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// Turns the three edits for step width, start and end into the range of a scroll bar, and hands
// each move of that bar to the graph window. SetUpParameterSlider reads the edits through
// ReadRange, stores step and start in the shared FunctionParamScale and FunctionParamOffset, and
// then sizes the bar. It runs from FormCreate and again when the mouse enters the bar, so newly
// typed numbers take effect before the bar is dragged.
double FieldValue(const MaskEdit* edit) {
    return static_cast<double>(StrToFloat(StripBlanks(edit->Text())));
}

}  // namespace

int ParameterSliderSteps(double from, double to, double step) {
    // Written as a negated comparison so that NaN is caught too; with a step of 0 or below the
    // loop would never reach `to`.
    if (!(step > 0)) step = 1;
    int count = 0;
    // From 0 to 1 by 0.3 this counts 0, 0.3, 0.6 and 0.9, so 4 steps. With `from` at or above `to`
    // the count is 0.
    for (double p = from; p < to; p += step) ++count;
    return count;
}

FunctionParametersPanel::FunctionParametersPanel(QWidget* parent)
    : ParameterRangePanel(parent, "Form319", QStringLiteral("Function parameters"), 220, 176,
                          Escape::ClosesGraphWindow, QStringLiteral("Parameter p:"), QStringLiteral("Max value:")) {
    ClearOnClose(gFunctionParametersPanel);
    Ed_SW->SetText(QStringLiteral("1"));
    MakeHideButton({113, 146, 93, 25});
    BindRangeControls();
}

void FunctionParametersPanel::FormCreate() {
    SetUpRangeEdits();
    // Stays in force only when an edit cannot be read; otherwise SetUpParameterSlider replaces it
    // with the start edit's number.
    FunctionParamOffset = -5.0;
    // The slider steps by the edits' step width from the start, not only
    // once the mouse has entered it.
    SetUpParameterSlider();
}

bool FunctionParametersPanel::eventFilter(QObject* watched, QEvent* event) {
    // The order of the tests matters: the slider is set up only for the mouse entering it, and the
    // label changes only when all three edits were read.
    if (watched == ScrollBar1 && event->type() == QEvent::Enter && SetUpParameterSlider())
        Label1->SetCaption(StripBlanks(Ed_Von->Text()));
    return Form::eventFilter(watched, event);
}

bool FunctionParametersPanel::ReadRange(double& step, double& from, double& to) const {
    // The edits are read in turn, so a failure can leave some outputs already overwritten; callers
    // use them only after true.
    try {
        step = FieldValue(Ed_SW);
        from = FieldValue(Ed_Von);
        to = FieldValue(Ed_Bis);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    return true;
}

bool FunctionParametersPanel::SetUpParameterSlider() {
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_SW});
    double step = 0, from = 0, to = 0;
    if (!ReadRange(step, from, to)) return false;
    FunctionParamScale = step;
    FunctionParamOffset = from;
    const int count = ParameterSliderSteps(from, to, step);
    // Min and position first, so that the position never leaves the range.
    ScrollBar1->SetMin(0);
    ScrollBar1->SetPosition(0);
    ScrollBar1->SetMax(count);
    return true;
}

void FunctionParametersPanel::ScrollBar1Change(QObject* Sender) {
    double step = 0, from = 0, to = 0;
    // The edits may have changed since the slider was set up, so they are read and checked again
    // before anything is drawn.
    if (!ReadRange(step, from, to)) return;
    if (!StepFitsRange(step, from, to)) return;
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

}  // namespace kv
