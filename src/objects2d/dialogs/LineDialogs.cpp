// The straight line dialogs: their inputs, the two-point check and the slope form.
#include "objects2d/dialogs/LineDialogs.h"

#include "objects2d/dialogs/ObjectDialogMath.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// One class serves five kinds of straight line: the kind given at construction picks the text row,
// the store arrays and the edits, and later steers the overrides. Create mode starts from
// InitialiseRecord, edit mode from ShowRecord, and OK runs StoreInput. StoreInput reads the edits
// before it writes the TGerade record, so a text that is no number leaves the defining values
// untouched. The two-point kinds and the slope form end in StoreEnds, while the horizontal and
// vertical kinds keep a single number in X1.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
constexpr int kMsgNoStraightLine = 174, kMsgNoLine = 170;

struct LineDialogText {
    const char* FormName;
    const char* Caption;
    const char* GroupCaption;
    const char* Code;
    const char* Prefix;
    const char* CountCaption;
    int Kind;   // number in the object store
};

// Rows are picked by the enum's numeric value, so they must stay in the order of LineDialogKind:
// SlopeForm is 4 and gives the fifth row, Form139. A new kind needs its row at the matching
// position.
const LineDialogText& TextOf(LineDialogKind kind) {
    static const LineDialogText kTexts[] = {
        {"Form135", "Straight line in 2-P-Form", "Straight line in 2-P-Form", "GPE", "LP-",
         "Quantity of lines in 2P-Form:", kKindGPE},
        {"Form136", "Horizontal straight line", "Horizontal straight line", "GHE", "HL-",
         "Quantity of hor. straight lines:", kKindGHE},
        {"Form137", "Vertical straight line", "Vertical straight line", "GVE", "VL-",
         "Quantity of vert. straight lines:", kKindGVE},
        {"Form138", "Line through points", "Line through points", "GSE", "L-", "Quantity of lines through points:",
         kKindGSE},
        {"Form139", "Straight line in slope form", "Straight line in slope form y =m*x + b", "GTE", "SS-",
         "Quantity of str. lines in slope form:", kKindGTE},
    };
    return kTexts[static_cast<int>(kind)];
}

ObjectDialogOptions LineOptions(LineDialogKind kind) {
    ObjectDialogOptions o;
    o.PenStyleBox = true;
    if (kind == LineDialogKind::TwoPoint) o.NameCaption = "Name :";
    return o;
}

}  // namespace

TLineDialog::TLineDialog(QWidget* parent, LineDialogKind kind)
    : TObjectDialogOf<TGerade>(parent, TextOf(kind), LineOptions(kind)),
      kind_(kind) {
    const LineDialogText& text = TextOf(kind);
    GroupBox1->SetCaption(QString::fromLatin1(text.GroupCaption));
    // BindKind has to run before the form is set up, since KindLastIndex dereferences a pointer
    // that is null until then. The order of the AddEdit calls fixes the tab order, the path of
    // Enter and the index of each edit's mask and old text.
    switch (kind) {
    case LineDialogKind::Horizontal:
    case LineDialogKind::Vertical:
        BindKind(kind == LineDialogKind::Horizontal ? ObjectsGHE : ObjectsGVE,
                 kind == LineDialogKind::Horizontal ? LastIndexGHE : LastIndexGVE, text.Kind);
        AddText("Label1", {12, 26, 30, 16}, kind == LineDialogKind::Horizontal ? QStringLiteral("Y =")
                                                                               : QStringLiteral("X ="));
        Ed_A = AddEdit("Ed_A", {46, 22, 84, 22}, kCoordinateMask);
        FinishLayout(200, 58);
        break;
    case LineDialogKind::SlopeForm:
        BindKind(ObjectsGTE, LastIndexGTE, text.Kind);
        AddText("Label1", {12, 26, 30, 16}, QStringLiteral("Y = "));
        Ed_A = AddEdit("Ed_A", {44, 22, 84, 22}, kCoordinateMask);
        AddText("Label2", {134, 26, 40, 16}, QStringLiteral("*  X +"));
        Ed_B = AddEdit("Ed_B", {176, 22, 84, 22}, kCoordinateMask);
        FinishLayout(280, 58);
        break;
    case LineDialogKind::TwoPoint:
    case LineDialogKind::ThroughPoints:
        if (kind == LineDialogKind::TwoPoint) BindKind(ObjectsGPE, LastIndexGPE, text.Kind);
        else BindKind(ObjectsGSE, LastIndexGSE, text.Kind);
        AddText("Label1", {12, 26, 20, 16}, QStringLiteral("P1"));
        Ed_A = AddEdit("Ed_A", {36, 22, 84, 22}, kCoordinateMask);
        AddText("Label2", {124, 26, 8, 16}, QStringLiteral(";"));
        Ed_B = AddEdit("Ed_B", {136, 22, 84, 22}, kCoordinateMask);
        AddText("Label3", {12, 56, 20, 16}, QStringLiteral("P2"));
        Ed_C = AddEdit("Ed_C", {36, 52, 84, 22}, kCoordinateMask);
        AddText("Label4", {124, 56, 8, 16}, QStringLiteral(";"));
        Ed_D = AddEdit("Ed_D", {136, 52, 84, 22}, kCoordinateMask);
        FinishLayout(240, 86);
        break;
    }
}

// These are the three kinds for which StoreInput sets ObjectDataChanged; without kept texts
// DefiningTextsChanged would have nothing to compare and would return 0.
bool TLineDialog::KeepsOldTexts() const {
    return kind_ == LineDialogKind::Horizontal || kind_ == LineDialogKind::Vertical ||
           kind_ == LineDialogKind::ThroughPoints;
}

// The two excluded kinds have a single edit, so Enter would only lead back to it.
bool TLineDialog::EnterMovesFocus() const {
    return kind_ != LineDialogKind::Horizontal && kind_ != LineDialogKind::Vertical;
}

void TLineDialog::InitialiseRecord() {
    TGerade& g = Record();
    g.Color = 0;
    g.PenStyle = 0;
    g.PenWidth = 1;
    g.Hidden = 0;
}

void TLineDialog::ShowRecord() {
    const TGerade& g = Record();
    switch (kind_) {
    case LineDialogKind::TwoPoint:
    case LineDialogKind::ThroughPoints:
        ShowNumber(Ed_A, g.X1);
        ShowNumber(Ed_B, g.Y1);
        ShowNumber(Ed_C, g.X2);
        ShowNumber(Ed_D, g.Y2);
        break;
    case LineDialogKind::Horizontal:
    case LineDialogKind::Vertical:
        // X1 holds the single number for both kinds, so for a horizontal line it is the Y value.
        ShowNumber(Ed_A, g.X1);
        break;
    case LineDialogKind::SlopeForm:
        // Shows the stored m and b, since the end points in the record are derived from them.
        ShowNumber(Ed_A, g.Slope);
        ShowNumber(Ed_B, g.Intercept);
        break;
    }
}

bool TLineDialog::StoreTwoPoints(int message, const QString& argument) {
    const double x1 = EditNumber(Ed_A), y1 = EditNumber(Ed_B), x2 = EditNumber(Ed_C), y2 = EditNumber(Ed_D);
    // A refused pair writes nothing to the record and adds no name, so the user can correct the
    // numbers and press OK again.
    if (!LineThroughPointsDefined(x1, y1, x2, y2)) {
        Refuse(message, argument);
        return false;
    }
    StoreEnds(x1, y1, x2, y2);
    return true;
}

void TLineDialog::StoreEnds(double x1, double y1, double x2, double y2) {
    TGerade& g = Record();
    g.X1 = x1;
    g.X2 = x2;
    g.Y1 = y1;
    g.Y2 = y2;
    // Adds a name in create mode only, so saving an edited line does not list it twice.
    AppendObjectName();
    g.PickerX[0] = g.X1;
    g.PickerY[0] = g.Y1;
    g.PickerX[1] = g.X2;
    g.PickerY[1] = g.Y2;
    ObjectsModified = 1;
}

bool TLineDialog::StoreInput() {
    switch (kind_) {
    case LineDialogKind::TwoPoint:
        return StoreTwoPoints(kMsgNoStraightLine, QStringLiteral("straight line"));
    case LineDialogKind::ThroughPoints:
        if (!StoreTwoPoints(kMsgNoLine, QStringLiteral("line"))) return false;
        // Set only once the points are accepted, so a refused input leaves the flag as it was.
        ObjectDataChanged = DefiningTextsChanged();
        return true;
    case LineDialogKind::Horizontal:
    case LineDialogKind::Vertical: {
        const double value = EditNumber(Ed_A);
        TGerade& g = Record();
        g.X1 = value;
        AppendObjectName();
        ObjectDataChanged = DefiningTextsChanged();
        g.PickerX[0] = g.X1;
        g.PickerY[0] = g.Y1;
        ObjectsModified = 1;
        return true;
    }
    case LineDialogKind::SlopeForm: {
        const double m = EditNumber(Ed_A), b = EditNumber(Ed_B);
        const SlopeLinePoints points = PointsOfSlopeForm(m, b);
        TGerade& g = Record();
        // The typed m and b are kept beside the computed points so that ShowRecord can show them
        // when the line is edited.
        g.Slope = m;
        g.Intercept = b;
        StoreEnds(points.X1, points.Y1, points.X2, points.Y2);
        return true;
    }
    }
    return false;
}

}  // namespace kv
