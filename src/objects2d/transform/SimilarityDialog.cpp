// Similarity dialog "Similarity transformation".
#include "objects2d/transform/SimilarityDialog.h"

#include "platform/ui/Controls.h"

namespace kv {

namespace {

const TransformDialogVariant kSimilarity = {
    "Form172", QStringLiteral("Similarity transformation"), 1076, 415, 420, 8, 145, 162, 113, 280, 73, 25, 5,
    QStringLiteral("Colour"), 50, 10,
};

}  // namespace

SimilarityDialog::SimilarityDialog(QWidget* parent) : TAffineDialog(parent, kSimilarity) {
    // The edits enter the list as A, B, C, D: Enter in the factor (the last)
    // returns to the centre's x, the first.
    AddPointRow(104, QStringLiteral("Rotation point P"), *this);
    AddAngleRow(*this);
    Lbl_Faktor = AddText("Lbl_Faktor", {16, 108, 104, 16}, QStringLiteral("Stretching factor:"));
    Ed_D = AddEdit("Ed_D", {122, 104, 110, 21});

    // The row of the options group below the window's cut: never shown.
    Chb_DrehStreckPkt = Make<CheckBox>(GroupBox2, "Chb_DrehStreckPkt", {12, 48, 180, 17},
                                       QStringLiteral("Mark transformation point"));
    Lbl_Text = Make<Label>(GroupBox2, "Lbl_Text", {200, 50, 34, 16}, QStringLiteral("Text:"));
    Ed_Text = Make<Edit>(GroupBox2, "Ed_Text", {240, 46, 121, 21});
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Text, Ed_Text, Chb_DrehStreckPkt}) w->setVisible(false);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    // The keyboard starts in the parameter group: the angle, the centre, the factor.
    SetParameterTabOrder({Ed_C, Ed_A, Ed_B, Ed_D});
}

void SimilarityDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    RunAffineOk([this] {
        AffineMap map;
        map.Operation = AffineOperation::Similarity;
        map.Px = ParameterValue(Ed_A);
        map.Py = ParameterValue(Ed_B);
        map.Alpha = ParameterValue(Ed_C);
        map.K = ParameterValue(Ed_D);
        map.Text = Ed_Text->Text();
        map.MarkCentre = Chb_DrehStreckPkt->Checked();
        return map;
    });
}

}  // namespace kv
