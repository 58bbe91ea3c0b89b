// Point dialog: the coordinates, the diameter, the pen and fill colours.
#include "objects2d/dialogs/PointObjectDialog.h"

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {
// Edits one point record through two coordinate fields, a diameter box and the fill check box.
// InitialiseRecord sets the style of a new point, ShowRecord fills the controls and StoreInput
// writes them back together with the picker position. StoreInput refuses nothing, so it returns
// true for every input.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
}

PointObjectDialog::PointObjectDialog(QWidget* parent)
    : TObjectDialogOf<TPunkt>(parent, "Form148", QStringLiteral("Point"), QStringLiteral("PKT"),
                              QStringLiteral("P-"), QStringLiteral("Quantity of points:"),
                              {.BrushControls = true, .Diameter = true}) {
    BindKind(ObjectsPKT, LastIndexPKT, kKindPKT);
    AddText("Label2", {12, 26, 12, 16}, QStringLiteral("P"));
    Ed_A = AddEdit("Ed_A", {28, 22, 84, 22}, kCoordinateMask);
    AddText("Label3", {118, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {130, 22, 84, 22}, kCoordinateMask);
    FinishLayout(230, 58);
}

void PointObjectDialog::InitialiseRecord() {
    TPunkt& p = Record();
    p.Color = 0;
    p.PenStyle = 0;
    p.PenWidth = 1;
    p.Filled = 1;
    p.FillColor = 0xFF0000;   // blue
    p.FillStyle = 0;
    p.Hidden = 0;
}

void PointObjectDialog::ShowRecord() {
    const TPunkt& p = Record();
    ShowNumber(Ed_A, p.X);
    ShowNumber(Ed_B, p.Y);
    // The box holds whole numbers, so 4.6 is shown as 5 and StoreInput then writes 5. Despite its
    // name, Radius takes the number of the diameter box as it is, without halving.
    Sp_DM->SetValue(static_cast<int>(Round(p.Radius)));
}

bool PointObjectDialog::StoreInput() {
    const double x = EditNumber(Ed_A), y = EditNumber(Ed_B);
    TPunkt& p = Record();
    p.FillStyle = 0;   // the point dialog offers no styles
    p.PenStyle = 0;
    p.X = x;
    p.Y = y;
    p.Radius = Sp_DM->Value();
    AppendObjectName();
    p.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    // The picker is copied from the new coordinates, so it has to follow their assignment.
    p.MainPointX = p.X;   // the point's picker stands on the point
    p.MainPointY = p.Y;
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
