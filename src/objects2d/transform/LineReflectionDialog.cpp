// Line reflection dialog "Line reflection".
#include "objects2d/transform/LineReflectionDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/transform/LineReflection.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// The parameter group holds two rows of points; the "Options" group is 55
// pixels taller than the translation's for the rows of the label and mark
// controls, which the dialog cuts off again.
const TransformDialogVariant kLineReflection = {
    "Form170", QStringLiteral("Line reflection"), 1078, 414, 401, 8, 100, 112, 113, 230, 104, 55, 10,
    QStringLiteral("Colours"), 50, 10,
};

}  // namespace

LineReflectionDialog::LineReflectionDialog(QWidget* parent) : TTransformDialog(parent, kLineReflection) {
    Lbl_Punkte = AddText("Lbl_Punkte", {16, 20, 120, 16}, QStringLiteral("Points on line:"));
    Lbl_P1 = AddText("Lbl_P1", {40, 44, 20, 16}, QStringLiteral("P1"));
    Lbl_P2 = AddText("Lbl_P2", {40, 72, 20, 16}, QStringLiteral("P2"));
    // Added in the keyboard's order: both x, then both y.
    Ed_A = AddEdit("Ed_A", {66, 40, 110, 21});
    Ed_C = AddEdit("Ed_C", {66, 68, 110, 21});
    Ed_B = AddEdit("Ed_B", {196, 40, 110, 21});
    Ed_D = AddEdit("Ed_D", {196, 68, 110, 21});
    Lbl_Semikolon1 = AddText("Lbl_Semikolon1", {184, 44, 8, 16}, QStringLiteral(";"));
    Lbl_Semikolon2 = AddText("Lbl_Semikolon2", {184, 72, 8, 16}, QStringLiteral(";"));
    Lbl_Text1 = Make<Label>(GroupBox2, "Lbl_Text1", {12, 50, 56, 16}, QStringLiteral("Text P1:"));
    Ed_Text1 = Make<Edit>(GroupBox2, "Ed_Text1", {72, 46, 110, 21});
    Lbl_Text2 = Make<Label>(GroupBox2, "Lbl_Text2", {196, 50, 56, 16}, QStringLiteral("Text P2:"));
    Ed_Text2 = Make<Edit>(GroupBox2, "Ed_Text2", {256, 46, 110, 21});
    Chb_GerPkt = Make<CheckBox>(GroupBox2, "Chb_GerPkt", {12, 78, 180, 17}, QStringLiteral("Mark points"));
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Text1, Lbl_Text2, Ed_Text1, Ed_Text2, Chb_GerPkt})
        w->setVisible(false);
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    // The style group comes before the points in the keyboard's order.
    QWidget::setTabOrder(Chb_Objekt_Neu, Ed_A);
    QWidget::setTabOrder(Ed_A, Ed_C);
    QWidget::setTabOrder(Ed_C, Ed_B);
    QWidget::setTabOrder(Ed_B, Ed_D);
}

void LineReflectionDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    MirrorLine line;
    try {
        line.X1 = EditValue(Ed_A);
        line.Y1 = EditValue(Ed_B);
        line.X2 = EditValue(Ed_C);
        line.Y2 = EditValue(Ed_D);
    } catch (const ConvertError& e) {
        // A text the mask let through that is no number: nothing changes.
        ShowMessage(QString::fromUtf8(e.what()));
        KeepOpen();
        return;
    }
    if (LineReflectionRefused(line)) {
        ShowCatalogueMessage(174, {QStringLiteral("straight line")}, MsgDlgType::Error);
        KeepOpen();
        return;
    }
    const QString label1 = Ed_Text1->Text(), label2 = Ed_Text2->Text();
    const bool mark = Chb_GerPkt->Checked();
    OperationProvenance op;
    op.Number = 4;
    op.Code = QStringLiteral("G");
    RunOk(
        [line, label1, label2, mark](int kind, std::int32_t index) {
            ReflectObjectInLine(kind, index, line);
            WriteLineReflectionProvenance(kind, index, line, label1, label2, mark);
        },
        op);
}

}  // namespace kv
