// Rotation dialog "Rotation around point".
#include "objects2d/transform/RotationDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/transform/Rotation.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

const TransformDialogVariant kRotation = {
    "Form167", QStringLiteral("Rotation around point"), 1075, 413, 371, 8, 105, 114, 113, 232, 73, 25, 5,
    QStringLiteral("Colour"), 50, 3,
};

}  // namespace

RotationDialog::RotationDialog(QWidget* parent) : TTransformDialog(parent, kRotation) {
    // The edits enter the list as A, B, C: Enter in the angle (the last)
    // returns to the point's x, the first.
    AddPointRow(100, QStringLiteral("Rotation point P"), *this);
    AddAngleRow(*this);

    // The rows of the options group below the window's cut: never shown.
    Lbl_Text = Make<Label>(GroupBox2, "Lbl_Text", {12, 50, 34, 16}, QStringLiteral("Text:"));
    Ed_Text = Make<Edit>(GroupBox2, "Ed_Text", {50, 46, 60, 21});
    Chb_Drehpkt = Make<CheckBox>(GroupBox2, "Chb_Drehpkt", {130, 48, 180, 17}, QStringLiteral("Mark rotation point"));
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Text, Ed_Text, Chb_Drehpkt}) w->setVisible(false);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    // The keyboard starts in the parameter group: the angle, then the point.
    SetParameterTabOrder({Ed_C, Ed_A, Ed_B});
}

void RotationDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    RotationParameters p;
    try {
        p.Px = EditValue(Ed_A);
        p.Py = EditValue(Ed_B);
        p.Alpha = EditValue(Ed_C);
    } catch (const ConvertError& e) {
        // A text the mask let through that is no number: nothing changes.
        ShowMessage(QString::fromUtf8(e.what()));
        KeepOpen();
        return;
    }
    if (RotationRefused(p.Alpha)) {
        ShowCatalogueMessage(176, {QStringLiteral("absolute rotation angle")}, MsgDlgType::Error);
        KeepOpen();
        return;
    }
    p.PointLabel = Ed_Text->Text();
    p.MarkPoint = Chb_Drehpkt->Checked();
    RunOk(
        [p](int kind, std::int32_t index) {
            RotateObject(kind, index, p);
            WriteRotationProvenance(kind, index, p);
        },
        RotationProvenance());
}

}  // namespace kv
