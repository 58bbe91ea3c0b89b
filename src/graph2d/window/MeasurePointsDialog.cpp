/*
 * Takes two typed points and passes them on through the shared MeasurePoint variables. The
 * constructor builds the fields and wires their events, FormCreate then sets the input masks, and
 * OK converts the four texts and ends the dialog only when the points differ. MeasureInputFormOpen
 * is 1 from creation on and becomes 0 only with an accepted OK.
 */
#include "graph2d/window/MeasurePointsDialog.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/MouseState.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

MeasurePointsDialog::MeasurePointsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form329"));
    SetCaption(QStringLiteral("Coordinate values - Measure points"));
    SetBorderStyle(BorderStyle::Dialog);
    KeyPreview = true;
    SetClientSize(250, 128);
    Lbl_A = Make<Label>(this, "Lbl_A", {20, 27, 30, 16}, QStringLiteral("P1:"));
    Ed_P1X = Make<MaskEdit>(this, "Ed_P1X", {56, 24, 80, 22});
    Label3 = Make<Label>(this, "Label3", {140, 27, 8, 16}, QStringLiteral(";"));
    Ed_P1Y = Make<MaskEdit>(this, "Ed_P1Y", {152, 24, 80, 22});
    Lbl_B = Make<Label>(this, "Lbl_B", {20, 59, 30, 16}, QStringLiteral("P2:"));
    Ed_P2X = Make<MaskEdit>(this, "Ed_P2X", {56, 56, 80, 22});
    Lbl_Sep3 = Make<Label>(this, "Lbl_Sep3", {140, 59, 8, 16}, QStringLiteral(";"));
    Ed_P2Y = Make<MaskEdit>(this, "Ed_P2Y", {152, 56, 80, 22});
    BtnOK = Make<Button>(this, "BtnOK", {40, 92, 80, 27}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(this, "Btn_Abbruch", {130, 92, 80, 27}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    // OK gets no fixed modal result, unlike Cancel, because BtnOKClick must be able to refuse the
    // input and keep the dialog open.
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    // Edits() returns the pointers as they are now, so this loop must come after all four fields
    // are made.
    for (MaskEdit* edit : Edits()) {
        edit->OnClick = [this](QObject* s) { Ed_P1XClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_P1XExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_P1XKeyDown(s, key, shift); };
    }
}

void MeasurePointsDialog::FormCreate() {
    MeasureInputFormOpen = 1;
    SetEditMasks(Edits(), QStringLiteral("#9999,999;1; "));
    AlignMaskEditNumbers(Edits());
}

void MeasurePointsDialog::BtnOKClick(QObject* Sender) {
    (void)Sender;
    QString texts[4];
    for (int i = 0; i < 4; ++i) texts[i] = StripBlanks(Edits()[static_cast<std::size_t>(i)]->Text());
    // Same order as Edits(): text i goes to target i, so the two lists must change together.
    double* targets[] = {&MeasurePoint1X, &MeasurePoint1Y, &MeasurePoint2X, &MeasurePoint2Y};
    for (int i = 0; i < 4; ++i) *targets[i] = static_cast<double>(StrToFloat(texts[i]));
    // Compares the stripped texts, not the numbers; one differing coordinate is enough, so 1;2 and
    // 1;3 pass. The variables above are already overwritten when the input is refused.
    if (texts[0] != texts[2] || texts[1] != texts[3]) {
        MeasureInputFormOpen = 0;
        SetModalResult(mrOk);
        return;
    }
    // The same point twice: nothing to measure; the dialog stays open.
    ShowCatalogueMessage(228, {}, MsgDlgType::Error);
}

void MeasurePointsDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    MeasureInputFormOpen = 1;
}

void MeasurePointsDialog::Ed_P1XClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
}

void MeasurePointsDialog::Ed_P1XExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void MeasurePointsDialog::Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    SelectNext(qobject_cast<QWidget*>(Sender));
    // From the last field the focus returns to the first, wherever SelectNext put it, so Return
    // cycles through the four fields.
    if (Sender == Ed_P2Y) Ed_P1X->SetFocus();
    Key = 0;
}

void MeasurePointsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) Close();
}

void MeasurePointsDialog::FormClose(CloseAction& action) {
    action = CloseAction::Free;
}

}  // namespace kv
