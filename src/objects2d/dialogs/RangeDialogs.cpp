// The horizontal and vertical range dialogs: two bounds, the pen of the
// border lines and the colour and pattern of the band.
#include "objects2d/dialogs/RangeDialogs.h"

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
// "For the representation of a %s range 2 values different from each other are necessary !"
constexpr int kMsgTwoBounds = 172;
constexpr TColor kNewBandColour = 0xFF0000;   // blue

bool IsHorizontal(RangeDialogKind kind) { return kind == RangeDialogKind::Horizontal; }

ObjectDialogOptions RangeOptions() {
    ObjectDialogOptions o;
    o.PenStyleBox = true;
    o.BrushControls = true;
    return o;
}

}  // namespace

TRangeDialog::TRangeDialog(QWidget* parent, RangeDialogKind kind)
    : TObjectDialogOf<TBereich>(parent, IsHorizontal(kind) ? "Form140" : "Form160",
                                IsHorizontal(kind) ? QStringLiteral("Horizontal range") : QStringLiteral("Vertical range"),
                                IsHorizontal(kind) ? QStringLiteral("BHO") : QStringLiteral("BVE"),
                                IsHorizontal(kind) ? QStringLiteral("HR-") : QStringLiteral("VR-"),
                                IsHorizontal(kind) ? QStringLiteral("Quantity of horizontal ranges:")
                                                   : QStringLiteral("Quantity of vertical ranges:"),
                                RangeOptions()),
      kind_(kind) {
    if (IsHorizontal(kind)) {
        BindKind(ObjectsBHO, LastIndexBHO, kKindBHO);
    } else {
        BindKind(ObjectsBVE, LastIndexBVE, kKindBVE);
        GroupBox1->setObjectName(QStringLiteral("GroupBox4"));
    }
    const QString letter = IsHorizontal(kind) ? QStringLiteral("y") : QStringLiteral("x");
    AddText("Label1", {12, 26, 30, 16}, letter + QStringLiteral("1 ="));
    Ed_A = AddEdit("Ed_A", {46, 22, 84, 22}, kCoordinateMask);
    AddText("Label2", {12, 56, 30, 16}, letter + QStringLiteral("2 ="));
    Ed_B = AddEdit("Ed_B", {46, 52, 84, 22}, kCoordinateMask);
    FinishLayout(150, 86);
}

void TRangeDialog::FormCreate() {
    TObjectDialogOf<TBereich>::FormCreate();
    // The vertical range's main group box has a name of its own and is moved
    // below the menu bar like the frame's groups.
    if (!IsHorizontal(kind_)) GroupBox1->SetTop(GroupBox1->Top() + 20);
}

void TRangeDialog::InitialiseRecord() {
    TBereich& r = Record();
    r.Color = 0;
    r.PenStyle = 0;
    r.PenWidth = 1;
    r.FillColor = kNewBandColour;
    r.FillStyle = 0;
    r.Hidden = 0;
    r.Filled = 0;
    r.IsOriginObject = 1;
}

void TRangeDialog::ShowRecord() {
    const TBereich& r = Record();
    ShowNumber(Ed_A, IsHorizontal(kind_) ? r.Y1 : r.X1);
    ShowNumber(Ed_B, IsHorizontal(kind_) ? r.Y2 : r.X2);
}

bool TRangeDialog::StoreInput() {
    const double first = EditNumber(Ed_A), second = EditNumber(Ed_B);
    if (first == second) {
        Refuse(kMsgTwoBounds, IsHorizontal(kind_) ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
        return false;
    }
    // The bounds are kept in the order typed.
    TBereich& r = Record();
    r.X1 = IsHorizontal(kind_) ? 0 : first;
    r.X2 = IsHorizontal(kind_) ? 0 : second;
    r.Y1 = IsHorizontal(kind_) ? first : 0;
    r.Y2 = IsHorizontal(kind_) ? second : 0;
    AppendObjectName();
    r.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    r.PickerX[0] = r.X1;
    r.PickerY[0] = r.Y1;
    r.PickerX[1] = r.X2;
    r.PickerY[1] = r.Y2;
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
