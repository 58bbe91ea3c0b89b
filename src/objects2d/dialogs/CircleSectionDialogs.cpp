// The circle section and circular arc dialogs: their inputs, the three checks
// and the arc's end points.
#include "objects2d/dialogs/CircleSectionDialogs.h"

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

constexpr int kMsgUndefined = 168, kMsgSelfRotation = 182, kMsgSectionAngle = 183;

struct SectionDialogText {
    const char* FormName;
    const char* Caption;
    const char* Code;
    const char* Prefix;
    const char* CountCaption;
    const char* CentreCaption;
    const char* AngleCaption;
    const char* Undefined;   // argument of the message for values that define no figure
    const char* Named;       // argument of the message for a too large angle
};

const SectionDialogText& TextOf(CircleSectionDialogKind kind) {
    static const SectionDialogText kTexts[] = {
        {"Form150", "Circle section", "KRA", "CS-", "Quantity of circle sections:", "Circle centre M:",
         "Section angle ", "no circle section", "circle section"},
        {"Form165", "Circular arc", "KRB", "CA-", "Quantity of circular arcs", "Circular centre M:", "Arc angle ",
         "no circular arc", "circular arc"},
    };
    return kTexts[static_cast<int>(kind)];
}

ObjectDialogOptions SectionOptions(CircleSectionDialogKind kind) {
    ObjectDialogOptions o;
    o.PenStyleBox = true;
    o.BrushControls = kind == CircleSectionDialogKind::Section;
    o.CentreLines = true;
    o.TotalLabelName = "Label9";
    o.CountLabelName = "Label10";
    return o;
}

}  // namespace

TCircleSectionDialog::TCircleSectionDialog(QWidget* parent, CircleSectionDialogKind kind)
    : TObjectDialogOf<TKreisAusschnitt>(parent, TextOf(kind), SectionOptions(kind)),
      kind_(kind) {
    const SectionDialogText& text = TextOf(kind);
    if (kind == CircleSectionDialogKind::Section) BindKind(ObjectsKRA, LastIndexKRA, kKindKRA);
    else BindKind(ObjectsKRB, LastIndexKRB, kKindKRB);
    const QString colon = QStringLiteral(":");
    AddText("Label3", {12, 26, 140, 16}, QString::fromLatin1(text.CentreCaption));
    Ed_A = AddEdit("Ed_A", {156, 22, 84, 22}, QStringLiteral("#99999,999;1; "));
    AddText("Label4", {244, 26, 8, 16}, QStringLiteral(";"));
    Ed_B = AddEdit("Ed_B", {256, 22, 84, 22}, QStringLiteral("#99999,999;1; "));
    AddText("Label1", {12, 56, 140, 16}, QString::fromLatin1(text.AngleCaption) + SymbolToUnicode(QStringLiteral("g")) + colon);
    Ed_C = AddEdit("Ed_C", {156, 52, 84, 22}, QStringLiteral("999,999;1; "));
    AddText("Label2", {12, 86, 140, 16}, QStringLiteral("Circle radius r:"));
    Ed_D = AddEdit("Ed_D", {156, 82, 84, 22}, QStringLiteral("99999,999;1; "));
    AddText("Label5", {12, 116, 140, 16},
            QStringLiteral("Self-rotation angle ") + SymbolToUnicode(QStringLiteral("a")) + colon);
    Ed_Dreh = AddEdit("Ed_Dreh", {156, 112, 84, 22}, QStringLiteral("#999,999;1; "));
    FinishLayout(350, 146);
}

void TCircleSectionDialog::InitialiseRecord() {
    InitialiseRoundFigureStyle(Record(), kind_ == CircleSectionDialogKind::Section ? 0 : 2);
}

void TCircleSectionDialog::ShowRecord() {
    const TKreisAusschnitt& k = Record();
    ShowNumber(Ed_A, k.CentreX);
    ShowNumber(Ed_B, k.CentreY);
    ShowNumber(Ed_C, k.SectionAngle);
    ShowNumber(Ed_D, k.Radius);
    ShowNumber(Ed_Dreh, k.RotationAngle);
    Chb_Mittellinien->SetChecked(k.CentreLines == 1);
}

bool TCircleSectionDialog::StoreInput() {
    const SectionDialogText& text = TextOf(kind_);
    const double alpha = EditNumber(Ed_Dreh);
    if (alpha > 360) {
        ShowCatalogueMessage(kMsgSelfRotation, {}, MsgDlgType::Warning);
        return false;
    }
    const double r = EditNumber(Ed_D), gamma = EditNumber(Ed_C);
    // The masks admit no sign; a value below 0 set by other means is refused as 0 is.
    if (!(r > 0) || !(gamma > 0)) {
        Refuse(kMsgUndefined, QString::fromLatin1(text.Undefined));
        return false;
    }
    if (gamma > 180) {
        ShowCatalogueMessage(kMsgSectionAngle, {QString::fromLatin1(text.Named)}, MsgDlgType::Warning);
        return false;
    }
    const double x = EditNumber(Ed_A), y = EditNumber(Ed_B);
    TKreisAusschnitt& k = Record();
    k.CentreLines = Chb_Mittellinien->Checked() ? 1 : 0;
    k.SectionAngle = gamma;
    PlaceArc(k, x, y, r, gamma, alpha);
    AppendObjectName();
    if (Chb_Fuell) k.Filled = Chb_Fuell->Checked() ? 1 : 0;   // the arc keeps its byte
    ObjectDataChanged = DefiningTextsChanged();
    // Pickers: the centre, the top of the upright circle and the height of the second end point.
    PlaceCentrePickers(k, x, y, r, k.T2Y);
    ObjectsModified = 1;
    return true;
}

}  // namespace kv
