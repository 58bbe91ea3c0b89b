/*
 * Builds and runs the slider and range edits that graph side panels share. The constructor only
 * creates the controls and their start texts; a deriving panel then calls SetUpRangeEdits for
 * masks and alignment and, last, BindRangeControls, because until then no handler is attached.
 * Afterwards slider moves reach the deriving panel through the virtual ScrollBar1Change, and
 * leaving an edit aligns its number and calls the RangeEditLeft hook. StepFitsRange is the check a
 * panel can make before it uses the three numbers.
 */
#include "topics/calculus/ParameterRangePanel.h"

#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "topics/calculus/CalculusMessages.h"

namespace kv {

ParameterRangePanel::ParameterRangePanel(QWidget* parent, const char* name, const QString& caption,
                                         int clientWidth, int controlsHeight, Escape escape,
                                         const QString& parameterCaption, const QString& maxValueCaption)
    : TopicSidePanel(parent, name, caption, clientWidth, controlsHeight, escape) {
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 80, 16}, parameterCaption);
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
    Label4 = Make<Label>(Panel1, "Label4", {14, 90, 90, 16}, maxValueCaption);
    Ed_Bis = Make<MaskEdit>(Panel1, "Ed_Bis", {110, 86, 96, 22});
    Ed_Bis->SetText(QStringLiteral("5"));
    Label5 = Make<Label>(Panel1, "Label5", {14, 118, 90, 16}, QStringLiteral("Step width:"));
    Ed_SW = Make<MaskEdit>(Panel1, "Ed_SW", {110, 114, 96, 22});
}

void ParameterRangePanel::BindRangeControls() {
    // The call is virtual and made when the slider moves, so the deriving panel's override runs.
    ScrollBar1->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    for (MaskEdit* edit : {Ed_Von, Ed_Bis, Ed_SW}) {
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnExit = [this](QObject* s) { Ed_VonExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_VonKeyDown(s, key, shift); };
    }
}

void ParameterRangePanel::SetUpRangeEdits() {
    SetEditMasks({Ed_SW}, QStringLiteral("99,999;1; "));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#999,999;1; "));
    // The mask has to be in place before the text, and the separator must suit the locale for the
    // number to be read back. Alignment comes last because it works on the finished texts.
    Ed_SW->SetText(DecimalComma ? QStringLiteral("0,1") : QStringLiteral("0.1"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_SW});
}

bool ParameterRangePanel::StepFitsRange(double step, double from, double to) {
    // The absolute difference lets the range run downwards: from 5 to -5 is a range of 10, so a
    // step of 10 passes and 10.5 is refused. With equal ends any positive step is refused.
    if (step > std::fabs(to - from)) {
        ShowCatalogueMessage(kMessageStepBeyondRange, {}, MsgDlgType::Error);
        return false;
    }
    return true;
}

void ParameterRangePanel::Ed_VonExit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    AlignMaskEditNumbers({edit});
    RangeEditLeft();
    long double value = 0;
    // Text that is no number is left as it stands, because TryStrToFloat fails before value is
    // compared. Only the step width is replaced, since a parameter with a step of 0 would not
    // advance.
    if (edit == Ed_SW && TryStrToFloat(StripBlanks(Ed_SW->Text()), value) && value == 0) {
        Ed_SW->SetText(QStringLiteral("1"));
        AlignMaskEditNumbers({Ed_SW});
    }
}

void ParameterRangePanel::Ed_VonKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    // The maximum value is skipped on this way; SelectNext leads on from the other edits.
    if (Sender == Ed_Von) Ed_SW->setFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
    // Clearing the key marks Return as used up.
    Key = 0;
}

}  // namespace kv
