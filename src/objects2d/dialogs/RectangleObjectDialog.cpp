// Rectangle dialog: the diagonal P1 P2 as typed and the self-rotation angle
// α. The other diagonal is turned by 2α about the centre, which inclines
// every side by α while P1 and P2 stay where the user put them.
#include "objects2d/dialogs/RectangleObjectDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// Edits one rectangle, given by a diagonal and an angle, and derives everything else from these
// five numbers. StoreInput checks the input first, then computes the other two corners, the
// centre, the side grips and the corner offsets from the centre. ShowRecord reads back just the
// typed values, so the derived fields have to be written anew whenever one of those changes.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
const QString kAngleMask = QStringLiteral("#999,999;1; ");
constexpr int kMsgTwoDifferentValues = 171;
constexpr int kMsgSelfRotationRange = 182;
constexpr int kSelfRotationParam = 2;   // the self-rotation among the operation parameters

}  // namespace

RectangleObjectDialog::RectangleObjectDialog(QWidget* parent)
    : TObjectDialogOf<TRechteck>(parent, "Form141", QStringLiteral("Rectangle"), QStringLiteral("REC"),
                                 QStringLiteral("R-"), QStringLiteral("Quantity of rectangles:"),
                                 {.PenStyleBox = true, .BrushControls = true, .CentreLines = true}) {
    BindKind(ObjectsREC, LastIndexREC, kKindREC);
    AddText("Label2", {12, 26, 20, 16}, QStringLiteral("P1"));
    Ed_A = AddEdit("Ed_A", {36, 22, 84, 22}, kCoordinateMask);
    AddText("Label3", {124, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {136, 22, 84, 22}, kCoordinateMask);
    AddText("Label4", {12, 56, 20, 16}, QStringLiteral("P2"));
    Ed_C = AddEdit("Ed_C", {36, 52, 84, 22}, kCoordinateMask);
    AddText("Label8", {124, 56, 8, 16}, QStringLiteral(";"));
    Ed_D = AddEdit("Ed_D", {136, 52, 84, 22}, kCoordinateMask);
    AddText("Label9", {12, 86, 130, 16}, QStringLiteral("Self-rotation angle \u03B1:"));
    Ed_Dreh = AddEdit("Ed_Dreh", {146, 82, 74, 22}, kAngleMask);
    // A new rectangle starts unturned, with its sides parallel to the axes.
    Ed_Dreh->SetText(QStringLiteral("0"));
    FinishLayout(240, 116);
}

void RectangleObjectDialog::InitialiseRecord() {
    TRechteck& r = Record();
    r.Color = 0;
    r.PenStyle = 0;
    r.PenWidth = 1;
    r.FillColor = 0xFF0000;   // blue
    r.FillStyle = 0;
    r.Hidden = 0;
    r.Filled = 0;
    r.CentreLines = 0;
}

void RectangleObjectDialog::ShowRecord() {
    const TRechteck& r = Record();
    ShowNumber(Ed_A, r.X1);
    ShowNumber(Ed_B, r.Y1);
    ShowNumber(Ed_C, r.X2);
    ShowNumber(Ed_D, r.Y2);
    ShowNumber(Ed_Dreh, r.OperationParams[kSelfRotationParam]);
    Chb_Mittellinien->SetChecked(r.CentreLines != 0);
}

bool RectangleObjectDialog::StoreInput() {
    const double x1 = EditNumber(Ed_A), y1 = EditNumber(Ed_B), x2 = EditNumber(Ed_C), y2 = EditNumber(Ed_D);
    // Equal x or equal y values would give a figure without width or height. Both refusals come
    // before the record is touched, so it keeps its old values.
    if (x1 == x2 || y1 == y2) {
        Refuse(kMsgTwoDifferentValues, QStringLiteral("rectangle"));
        return false;
    }
    const double alpha = EditNumber(Ed_Dreh);
    if (alpha > 360) {
        ShowCatalogueMessage(kMsgSelfRotationRange, {}, MsgDlgType::Information);
        return false;
    }
    TRechteck& r = Record();
    r.CentreLines = Chb_Mittellinien->Checked() ? 1 : 0;
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    // The centre halves the diagonal P1 P2 and stays fixed in the turn. For P1 (0 ; 0) and P2 (4 ;
    // 2) it is (2 ; 1), P3 starts at (4 ; 0) and P4 at (0 ; 2). With α = 90 both turn by 180
    // degrees and change places.
    const WorldPoint centre{(static_cast<long double>(x1) + x2) / 2, (static_cast<long double>(y1) + y2) / 2};
    r.OperationParams[kSelfRotationParam] = alpha;
    // P3 starts as (x2 ; y1) and P4 as (x1 ; y2); both turn by 2α.
    const WorldPoint p3 = TurnPointAbout({x2, y1}, centre, 2.0L * alpha);
    const WorldPoint p4 = TurnPointAbout({x1, y2}, centre, 2.0L * alpha);
    r.X3 = static_cast<double>(p3.x);
    r.Y3 = static_cast<double>(p3.y);
    r.X4 = static_cast<double>(p4.x);
    r.Y4 = static_cast<double>(p4.y);
    r.MainPointX = (r.X1 + r.X2) / 2;
    r.MainPointY = (r.Y1 + r.Y2) / 2;
    // The grips follow the corner numbers, not the outline: going round the rectangle gives P1,
    // P3, P2, P4. Code that draws or drags by index must keep to this order.
    const double xs[4] = {r.X1, r.X2, r.X3, r.X4};
    const double ys[4] = {r.Y1, r.Y2, r.Y3, r.Y4};
    for (int k = 0; k < 4; ++k) {
        r.SidePointsX[k] = xs[k];
        r.SidePointsY[k] = ys[k];
        // Offsets from the centre: in the example above P1 gets (-2 ; -1) and P2 gets (2 ; 1).
        r.RelX[k] = xs[k] - r.MainPointX;
        r.RelY[k] = ys[k] - r.MainPointY;
    }
    AppendObjectName();
    r.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
