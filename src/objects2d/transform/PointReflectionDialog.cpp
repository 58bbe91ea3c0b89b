// Point reflection dialog "Point reflection".
#include "objects2d/transform/PointReflectionDialog.h"

#include "objects2d/transform/PointReflection.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// The "Options" group is 25 pixels taller than the translation's for the
// row of the label and mark controls, which the dialog cuts off again.
const TransformDialogVariant kPointReflection = {
    "Form169", QStringLiteral("Point reflection"), 1077, 414, 333, 8, 62, 74, 113, 192, 74, 25, 10,
    QStringLiteral("Colours"), 50, 10,
};

}  // namespace

PointReflectionDialog::PointReflectionDialog(QWidget* parent) : TTransformDialog(parent, kPointReflection) {
    Lbl_Punkt = AddText("Lbl_Punkt", {16, 29, 110, 16}, QStringLiteral("Reflection point P"));
    Ed_A = AddEdit("Ed_A", {130, 25, 110, 21});
    Lbl_Semikolon = AddText("Lbl_Semikolon", {246, 29, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {258, 25, 110, 21});
    Lbl_Text = Make<Label>(GroupBox2, "Lbl_Text", {12, 50, 40, 16}, QStringLiteral("Text:"));
    Ed_Text = Make<Edit>(GroupBox2, "Ed_Text", {56, 46, 110, 21});
    Chb_SpiegelPkt = Make<CheckBox>(GroupBox2, "Chb_SpiegelPkt", {180, 48, 180, 17},
                                    QStringLiteral("Mark reflection point"));
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Text, Ed_Text, Chb_SpiegelPkt}) w->setVisible(false);
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    // The style group comes before the point in the keyboard's order.
    QWidget::setTabOrder(Chb_Objekt_Neu, Ed_A);
    QWidget::setTabOrder(Ed_A, Ed_B);
}

void PointReflectionDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    double px = 0, py = 0;
    try {
        px = EditValue(Ed_A);
        py = EditValue(Ed_B);
    } catch (const ConvertError& e) {
        // A text the mask let through that is no number: nothing changes.
        ShowMessage(QString::fromUtf8(e.what()));
        KeepOpen();
        return;
    }
    const QString label = Ed_Text->Text();
    const bool mark = Chb_SpiegelPkt->Checked();
    OperationProvenance op;
    op.Number = 3;
    op.Code = QStringLiteral("P");
    RunOk(
        [px, py, label, mark](int kind, std::int32_t index) {
            ReflectObjectInPoint(kind, index, px, py);
            WritePointReflectionProvenance(kind, index, px, py, label, mark);
        },
        op);
}

}  // namespace kv
