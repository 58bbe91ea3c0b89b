// Shearing dialog "Shearing x-axis".
#include "objects2d/transform/Unit173.h"

#include "platform/ui/Controls.h"

namespace kv {

namespace {

const TransformDialogVariant kShearingX = {
    "Form173", QStringLiteral("Shearing x-axis"), 1080, 415, 317, 8, 65, 80, 113, 200, 49, 0, 0,
    QStringLiteral("Colour"), 50, 13,
};

}  // namespace

TForm173::TForm173(QWidget* parent) : TAffineDialog(parent, kShearingX) {
    Lbl_Faktor = AddText("Lbl_Faktor", {16, 30, 56, 16}, QStringLiteral("Factor:"));
    Ed_A = AddEdit("Ed_A", {78, 26, 110, 21});
    // Enter in the factor does nothing here.
    Ed_A->OnKeyDown = nullptr;
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
}

void TForm173::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // The edit is read inside the lambda, so the factor is taken when RunAffineOk calls it. The
    // map carries M and the kind of operation: with m = 2 the point (1, 3) goes to (7, 3), and
    // points on the x axis stay.
    RunAffineOk([this] {
        AffineMap map;
        map.Operation = AffineOperation::ShearingX;
        map.M = ParameterValue(Ed_A);
        return map;
    });
}

}  // namespace kv
