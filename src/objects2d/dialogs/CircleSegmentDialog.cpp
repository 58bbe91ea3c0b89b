// The circle segment dialog: its inputs, the choice between height and angle,
// the six checks, the chord's end points and the stored segment height.
#include "objects2d/dialogs/CircleSegmentDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/dialogs/CirclePartMath.h"
#include "objects2d/dialogs/RoundFigureStyle.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/MessageBox.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr int kMsgHeight = 108, kMsgUndefined = 168, kMsgSegmentAngle = 173, kMsgSelfRotation = 182;

ObjectDialogOptions SegmentOptions() {
    ObjectDialogOptions o;
    o.PenStyleBox = true;
    o.BrushControls = true;
    o.CentreLines = true;
    o.TotalLabelName = "Label9";
    o.CountLabelName = "Label10";
    return o;
}

void Notice(int index) { ShowCatalogueMessage(index, {}, MsgDlgType::Warning); }

}  // namespace

CircleSegmentObjectDialog::CircleSegmentObjectDialog(QWidget* parent)
    : TObjectDialogOf<TKreisAbschnitt>(parent, "Form155", QStringLiteral("Circle segment"), QStringLiteral("KRS"),
                                       QStringLiteral("CG-"), QStringLiteral("Quantity of circle segments:"),
                                       SegmentOptions()) {
    BindKind(ObjectsKRS, LastIndexKRS, kKindKRS);
    const QString coordinate = QStringLiteral("#99999,999;1; "), length = QStringLiteral("99999,999;1; ");
    const QString colon = QStringLiteral(":");
    AddText("Label1", {12, 26, 140, 16}, QStringLiteral("Circle centre M:"));
    Ed_A = AddEdit("Ed_A", {156, 22, 84, 22}, coordinate);
    AddText("Label2", {244, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {256, 22, 84, 22}, coordinate);
    AddText("Label4", {12, 56, 140, 16}, QStringLiteral("Circle radius r:"));
    Ed_D = AddEdit("Ed_D", {156, 52, 84, 22}, length);
    Rb_Hoehe = Make<RadioButton>(GroupBox1, "Rb_Hoehe", {12, 84, 140, 18}, QStringLiteral("Height h:"));
    Ed_E = AddEdit("Ed_E", {156, 82, 84, 22}, length);
    Rb_Winkel = Make<RadioButton>(GroupBox1, "Rb_Winkel", {12, 114, 140, 18},
                                  QStringLiteral("Segment angle ") + SymbolToUnicode(QStringLiteral("g")) + colon);
    Ed_C = AddEdit("Ed_C", {156, 112, 84, 22}, QStringLiteral("999,999;1; "));
    AddText("Label5", {12, 146, 140, 16},
            QStringLiteral("Self-rotation angle ") + SymbolToUnicode(QStringLiteral("a")) + colon);
    Ed_Dreh = AddEdit("Ed_Dreh", {156, 142, 84, 22}, QStringLiteral("#999,999;1; "));
    Rb_Winkel->SetChecked(true);
    FinishLayout(350, 176);
    // After the edits and before the options, in the keyboard's order.
    QWidget::setTabOrder(Ed_Dreh, Rb_Hoehe);
    QWidget::setTabOrder(Rb_Hoehe, Rb_Winkel);
    QWidget::setTabOrder(Rb_Winkel, SpeedButton2);
    // A click into the height or the angle also chooses it.
    Ed_E->OnClick = [this](QObject* s) {
        Ed_AClick(s);
        Rb_Hoehe->SetChecked(true);
    };
    Ed_C->OnClick = [this](QObject* s) {
        Ed_AClick(s);
        Rb_Winkel->SetChecked(true);
    };
}

void CircleSegmentObjectDialog::InitialiseRecord() {
    InitialiseRoundFigureStyle(Record());
}

void CircleSegmentObjectDialog::ShowRecord() {
    const TKreisAbschnitt& k = Record();
    ShowNumber(Ed_A, k.CentreX);
    ShowNumber(Ed_B, k.CentreY);
    ShowNumber(Ed_C, k.SegmentAngle);
    ShowNumber(Ed_D, k.Radius);
    ShowNumber(Ed_E, k.SegmentHeight);
    ShowNumber(Ed_Dreh, k.RotationAngle);
    Chb_Mittellinien->SetChecked(k.CentreLines == 1);
}

bool CircleSegmentObjectDialog::StoreInput() {
    const QString noSegment = QStringLiteral("no circle segment");
    const double alpha = EditNumber(Ed_Dreh);
    if (alpha > 360) {
        Notice(kMsgSelfRotation);
        return false;
    }
    // Only the chosen one of height and angle is read.
    const bool byHeight = Rb_Hoehe->Checked();
    const double r = EditNumber(Ed_D);
    const double value = byHeight ? EditNumber(Ed_E) : EditNumber(Ed_C);
    // The masks admit no sign; a value below 0 set by other means is refused as 0 is.
    if (!(r > 0) || !(value > 0)) {
        Refuse(kMsgUndefined, noSegment);
        return false;
    }
    if (byHeight && value > r) {
        Notice(kMsgHeight);
        return false;
    }
    if (!byHeight && value > 180) {
        Notice(kMsgSegmentAngle);
        return false;
    }
    const double gamma = byHeight ? SegmentAngleOfHeight(value, r) : value;
    const double x = EditNumber(Ed_A), y = EditNumber(Ed_B);
    TKreisAbschnitt& k = Record();
    k.CentreLines = Chb_Mittellinien->Checked() ? 1 : 0;
    k.SegmentAngle = gamma;
    k.SegmentHeight = SegmentHeightOfAngle(r, gamma);
    PlaceArc(k, x, y, r, gamma, alpha);
    AppendObjectName();
    k.Filled = Chb_Fuell->Checked() ? 1 : 0;
    ObjectDataChanged = DefiningTextsChanged();
    // Pickers: the centre, the top of the upright circle and the middle of
    // the upright chord, whatever the self-rotation.
    PlaceCentrePickers(k, x, y, r, y + r - k.SegmentHeight);
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
