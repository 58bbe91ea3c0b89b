// Regular polygon dialog: the centre, the corner count, the circumradius, the
// self-rotation angle, and on OK the picker and the four radius grips.
#include "objects2d/dialogs/RegularPolygonObjectDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {
// Edits one regular polygon, kept as centre, corner count, circumradius and angle. StoreInput
// tests the angle, the count and the radius in this order and stops at the first refusal, before
// the record is changed. It then stores the numbers and derives the pickers from centre and
// radius. InitialiseRecord and ShowRecord supply the starting style and the shown values.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
const QString kCornerCountMask = QStringLiteral("99;1; ");   // two digits, a whole number
const QString kAngleMask = QStringLiteral("#999,999;1; ");
constexpr int kMsgAngleRange = 182, kMsgTooFewCorners = 102, kMsgZeroRadius = 166;
}  // namespace

RegularPolygonObjectDialog::RegularPolygonObjectDialog(QWidget* parent)
    : TObjectDialogOf<TVieleck>(parent, "Form143", QStringLiteral("Regular polygon"), QStringLiteral("VIE"),
                                QStringLiteral("PG-"), QStringLiteral("Quantity of polygons:"),
                                {.PenStyleBox = true, .BrushControls = true, .CentreLines = true}) {
    BindKind(ObjectsVIE, LastIndexVIE, kKindVIE);
    AddText("Label1", {12, 26, 110, 16}, QStringLiteral("Center point M:"));
    Ed_A = AddEdit("Ed_A", {126, 22, 84, 22}, kCoordinateMask);
    AddText("Label2", {214, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {226, 22, 84, 22}, kCoordinateMask);
    AddText("Label3", {12, 56, 110, 16}, QStringLiteral("Count of edges n:"));
    Ed_C = AddEdit("Ed_C", {126, 52, 30, 22}, kCornerCountMask);
    AddText("Label4", {12, 86, 110, 16}, QStringLiteral("Circumradius r:"));
    Ed_D = AddEdit("Ed_D", {126, 82, 84, 22}, kCoordinateMask);
    AddText("Label10", {12, 116, 96, 16}, QStringLiteral("Self-rotation angle"));
    // The letter a of the Symbol font stands for α, which is why this part of the caption is a
    // label of its own.
    AddText("Label11", {108, 116, 10, 16}, SymbolToUnicode(QStringLiteral("a")));
    AddText("Label12", {118, 116, 6, 16}, QStringLiteral(":"));
    Ed_Dreh = AddEdit("Ed_Dreh", {126, 112, 84, 22}, kAngleMask);
    Ed_Dreh->SetText(QStringLiteral("0"));
    // The corner count holds whole numbers: it is never aligned to decimals.
    Ed_C->OnExit = nullptr;
    FinishLayout(330, 146);
}

void RegularPolygonObjectDialog::InitialiseRecord() {
    TVieleck& p = Record();
    p.Color = 0;
    p.PenStyle = 0;
    p.PenWidth = 1;
    p.FillColor = 0xFF0000;   // blue
    p.FillStyle = 0;
    p.Hidden = 0;
    p.Filled = 0;
    p.CentreLines = 0;
}

void RegularPolygonObjectDialog::ShowRecord() {
    const TVieleck& p = Record();
    ShowNumber(Ed_A, p.CentreX);
    ShowNumber(Ed_B, p.CentreY);
    // The record keeps the count as a number that needs rounding, while the field's mask takes
    // whole digits, so ShowNumber is not used here.
    Ed_C->SetText(IntToStr(Round(p.CornerCount)));
    ShowNumber(Ed_D, p.Circumradius);
    ShowNumber(Ed_Dreh, p.RotationAngle);
    Chb_Mittellinien->SetChecked(p.CentreLines == 1);
}

bool RegularPolygonObjectDialog::StoreInput() {
    const double alpha = EditNumber(Ed_Dreh);
    if (alpha > 360) {
        ShowCatalogueMessage(kMsgAngleRange, {}, MsgDlgType::Information);
        return false;
    }
    // The blank field is tested first, so that EditNumber is not asked to read an empty text.
    // Three is the smallest count that gives a polygon: 2 is refused, 3 passes.
    if (Trim(Ed_C->Text()).isEmpty() || EditNumber(Ed_C) < 3) {
        ShowCatalogueMessage(kMsgTooFewCorners, {}, MsgDlgType::Error);
        return false;
    }
    const double r = EditNumber(Ed_D);
    if (r == 0) {   // only 0: a negative radius turns the polygon by 180 degrees
        ShowCatalogueMessage(kMsgZeroRadius, {}, MsgDlgType::Error);
        return false;
    }
    TVieleck& p = Record();
    p.CentreLines = Chb_Mittellinien->Checked() ? 1 : 0;
    p.CornerCount = EditNumber(Ed_C);
    p.Circumradius = r;
    p.CentreX = EditNumber(Ed_A);
    p.CentreY = EditNumber(Ed_B);
    p.RotationAngle = alpha;
    // A second copy of the centre, kept equal to the first whenever the dialog stores its input.
    p.CentreCopyX = p.CentreX;
    p.CentreCopyY = p.CentreY;
    AppendObjectName();
    p.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    // The main picker on the centre, the radius grips right, up, left and down.
    p.MainPointX = p.CentreX;
    p.MainPointY = p.CentreY;
    // For centre (2 ; 3) and r = 5 the grips are (7 ; 3), (2 ; 8), (-3 ; 3) and (2 ; -2). With r =
    // -5 left and right change places, and so do up and down. The rotation angle does not enter,
    // so the grips need not lie on corners.
    const double xs[4] = {p.CentreX + r, p.CentreX, p.CentreX - r, p.CentreX};
    const double ys[4] = {p.CentreY, p.CentreY + r, p.CentreY, p.CentreY - r};
    for (int i = 0; i < 4; ++i) {
        p.SidePointsX[i] = xs[i];
        p.SidePointsY[i] = ys[i];
    }
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
