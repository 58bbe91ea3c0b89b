#include "objects2d/transform/ShearingDialog.h"

#include "platform/ui/Controls.h"

namespace kv {

namespace {

const TransformDialogVariant kShearingX = {
    "Form173", QStringLiteral("Shearing x-axis"), 1080, 415, 317, 8, 65, 80, 113, 200, 49, 0, 0,
    QStringLiteral("Colour"), 50, 13,
};
const TransformDialogVariant kShearingY = {
    "Form174", QStringLiteral("Shearing y-axis"), 1081, 412, 319, 8, 65, 80, 113, 200, 49, 0, 0,
    QStringLiteral("Colour"), 50, 11,
};

}  // namespace

TShearingDialog::TShearingDialog(QWidget* parent, AffineOperation operation)
    : TAffineDialog(parent, operation == AffineOperation::ShearingX ? kShearingX : kShearingY),
      operation_(operation) {
    // The x dialog's label ends in a colon, the y dialog's does not.
    Lbl_Faktor = AddText("Lbl_Faktor", {16, 30, 56, 16},
                         operation == AffineOperation::ShearingX ? QStringLiteral("Factor:")
                                                                 : QStringLiteral("Factor"));
    Ed_A = AddEdit("Ed_A", {78, 26, 110, 21});
    // Enter in the factor does nothing here.
    Ed_A->OnKeyDown = nullptr;
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
}

void TShearingDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    RunAffineOk([this] {
        AffineMap map;
        map.Operation = operation_;
        map.M = ParameterValue(Ed_A);
        return map;
    });
}

}  // namespace kv
