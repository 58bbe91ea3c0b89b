/*
 * Adds one factor row to the affine dialog and, on OK, hands RunAffineOk a function that joins the
 * typed factor with the operation fixed at construction.
 */
#include "objects2d/transform/ShearingDialog.h"

#include "platform/ui/Controls.h"

namespace kv {

TShearingDialog::TShearingDialog(QWidget* parent, const TransformDialogVariant& variant, AffineOperation operation,
                                 const QString& factorCaption)
    : TAffineDialog(parent, variant), operation_(operation) {
    Lbl_Faktor = AddText("Lbl_Faktor", {16, 30, 56, 16}, factorCaption);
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
        // Only the operation and M are set; the other map fields keep their defaults.
        map.M = ParameterValue(Ed_A);
        return map;
    });
}

}  // namespace kv
