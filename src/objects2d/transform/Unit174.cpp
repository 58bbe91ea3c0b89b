// Shearing dialog "Shearing y-axis".
#include "objects2d/transform/Unit174.h"

#include "platform/ui/Controls.h"

namespace kv {

namespace {

const TransformDialogVariant kShearingY = {
    "Form174", QStringLiteral("Shearing y-axis"), 1081, 412, 319, 8, 65, 80, 113, 200, 49, 0, 0,
    QStringLiteral("Colour"), 50, 11,
};

}  // namespace

TForm174::TForm174(QWidget* parent) : TAffineDialog(parent, kShearingY) {
    Lbl_Faktor = AddText("Lbl_Faktor", {16, 30, 56, 16}, QStringLiteral("Factor"));
    Ed_A = AddEdit("Ed_A", {78, 26, 110, 21});
    // Enter in the factor does nothing here.
    Ed_A->OnKeyDown = nullptr;
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
}

void TForm174::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // As in the x-axis dialog, the factor is read when RunAffineOk calls the lambda. ShearingY
    // makes M act on y: with m = 2 the point (1, 3) goes to (1, 5), and points on the y axis stay.
    RunAffineOk([this] {
        AffineMap map;
        map.Operation = AffineOperation::ShearingY;
        map.M = ParameterValue(Ed_A);
        return map;
    });
}

}  // namespace kv
