// The arrow, double arrow and line segment dialogs: two points, the line
// style and colour, and for the arrows the fill of their heads.
#include "objects2d/dialogs/ArrowDialogs.h"

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
constexpr int kMsgNoSegment = 170;      // "With these input values no %s is defined !"
constexpr int kMsgTwoValues = 171;      // "For the representation of a %s 2 values different ..."
constexpr TColor kNewHeadColour = 0xFF0000;   // blue

struct ArrowDialogText {
    const char* FormName;
    const char* Caption;
    const char* GroupCaption;
    const char* Code;
    const char* Prefix;
    const char* CountCaption;
    const char* PointA;
    const char* PointB;
    const char* Word;      // the object in the refusal message
    int Refusal;           // the refusal's catalogue message
};

const ArrowDialogText& TextOf(ArrowDialogKind kind) {
    static const ArrowDialogText kTexts[] = {
        {"Form154", "Arrow", "Arrow", "PFE", "AR-", "Quantity of arrows:", "P1", "P2", "arrow", kMsgTwoValues},
        {"Form163", "Double arrow", "Double arrow", "PFD", "DA-", "Quantity of double arrows", "P1", "P2",
         "double arrow", kMsgTwoValues},
        {"Form161", "Line segment", "Line segment AB", "STR", "S-", "Quantity of line segments:", "A", "B",
         "line segment", kMsgNoSegment},
    };
    return kTexts[static_cast<int>(kind)];
}

ObjectDialogOptions ArrowOptions(ArrowDialogKind kind) {
    ObjectDialogOptions o;
    o.PenStyleBox = true;
    o.BrushControls = kind != ArrowDialogKind::Segment;
    return o;
}

}  // namespace

TArrowDialog::TArrowDialog(QWidget* parent, ArrowDialogKind kind)
    : TObjectDialogOf<TPfeil>(parent, TextOf(kind), ArrowOptions(kind)),
      kind_(kind) {
    const ArrowDialogText& text = TextOf(kind);
    switch (kind) {
    case ArrowDialogKind::Arrow: BindKind(ObjectsPFE, LastIndexPFE, kKindPFE); break;
    case ArrowDialogKind::DoubleArrow: BindKind(ObjectsPFD, LastIndexPFD, kKindPFD); break;
    case ArrowDialogKind::Segment: BindKind(ObjectsSTR, LastIndexSTR, kKindSTR); break;
    }
    // The record holds no fill pattern: the heads are filled solid or not at all.
    delete CbBoxBer;
    CbBoxBer = nullptr;
    GroupBox1->SetCaption(QString::fromLatin1(text.GroupCaption));
    AddText("Label2", {12, 26, 22, 16}, QString::fromLatin1(text.PointA));
    Ed_A = AddEdit("Ed_A", {36, 22, 84, 22}, kCoordinateMask);
    AddText("Label3", {124, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {136, 22, 84, 22}, kCoordinateMask);
    AddText("Label4", {12, 56, 22, 16}, QString::fromLatin1(text.PointB));
    Ed_C = AddEdit("Ed_C", {36, 52, 84, 22}, kCoordinateMask);
    AddText("Label8", {124, 56, 8, 16}, QStringLiteral(";"));
    Ed_D = AddEdit("Ed_D", {136, 52, 84, 22}, kCoordinateMask);
    FinishLayout(240, 86);
}

void TArrowDialog::InitialiseRecord() {
    TPfeil& r = Record();
    r.Color = 0;
    r.PenStyle = 0;
    r.PenWidth = 1;
    r.FillColor = kind_ == ArrowDialogKind::Segment ? 0 : kNewHeadColour;
    r.Hidden = 0;
    r.HeadFilled = 0;
}

bool TArrowDialog::RecordFilled() {
    if (!EditMode()) return true;
    return Record().HeadFilled != 0;
}

void TArrowDialog::ShowRecord() {
    const TPfeil& r = Record();
    ShowNumber(Ed_A, r.X1);
    ShowNumber(Ed_B, r.Y1);
    ShowNumber(Ed_C, r.X2);
    ShowNumber(Ed_D, r.Y2);
}

bool TArrowDialog::StoreInput() {
    const double x1 = EditNumber(Ed_A), y1 = EditNumber(Ed_B), x2 = EditNumber(Ed_C), y2 = EditNumber(Ed_D);
    // Two points that differ in one coordinate only are enough.
    if (x1 == x2 && y1 == y2) {
        const ArrowDialogText& text = TextOf(kind_);
        Refuse(text.Refusal, QString::fromLatin1(text.Word));
        return false;
    }
    TPfeil& r = Record();
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    AppendObjectName();
    r.HeadFilled = Chb_Fuell && Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    r.PickerX[0] = x1;
    r.PickerY[0] = y1;
    r.PickerX[1] = x2;
    r.PickerY[1] = y2;
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
