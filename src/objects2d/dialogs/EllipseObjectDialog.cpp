// Ellipse dialog: the centre, the half axes, the self-rotation angle, and on
// OK the turned axis ends and the five pickers of the mouse.
#include "objects2d/dialogs/EllipseObjectDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
const QString kHalfAxisMask = QStringLiteral("99999,999;1; ");   // no place for a sign
const QString kAngleMask = QStringLiteral("#999,999;1; ");
constexpr int kMsgAngleRange = 182, kMsgUndefined = 170;
}  // namespace

EllipseObjectDialog::EllipseObjectDialog(QWidget* parent)
    : TObjectDialogOf<TEllipse>(parent, "Form147", QStringLiteral("Ellipse"), QStringLiteral("ELL"),
                                QStringLiteral("E-"), QStringLiteral("Quantity of ellipses:"),
                                {.PenStyleBox = true,
                                 .BrushControls = true,
                                 .CentreLines = true,
                                 .TotalLabelName = "Label8",
                                 .CountLabelName = "Label9"}) {
    BindKind(ObjectsELL, LastIndexELL, kKindELL);
    AddText("Label10", {12, 26, 110, 16}, QStringLiteral("Centre point M:"));
    Ed_A = AddEdit("Ed_A", {126, 22, 84, 22}, kCoordinateMask);
    AddText("Label4", {214, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {226, 22, 84, 22}, kCoordinateMask);
    AddText("Label1", {12, 56, 110, 16}, QStringLiteral("Half axis a:"));
    Ed_C = AddEdit("Ed_C", {126, 52, 84, 22}, kHalfAxisMask);
    AddText("Label2", {12, 86, 110, 16}, QStringLiteral("Half axis b:"));
    Ed_D = AddEdit("Ed_D", {126, 82, 84, 22}, kHalfAxisMask);
    AddText("Label5", {12, 116, 96, 16}, QStringLiteral("Self-rotation angle"));
    AddText("Label3", {108, 116, 10, 16}, SymbolToUnicode(QStringLiteral("a")));
    AddText("Label6", {118, 116, 6, 16}, QStringLiteral(":"));
    Ed_Dreh = AddEdit("Ed_Dreh", {126, 112, 84, 22}, kAngleMask);
    FinishLayout(330, 146);
}

void EllipseObjectDialog::InitialiseRecord() {
    TEllipse& e = Record();
    e.Color = 0;
    e.PenStyle = 0;
    e.PenWidth = 1;
    e.Filled = 0;
    e.FillColor = 0xFF0000;   // blue
    e.FillStyle = 0;
    e.Hidden = 0;
    e.CentreLines = 0;
}

void EllipseObjectDialog::ShowRecord() {
    const TEllipse& e = Record();
    Chb_Mittellinien->SetChecked(e.CentreLines == 1);
    ShowNumber(Ed_A, e.CentreX);
    ShowNumber(Ed_B, e.CentreY);
    ShowNumber(Ed_C, e.HalfAxisA);
    ShowNumber(Ed_D, e.HalfAxisB);
    ShowNumber(Ed_Dreh, e.RotationAngle);
}

bool EllipseObjectDialog::StoreInput() {
    const double alpha = EditNumber(Ed_Dreh);
    if (alpha > 360) {
        ShowCatalogueMessage(kMsgAngleRange, {}, MsgDlgType::Information);
        return false;
    }
    const double a = EditNumber(Ed_C), b = EditNumber(Ed_D);
    if (a == 0 || b == 0) {
        Refuse(kMsgUndefined, QStringLiteral("ellipse"));
        return false;
    }
    const double x = EditNumber(Ed_A), y = EditNumber(Ed_B);
    TEllipse& e = Record();
    e.CentreLines = Chb_Mittellinien->Checked() ? 1 : 0;
    e.CentreX = x;
    e.CentreY = y;
    e.HalfAxisA = a;
    e.HalfAxisB = b;
    e.RotationAngle = alpha;
    e.RotationPointX = x;   // the centre of a later rotation starts at the ellipse's centre
    e.RotationPointY = y;
    // The axis ends P1 (-a), P2 (+a), P3 (+b), P4 (-b), turned about the centre.
    const WorldPoint m{x, y};
    const WorldPoint ends[4] = {{x - a, y}, {x + a, y}, {x, y + b}, {x, y - b}};
    WorldPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = TurnPointAbout(ends[i], m, alpha);
    // The record is packed: its fields are assigned directly, not through double pointers.
    e.Vertex1X = static_cast<double>(p[0].x);
    e.Vertex1Y = static_cast<double>(p[0].y);
    e.Vertex2X = static_cast<double>(p[1].x);
    e.Vertex2Y = static_cast<double>(p[1].y);
    e.Vertex3X = static_cast<double>(p[2].x);
    e.Vertex3Y = static_cast<double>(p[2].y);
    e.Vertex4X = static_cast<double>(p[3].x);
    e.Vertex4Y = static_cast<double>(p[3].y);
    AppendObjectName();
    e.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    // Pickers: the centre, then P2, P3, P1 and P4.
    e.MainPointX = e.CentreX;
    e.MainPointY = e.CentreY;
    const int order[4] = {1, 2, 0, 3};
    for (int i = 0; i < 4; ++i) {
        e.SidePointsX[i] = static_cast<double>(p[order[i]].x);
        e.SidePointsY[i] = static_cast<double>(p[order[i]].y);
    }
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
