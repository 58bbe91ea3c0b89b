// Stretching dialog "Stretching".
#include "objects2d/transform/StretchingDialog.h"

#include "platform/ui/Controls.h"

namespace kv {

namespace {

const TransformDialogVariant kStretching = {
    "Form171", QStringLiteral("Stretching"), 1079, 416, 384, 8, 105, 122, 111, 240, 73, 25, 10,
    QStringLiteral("Colour"), 55, 13,
};

}  // namespace

StretchingDialog::StretchingDialog(QWidget* parent) : TAffineDialog(parent, kStretching) {
    // The edits enter the list as A, B, C: Enter in the factor (the last)
    // returns to the centre's x, the first.
    AddPointRow(104, QStringLiteral("Stretch at point P"), *this);
    Lbl_Faktor = AddText("Lbl_Faktor", {16, 68, 104, 16}, QStringLiteral("Stretch factor:"));
    Ed_C = AddEdit("Ed_C", {122, 64, 110, 21});

    // The row of the options group below the window's cut: never shown.
    Chb_StreckPkt = Make<CheckBox>(GroupBox2, "Chb_StreckPkt", {12, 48, 180, 17},
                                   QStringLiteral("Mark stretching point"));
    Lbl_Text = Make<Label>(GroupBox2, "Lbl_Text", {200, 50, 34, 16}, QStringLiteral("Text:"));
    Ed_Text = Make<Edit>(GroupBox2, "Ed_Text", {240, 46, 121, 21});
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Text, Ed_Text, Chb_StreckPkt}) w->setVisible(false);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    // The keyboard starts in the parameter group: the factor, then the centre.
    SetParameterTabOrder({Ed_C, Ed_A, Ed_B});
}

void StretchingDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    RunAffineOk([this] {
        AffineMap map;
        map.Operation = AffineOperation::Stretching;
        map.Px = ParameterValue(Ed_A);
        map.Py = ParameterValue(Ed_B);
        map.K = ParameterValue(Ed_C);
        map.Text = Ed_Text->Text();
        map.MarkCentre = Chb_StreckPkt->Checked();
        return map;
    });
}

}  // namespace kv
