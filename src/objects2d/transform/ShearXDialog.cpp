// Shearing dialog "Shearing x-axis".
#include "objects2d/transform/ShearXDialog.h"

namespace kv {

namespace {

const TransformDialogVariant kShearingX = {
    "Form173", QStringLiteral("Shearing x-axis"), 1080, 415, 317, 8, 65, 80, 113, 200, 49, 0, 0,
    QStringLiteral("Colour"), 50, 13,
};

}  // namespace

// The base class builds the factor row and handles OK. With m = 2 the point (3, 1) goes to (5, 1).
ShearXDialog::ShearXDialog(QWidget* parent)
    : TShearingDialog(parent, kShearingX, AffineOperation::ShearingX, QStringLiteral("Factor:")) {}

}  // namespace kv
