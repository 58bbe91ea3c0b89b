// Shearing dialog "Shearing y-axis".
#include "objects2d/transform/ShearYDialog.h"

namespace kv {

namespace {

const TransformDialogVariant kShearingY = {
    "Form174", QStringLiteral("Shearing y-axis"), 1081, 412, 319, 8, 65, 80, 113, 200, 49, 0, 0,
    QStringLiteral("Colour"), 50, 11,
};

}  // namespace

// ShearingY is what the shared OK step puts into the map. With m = 2 the point (3, 1) goes to (3,
// 7).
ShearYDialog::ShearYDialog(QWidget* parent)
    : TShearingDialog(parent, kShearingY, AffineOperation::ShearingY, QStringLiteral("Factor")) {}

}  // namespace kv
