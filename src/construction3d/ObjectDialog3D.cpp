// The frame the object dialogs of the spatial construction share.
#include <algorithm>
#include <cmath>
#include <QFont>

#include "construction3d/DialogInput3D.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Builds and runs one shared dialog from a DialogLayout: the constructor turns the layout's rows
// into masked number fields, and the dialogs of the single kinds add their own reading, checking
// and writing. FormCreate sets defaults and, when EditMode3D is 1, has LoadRecord fill the fields.
// OK converts and checks all input, creates a record unless one is being edited, has StoreRecord
// fill it, redraws and closes. Fields are found by object name, and colour and pen wait in the
// Chosen members until OK, so cancelling writes nothing to the object store.
constexpr int kHelpContext = 11100;
constexpr int kMsgUndefined = 189, kMsgAngleRange = 190;
constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kRowHeight = 30;

// In these masks # takes a digit or a sign and 9 a digit only, so coordinates and angles may be
// negative while lengths and axes may not. The dialogs' checks therefore test sizes only for 0.
QString MaskText(EditMask3D mask) {
    switch (mask) {
    case EditMask3D::Coordinate: return QStringLiteral("#99999,999;1; ");
    case EditMask3D::Angle: return QStringLiteral("#999,999;1; ");
    case EditMask3D::Length: return QStringLiteral("9999,999;1; ");
    case EditMask3D::Axis: return QStringLiteral("99999,999;1; ");
    }
    return {};
}

}  // namespace

TObjectDialog3D::TObjectDialog3D(QWidget* parent, const DialogLayout& layout) : Form(parent), layout_(layout) {
    setObjectName(QString::fromLatin1(layout.FormName));
    SetCaption(QString::fromLatin1(layout.Caption));
    SetUpTopicWindow(*this, kHelpContext);
    BuildDialogMenu3D(*this, *this);

    QWidget* c = Client();
    const int rows = static_cast<int>(layout.Rows.size());
    // Three rows need 28 + 3 * 30 = 118; one or two would need 58 or 88 and get 110, room enough
    // for the pen list and colour button beside them. Everything below follows from it: with 118,
    // displayTop is 134 and buttonTop 212.
    const int boxHeight = std::max(110, 28 + rows * kRowHeight);
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 372, boxHeight}, QString::fromLatin1(layout.CoordsCaption));
    for (int i = 0; i < rows; ++i) {
        const DialogRowLayout& row = layout.Rows[static_cast<std::size_t>(i)];
        const int y = 24 + i * kRowHeight;
        const QByteArray headingName = "Lbl_Row" + QByteArray::number(i);
        Make<Label>(GroupBox1, headingName.constData(), {8, y + 3, 100, 16}, QString::fromUtf8(row.Heading));
        int x = 108;
        for (const DialogEditLayout& e : row.Edits) {
            const QByteArray captionName = QByteArray("Lbl_") + e.Name;
            Make<Label>(GroupBox1, captionName.constData(), {x, y + 3, 24, 16}, QString::fromUtf8(e.Caption));
            auto* edit = Make<MaskEdit>(GroupBox1, e.Name, {x + 24, y, 62, 22});
            SetEditMasks({edit}, MaskText(e.Mask));
            edit->SetText(QStringLiteral("0"));
            Edits.push_back(edit);
            // The third field starts at 108 + 2 * 88 + 24 = 308 and ends at 370, just inside the
            // 372 wide box, so a row has room for three.
            x += 88;
        }
    }
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {388, 8, 150, boxHeight}, QString::fromLatin1(layout.LineCaption));
    if (layout.PenCombo) {
        Make<Label>(GroupBox2, "Label_Style", {10, 22, 100, 16}, QStringLiteral("Line style:"));
        Combo1 = Make<ComboBox>(GroupBox2, "Combo1", {10, 40, 128, 22});
        Combo1->setFocusPolicy(Qt::ClickFocus);
    }
    SpeedButton2 = Make<SpeedButton>(GroupBox2, "SpeedButton2", {10, layout.PenCombo ? 72 : 30, 90, 25},
                                     QStringLiteral("&Colour"));
    Pan_Col = Make<Panel>(GroupBox2, "Pan_Col", {110, layout.PenCombo ? 77 : 35, 15, 15});
    Pan_Col->SetBevelOuter(BevelCut::None);
    Pan_Col->SetBorderSingle(true);
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colour");

    const int displayTop = 16 + boxHeight;
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, displayTop, 530, 48}, QStringLiteral("Display"));
    Label14 = Make<Label>(GroupBox3, "Label14", {8, 22, 130, 16}, QString::fromLatin1(layout.CountCaption));
    Lbl_Anz = Make<Label>(GroupBox3, "Lbl_Anz", {140, 22, 40, 16});
    Make<Label>(GroupBox3, "Label_Name", {190, 22, 40, 16}, QStringLiteral("Name:"));
    Lbl_Nr = Make<Label>(GroupBox3, "Lbl_Nr", {232, 22, 80, 16});
    Make<Label>(GroupBox3, "Label_Total", {320, 22, 140, 16}, QStringLiteral("Total number of objects:"));
    Lbl_Ges = Make<Label>(GroupBox3, "Lbl_Ges", {462, 22, 50, 16});
    for (Label* l : {Lbl_Anz, Lbl_Nr, Lbl_Ges}) {
        QFont b = l->font();
        b.setBold(true);
        l->setFont(b);
    }

    const int buttonTop = displayTop + 48 + 30;
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {150, buttonTop, 100, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(c, "Btn_Abbruch", {296, buttonTop, 100, 25}, QStringLiteral("&Cancel"));
    SetClientSize(546, buttonTop + 35);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
    SpeedButton2->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    if (Combo1) {
        // The lambda reads ChosenColor when it is called, so after a change of colour ShowColour
        // only has to ask the list for a repaint.
        MakePenStyleCombo(Combo1, [this] { return ChosenColor; });
        Combo1->OnExit = [this](QObject* s) { Combo1Exit(s); };
    }
    for (MaskEdit* e : Edits) {
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
        e->OnKeyDown = [this, e](QObject*, std::uint16_t& key, ShiftState) {
            if (key != kKeyEnter) return;
            key = 0;
            auto it = std::find(Edits.begin(), Edits.end(), e);
            MaskEdit* next = (it == Edits.end() || it + 1 == Edits.end()) ? Edits.front() : *(it + 1);
            next->setFocus();
        };
    }
}

// Case counts: Ed_Ax of the line and Ed_AX of the triangle are different names. The result is null
// when the layout has no such field.
MaskEdit* TObjectDialog3D::EditNamed(const char* name) const {
    for (MaskEdit* e : Edits)
        if (e->objectName() == QLatin1String(name)) return e;
    return nullptr;
}

// A name the layout lacks gives 0 without an error, and SetValue ignores it likewise, so a
// misspelt name shows up only as a wrong number.
double TObjectDialog3D::Value(const char* name) const {
    MaskEdit* e = EditNamed(name);
    return e ? static_cast<double>(StrToFloat(StripBlanks(e->Text()))) : 0.0;
}

void TObjectDialog3D::SetValue(const char* name, double value) {
    // The whole number goes to the field, which rounds it once to its own
    // decimals: a number first rounded to four decimals (0.00046 to 0.0005)
    // would be rounded up a second time.
    if (MaskEdit* e = EditNamed(name)) e->SetText(FloatToStr(value));
}

// Numbers in names start at 0, like the indices: with last = 4 there are five objects, and a new
// one is announced with number 5, its coming index. In edit mode the object at hand sits at index
// last, so its name ends in last.
void TObjectDialog3D::ShowCounts() {
    const QString code = KindCode();
    const std::int32_t last = LastIndexOf3D(code);
    const QString prefix = DisplayPrefix3D(code) + QLatin1Char('-');
    if (EditMode3D == 1) {
        Lbl_Anz->SetCaption(QString::number(EditSavedIndex3D + 1));
        Lbl_Nr->SetCaption(prefix + QString::number(last));
    } else {
        Lbl_Anz->SetCaption(QString::number(last + 1));
        Lbl_Nr->SetCaption(prefix + QString::number(last + 1));
    }
    Lbl_Ges->SetCaption(QString::number(ObjectNames3D.size()));
}

void TObjectDialog3D::ShowColour() {
    Pan_Col->SetFillColor(ChosenColor);
    Pan_Col->InvalidateSurface();
    if (Combo1) Combo1->update();
}

// The members take the record's own values instead of reading them back from the list, so an
// object whose pen is not touched is stored with the pen it had.
void TObjectDialog3D::LoadPen(std::uint8_t style, std::uint8_t width) {
    if (Combo1) Combo1->SetItemIndex(PenStyleItem(style, width));
    ChosenPenStyle = style;
    ChosenPenWidth = width;
}

// Relies on KindCode and LoadRecord of the derived class, which the base constructor could not
// reach. Defaults come first so that LoadRecord can replace them; aligning and colouring come last
// because they work on what it loaded.
void TObjectDialog3D::FormCreate() {
    QStringList names{QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
    LayoutTopicForm(this, 0, 20, 0, names);
    ChosenColor = 0x00FFFFFF;
    if (Combo1) Combo1->SetItemIndex(0);
    ChosenPenStyle = 0;
    ChosenPenWidth = 1;
    ShowCounts();
    if (EditMode3D == 1) LoadRecord();
    AlignMaskEditNumbers(Edits);
    ShowColour();
}

// Both limits are allowed: -360 and 360 pass, 360.5 is refused. Angles the layout lacks are
// skipped, and the first bad one ends the test, so one message appears.
bool TObjectDialog3D::AnglesAccepted() {
    for (const char* name : {"Ed_Alpha", "Ed_Beta", "Ed_Gamma"}) {
        if (!EditNamed(name)) continue;
        if (std::fabs(Value(name)) > 360) {
            ShowCatalogueMessage(kMsgAngleRange, {QString()}, MsgDlgType::Error);
            return false;
        }
    }
    return true;
}

bool TObjectDialog3D::Refuse(const char* what) {
    ShowCatalogueMessage(kMsgUndefined, {QString::fromLatin1(what)}, MsgDlgType::Error);
    return false;
}

// A refusal returns before the store is touched. The record must exist before StoreRecord gets its
// index, and the redraw must follow StoreRecord to show the new values. When editing, the index is
// the last of the kind, the record LoadRecord read.
void TObjectDialog3D::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    const bool accepted = InputAccepted3D(*this, [this] {
        // Every number is converted before anything changes.
        for (MaskEdit* e : Edits) (void)StrToFloat(StripBlanks(e->Text()));
        return CheckInput();
    });
    if (!accepted) return;
    std::int32_t index = LastIndexOf3D(KindCode());
    if (EditMode3D != 1) index = CreateObject3D(KindCode());
    StoreRecord(index);
    if (gSpaceToolsWindow) {
        gSpaceToolsWindow->Btn_Aendern->SetEnabled(true);
        gSpaceToolsWindow->Btn_Analyse->SetEnabled(true);
        gSpaceToolsWindow->Btn_Loeschen->SetEnabled(true);
        if (EnablesOperation()) gSpaceToolsWindow->Btn_Op->SetEnabled(true);
        gSpaceToolsWindow->SpeedButton2->SetEnabled(true);
        gSpaceToolsWindow->SpeedButton4->SetEnabled(true);
    }
    RebuildAndRedrawObjects3D();
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

void TObjectDialog3D::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

void TObjectDialog3D::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    ChosenColor = ColorDialog1->Color;
    ShowColour();
}

void TObjectDialog3D::Combo1Exit(QObject* Sender) {
    (void)Sender;
    // With no item chosen in the list the width falls back to 1 and the style stays as it was.
    ChosenPenWidth = 1;
    if (Combo1 && Combo1->ItemIndex() >= 0) PenOfItem(Combo1->ItemIndex(), ChosenPenStyle, ChosenPenWidth);
}

void TObjectDialog3D::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TObjectDialog3D::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    key = 0;
    Btn_AbbruchClick(this);
}

}  // namespace kv
