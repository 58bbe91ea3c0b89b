// The circle dialogs: their inputs, checks and the circle each defines.
#include "objects2d/dialogs/CircleDialogs.h"

#include <QFont>
#include <cmath>

#include "objects2d/dialogs/ObjectDialogMath.h"
#include "objects2d/dialogs/RoundFigureStyle.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// In these masks '#' takes a digit or a sign and '9' an optional digit, so coordinates may be
// negative while the unsigned mask leaves no place for a minus.
const QString kCoordinateMask = QStringLiteral("#99999,999;1; ");
const QString kUnsignedMask = QStringLiteral("99999,999;1; ");
constexpr int kMsgUndefined = 121;

struct CircleDialogText {
    const char* FormName;
    const char* Caption;
    const char* Code;
    const char* Prefix;
    const char* CountCaption;
    const char* TotalLabelName;
    const char* CountLabelName;
};

// The kind's numeric value is the row number, so the rows must keep the order of the enumerators;
// a new kind needs its row at the matching place. The table is static, so the returned reference
// stays valid.
const CircleDialogText& TextOf(CircleDialogKind kind) {
    static const CircleDialogText kTexts[] = {
        {"Form152", "Circle with centre and radius", "KRE", "CM-", "Quantity of circles with center:", "Label8",
         "Label9"},
        {"Form146", "Circle in vector form", "KRV", "CV-", "Quantity of circles in vector form:", "Label1", "Label6"},
        {"Form151", "Circle in 3-P-Form", "KDP", "CP-", "Quantity of circles in 3-P-Form:", "Label8", "Label9"},
        {"Form153", "Circle in coordinate form", "KKO", "CC-", "Quantity of circles in coordinate form:", "Label8",
         "Label9"},
    };
    return kTexts[static_cast<int>(kind)];
}

// Takes the kind as an argument because it runs for the base class constructor, before kind_ has
// been set.
ObjectDialogOptions CircleOptions(CircleDialogKind kind) {
    ObjectDialogOptions o;
    o.PenStyleBox = true;
    o.BrushControls = true;
    o.CentreLines = true;
    o.TotalLabelName = TextOf(kind).TotalLabelName;
    o.CountLabelName = TextOf(kind).CountLabelName;
    return o;
}

}  // namespace

TCircleDialog::TCircleDialog(QWidget* parent, CircleDialogKind kind)
    : TObjectDialogOf<TKreis>(parent, TextOf(kind), CircleOptions(kind)),
      kind_(kind) {
    // Each case binds the dialog to the object list, last index and kind code of its circle form,
    // and creates just the edits that ShowRecord and StoreInput use for that form.
    switch (kind) {
    case CircleDialogKind::CentreRadius:
        BindKind(ObjectsKRE, LastIndexKRE, kKindKRE);
        AddText("Label2", {12, 26, 96, 16}, QStringLiteral("Centre point M:"));
        Ed_A = AddEdit("Ed_A", {110, 22, 84, 22}, kCoordinateMask);
        AddText("Label3", {198, 26, 8, 16}, QStringLiteral(";"));
        Ed_B = AddEdit("Ed_B", {210, 22, 84, 22}, kCoordinateMask);
        AddText("Label4", {12, 56, 96, 16}, QStringLiteral("Radius r:"));
        Ed_C = AddEdit("Ed_C", {110, 52, 84, 22}, kUnsignedMask);
        FinishLayout(310, 86);
        break;
    case CircleDialogKind::VectorForm: {
        BindKind(ObjectsKRV, LastIndexKRV, kKindKRV);
        // (X - (a ; b))^2 = r^2, the vector written as a column.
        AddText("Label2", {12, 40, 30, 16}, QStringLiteral("X -"));
        Label* open = AddText("Label3", {42, 16, 14, 64}, QStringLiteral("("));
        Ed_A = AddEdit("Ed_A", {58, 22, 84, 22}, kCoordinateMask);
        Ed_B = AddEdit("Ed_B", {58, 52, 84, 22}, kCoordinateMask);
        Label* close = AddText("Label4", {145, 16, 14, 64}, QStringLiteral(")"));
        // The brackets span both edit rows. Automatic sizing is switched off before the large font
        // is set, and the bounds are then given again, so that the label keeps its narrow box.
        for (Label* bracket : {open, close}) {
            QFont f = bracket->font();
            f.setPixelSize(50);
            bracket->SetAutoSize(false);
            bracket->setFont(f);
            bracket->SetBounds(bracket->Left(), 16, 14, 64);
        }
        AddText("Label5", {161, 20, 10, 14}, QStringLiteral("2"));
        AddText("Label10", {172, 40, 12, 16}, QStringLiteral("="));
        Ed_C = AddEdit("Ed_C", {188, 36, 84, 22}, kUnsignedMask);
        AddText("Label11", {278, 40, 40, 16}, QStringLiteral("(r^2)"));
        FinishLayout(330, 88);
        break;
    }
    case CircleDialogKind::ThreePoints: {
        BindKind(ObjectsKDP, LastIndexKDP, kKindKDP);
        const char* names[3][2] = {{"Ed_Ax", "Ed_Ay"}, {"Ed_Bx", "Ed_By"}, {"Ed_Cx", "Ed_Cy"}};
        const char* captions[3] = {"P1", "P2", "P3"};
        const char* captionNames[3][2] = {{"Label2", "Label3"}, {"Label4", "Label5"}, {"Label10", "Label11"}};
        // Addresses of the member pointers, so that the loop can fill them; the three rows come to
        // lie at 22, 52 and 82.
        MaskEdit** edits[3][2] = {{&Ed_Ax, &Ed_Ay}, {&Ed_Bx, &Ed_By}, {&Ed_Cx, &Ed_Cy}};
        for (int row = 0; row < 3; ++row) {
            const int y = 22 + row * 30;
            AddText(captionNames[row][0], {12, y + 4, 20, 16}, QString::fromLatin1(captions[row]));
            *edits[row][0] = AddEdit(names[row][0], {36, y, 84, 22}, kCoordinateMask);
            AddText(captionNames[row][1], {124, y + 4, 8, 16}, QStringLiteral(";"));
            *edits[row][1] = AddEdit(names[row][1], {136, y, 84, 22}, kCoordinateMask);
        }
        FinishLayout(240, 116);
        break;
    }
    case CircleDialogKind::CoordinateForm:
        BindKind(ObjectsKKO, LastIndexKKO, kKindKKO);
        AddText("Label2", {12, 26, 58, 16}, QStringLiteral("x^2+y^2+"));
        Ed_A = AddEdit("Ed_A", {70, 22, 84, 22}, kCoordinateMask);
        AddText("Label3", {158, 26, 28, 16}, QStringLiteral("* x +"));
        Ed_B = AddEdit("Ed_B", {188, 22, 84, 22}, kCoordinateMask);
        AddText("Label4", {276, 26, 28, 16}, QStringLiteral("* y ="));
        // The right side takes a sign, unlike a radius: x^2+y^2-10x = -16 is a proper circle with
        // centre (5 ; 0) and radius 3.
        Ed_C = AddEdit("Ed_C", {306, 22, 84, 22}, kCoordinateMask);
        FinishLayout(400, 58);
        break;
    }
}

void TCircleDialog::InitialiseRecord() {
    InitialiseRoundFigureStyle(Record());
}

// Turns the record back into the values the user typed, the reverse of StoreInput for each kind,
// so a change to one of the two must be matched in the other.
void TCircleDialog::ShowRecord() {
    const TKreis& k = Record();
    Chb_Mittellinien->SetChecked(k.CentreLines == 1);
    switch (kind_) {
    case CircleDialogKind::CentreRadius:
        ShowNumber(Ed_A, k.CentreX);
        ShowNumber(Ed_B, k.CentreY);
        ShowNumber(Ed_C, k.Radius);
        break;
    case CircleDialogKind::VectorForm:
        ShowNumber(Ed_A, k.CentreX);
        ShowNumber(Ed_B, k.CentreY);
        // The field stands for r^2 while the record keeps r: an entry of 9 is stored as 3 and
        // shown as 9 again.
        ShowNumber(Ed_C, k.Radius * k.Radius);
        break;
    case CircleDialogKind::ThreePoints: {
        MaskEdit* xs[3] = {Ed_Ax, Ed_Bx, Ed_Cx};
        MaskEdit* ys[3] = {Ed_Ay, Ed_By, Ed_Cy};
        for (int i = 0; i < 3; ++i) {
            ShowNumber(xs[i], k.PassPointX[i]);
            ShowNumber(ys[i], k.PassPointY[i]);
        }
        break;
    }
    case CircleDialogKind::CoordinateForm:
        // The record keeps the centre, not the typed factors; a centre coordinate of 2 goes back
        // to the factor -4.
        ShowNumber(Ed_A, -2 * k.EquationCentreX);
        ShowNumber(Ed_B, -2 * k.EquationCentreY);
        ShowNumber(Ed_C, k.EquationC);
        break;
    }
}

// The common last step of all four forms. It writes straight into the record, so StoreInput calls
// it only after the input has passed its checks, with a radius above 0 from the centre and radius
// form.
void TCircleDialog::StoreCircle(double centreX, double centreY, double radius) {
    TKreis& k = Record();
    k.CentreLines = Chb_Mittellinien->Checked() ? 1 : 0;
    k.CentreX = centreX;
    k.CentreY = centreY;
    k.Radius = radius;
    // The tangent points start at the top and bottom of the circle: centre (1 ; 2) and radius 3
    // give (1 ; 5) and (1 ; -1).
    k.TangentPoint1X = centreX;   // top point
    k.TangentPoint1Y = centreY + radius;
    k.TangentPoint2X = centreX;   // bottom point
    k.TangentPoint2Y = centreY - radius;
    AppendObjectName();
    k.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    ObjectsModified = 1;
    // Pickers: the centre, then right, top, left and bottom.
    k.MainPointX = centreX;
    k.MainPointY = centreY;
    // Both arrays must keep the same order, as a picker is the pair at one index. For centre (1 ;
    // 2) and radius 3 the pairs are (4 ; 2), (1 ; 5), (-2 ; 2) and (1 ; -1).
    const double xs[4] = {centreX + radius, centreX, centreX - radius, centreX};
    const double ys[4] = {centreY, centreY + radius, centreY, centreY - radius};
    for (int i = 0; i < 4; ++i) {
        k.SidePointsX[i] = xs[i];
        k.SidePointsY[i] = ys[i];
    }
}

// Returns false after a refusal, with the record still unchanged, and true once the circle is
// stored. Each case reads and checks all its fields before it writes anything.
bool TCircleDialog::StoreInput() {
    const QString noCircle = QStringLiteral("no circle");
    switch (kind_) {
    case CircleDialogKind::CentreRadius:
    case CircleDialogKind::VectorForm: {
        const double x = EditNumber(Ed_A), y = EditNumber(Ed_B), value = EditNumber(Ed_C);
        // The masks admit no sign; a value below 0 set by other means is refused as 0 is.
        if (!(value > 0)) {
            Refuse(kMsgUndefined, noCircle);
            return false;
        }
        // The vector form asks for r^2, so its root is stored; the test above has made sure that
        // the value is positive.
        StoreCircle(x, y, kind_ == CircleDialogKind::VectorForm ? std::sqrt(value) : value);
        return true;
    }
    case CircleDialogKind::ThreePoints: {
        double px[3] = {0, 0, 0}, py[3] = {0, 0, 0};
        std::optional<CircleValues> circle;
        // Reading and construction share one try block, so a conversion error in any of the six
        // fields ends in the same refusal as three points without a common circle, such as points
        // on one line.
        try {
            const MaskEdit* xs[3] = {Ed_Ax, Ed_Bx, Ed_Cx};
            const MaskEdit* ys[3] = {Ed_Ay, Ed_By, Ed_Cy};
            for (int i = 0; i < 3; ++i) {
                px[i] = EditNumber(xs[i]);
                py[i] = EditNumber(ys[i]);
            }
            circle = CircleThroughThreePoints(px[0], py[0], px[1], py[1], px[2], py[2]);
        } catch (const ConvertError&) {
            circle.reset();   // a point that is no number defines no circle either
        }
        if (!circle) {
            Refuse(kMsgUndefined, noCircle);
            return false;
        }
        TKreis& k = Record();
        // The points are kept as typed beside the calculated circle, because ShowRecord fills the
        // fields from them when the object is edited.
        for (int i = 0; i < 3; ++i) {
            k.PassPointX[i] = px[i];
            k.PassPointY[i] = py[i];
        }
        StoreCircle(circle->CentreX, circle->CentreY, circle->Radius);
        // Copies for the mouse dragging.
        for (int i = 0; i < 3; ++i) {
            k.DragRefPointX[i] = k.PassPointX[i];
            k.DragRefPointY[i] = k.PassPointY[i];
        }
        // Radius and centre have their new values only since StoreCircle; copied before it, they
        // would be those of the previous circle.
        k.DragRefRadius = k.Radius;
        k.DragRefCentreX = k.CentreX;
        k.DragRefCentreY = k.CentreY;
        return true;
    }
    case CircleDialogKind::CoordinateForm: {
        const double a = EditNumber(Ed_A), b = EditNumber(Ed_B), c = EditNumber(Ed_C);
        // Completing the square gives the centre (-a/2 ; -b/2) and the squared radius c + a^2/4 +
        // b^2/4, which must be above 0 for a circle. With a = -4, b = 2 and c = 4 the centre is (2
        // ; -1) and the radius 3.
        const std::optional<EquationCircle> circle = CircleOfEquation(a, b, c);
        if (!circle) {
            Refuse(kMsgUndefined, noCircle);
            return false;
        }
        TKreis& k = Record();
        // The equation's own values are stored beside the general centre and radius, since
        // ShowRecord rebuilds the three fields from them.
        k.EquationCentreX = circle->CentreX;
        k.EquationCentreY = circle->CentreY;
        k.EquationC = c;
        k.EquationRadiusSquare = circle->RadiusSquare;
        StoreCircle(circle->CentreX, circle->CentreY, circle->Radius);
        return true;
    }
    }
    // Reached only if kind_ matches none of the cases, as each of them returns by itself.
    return false;
}

}  // namespace kv
