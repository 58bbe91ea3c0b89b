// The frame every object dialog of the plane construction shares.
#include "objects2d/dialogs/ObjectDialogFrame.h"

#include <QFont>
#include <QLineEdit>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogMath.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectStyleBoxes.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Builds the window common to the object dialogs and runs it from opening to closing. The
// constructor makes the controls, the kind's constructor adds its edits and calls FinishLayout,
// and FormCreate then takes or shows the record. Colours and styles go straight into that record,
// while the defining numbers wait in the edits until Btn_OkClick calls StoreInput. Edits and
// masks_ run in parallel by index, as does oldTexts_ when the kind keeps texts. Cancel, Escape and
// the window frame all lead to CancelRecord, and finished_ keeps a settled record from being
// settled again.
constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kOptionsWidth = 210, kDisplayWidth = 300, kDisplayHeight = 88, kButtonsHeight = 41;

void Bold(Label* label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

}  // namespace

TObjectDialog2D::TObjectDialog2D(QWidget* parent, const char* formName, const QString& caption,
                                 const QString& kindCode, const QString& namePrefix, const QString& countCaption,
                                 const ObjectDialogOptions& options)
    : Form(parent), kindCode_(kindCode), namePrefix_(namePrefix), options_(options) {
    setObjectName(QString::fromLatin1(formName));
    SetCaption(caption);
    SetUpTopicWindow(*this, kObjectDialogHelpContext);
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    if (options.FileMenuCloseCaption) {
        Datei1 = Make<MenuItem>(MainMenu1, "Datei1", {}, QStringLiteral("&File"));
        ffnen1 = Make<MenuItem>(Datei1, "ffnen1", {}, QStringLiteral("Open"));
        M_Speichern = Make<MenuItem>(Datei1, "M_Speichern", {}, QStringLiteral("Save"));
        Beenden1 = Make<MenuItem>(Datei1, "Beenden1", {}, QString::fromLatin1(options.FileMenuCloseCaption));
    } else {
        Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    }
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 300, 60}, caption);

    // Options group: pen colour always, the rest as the kind asks.
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 76, kOptionsWidth, 60}, QStringLiteral("Object options "));
    // y is the top of the next free row, so options that are left out leave no gap. With only the
    // pen style box it goes 20, 50, 80, and the group becomes 84 high.
    int y = 20;
    if (options.Diameter) {
        Label1 = Make<Label>(GroupBox3, "Label1", {10, y + 4, 60, 16}, QStringLiteral("Diameter:"));
        Sp_DM = Make<SpinEdit>(GroupBox3, "Sp_DM", {84, y, 50, 22});
        Sp_DM->SetMinValue(1);
        Sp_DM->SetMaxValue(5);
        Sp_DM->SetIncrement(1);
        Sp_DM->SetValue(3);
        // Typing is off; the arrows (buttons and keys) step the value.
        if (auto* text = Sp_DM->findChild<QLineEdit*>()) text->setReadOnly(true);
        y += 30;
        Label7 = Make<Label>(GroupBox3, "Label7", {10, y + 5, 60, 16}, QStringLiteral("Color:"));
    }
    if (options.PenStyleBox) {
        Label7 = Make<Label>(GroupBox3, "Label7", {10, y + 4, 66, 16}, QStringLiteral("Line style:"));
        Combo1 = Make<ComboBox>(GroupBox3, "Combo1", {84, y, 104, 22});
        y += 30;
    }
    const int colourLeft = options.Diameter ? 84 : 10;
    SpeedButton2 = Make<SpeedButton>(GroupBox3, "SpeedButton2", {colourLeft, y, 92, 24}, QStringLiteral("&Colour"));
    Pan_Col = Make<Panel>(GroupBox3, "Pan_Col", {colourLeft + 100, y + 4, 17, 17});
    y += 30;
    if (options.BrushControls) {
        Chb_Fuell = Make<CheckBox>(GroupBox3, "Chb_Fuell", {10, y + 3, 60, 17}, QStringLiteral("Fill"));
        // Without a diameter the fill box shares its row with the brush style box. With one there
        // is no style box, and y stays put so that the brush button lands on the fill box's row.
        if (!options.Diameter) {
            CbBoxBer = Make<ComboBox>(GroupBox3, "CbBoxBer", {84, y, 104, 22});
            y += 30;
        }
        SpeedButton3 = Make<SpeedButton>(GroupBox3, "SpeedButton3", {colourLeft, y, 92, 24},
                                         QStringLiteral("&Brush colour"));
        Pan_ColFuell = Make<Panel>(GroupBox3, "Pan_ColFuell", {colourLeft + 100, y + 4, 17, 17});
        if (options.Diameter) {   // the point: "Fill" beside the brush colour
            Chb_Fuell->SetBounds(10, y + 3, 60, 17);
            Chb_Fuell->SetChecked(true);
        }
        y += 30;
    }
    if (options.CentreLines) {
        Chb_Mittellinien = Make<CheckBox>(GroupBox3, "Chb_Mittellinien", {10, y + 2, 120, 17},
                                          QStringLiteral("Centre lines"));
        y += 26;
    }
    GroupBox3->SetHeight(y + 4);
    for (Panel* p : {Pan_Col, Pan_ColFuell}) {
        if (!p) continue;
        p->SetBevelOuter(BevelCut::None);
        p->SetBorderSingle(true);
    }

    // Display group.
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {216, 76, kDisplayWidth, kDisplayHeight}, QStringLiteral("Display"));
    TotalLabel = Make<Label>(GroupBox2, options.TotalLabelName, {10, 20, 210, 16},
                             QStringLiteral("Total number of objects:"));
    Lbl_Ges = Make<Label>(GroupBox2, "Lbl_Ges", {224, 20, 64, 16}, QString());
    CountLabel = Make<Label>(GroupBox2, options.CountLabelName, {10, 40, 210, 16}, countCaption);
    Lbl_Anz = Make<Label>(GroupBox2, "Lbl_Anz", {224, 40, 64, 16}, QString());
    Lbl_Nr_Links = Make<Label>(GroupBox2, "Lbl_Nr_Links", {10, 60, 210, 16}, QString::fromLatin1(options.NameCaption));
    Lbl_Nr = Make<Label>(GroupBox2, "Lbl_Nr", {224, 60, 64, 16}, QString());
    for (Label* l : {Lbl_Ges, Lbl_Anz, Lbl_Nr}) Bold(l);

    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 0, 100, kButtonsHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {0, 8, 100, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Pan_Unten, "Btn_Abbruch", {0, 8, 100, 25}, QStringLiteral("C&ancel"));
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colours");

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kObjectDialogHelpContext); };
    SpeedButton2->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Pan_Col->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    if (SpeedButton3) {
        SpeedButton3->OnClick = [this](QObject* s) { BitBtn2Click(s); };
        Pan_ColFuell->OnClick = [this](QObject* s) { BitBtn2Click(s); };
    }
    if (Combo1) {
        // The colour is passed as a function because the kind's constructor has not run yet:
        // PenColor is still pure virtual here and no record array is bound.
        MakePenStyleBox(Combo1, [this] { return PenColor(); });
        // A choice is kept at once, as leaving the box keeps it.
        Combo1->OnChange = [this](QObject* s) { Combo1Exit(s); };
        Combo1->OnExit = [this](QObject* s) { Combo1Exit(s); };
    }
    if (CbBoxBer) {
        MakeBrushStyleBox(CbBoxBer, [this] { return BrushColor(); });
        CbBoxBer->OnChange = [this](QObject* s) { CbBoxBerExit(s); };
        CbBoxBer->OnExit = [this](QObject* s) { CbBoxBerExit(s); };
    }
}

// Only stores the mask; FormCreate applies it later by the same index. Both vectors must grow
// together, or later edits would get the wrong masks.
MaskEdit* TObjectDialog2D::AddEdit(const char* name, const QRect& bounds, const QString& mask) {
    auto* edit = Make<MaskEdit>(GroupBox1, name, bounds);
    edit->OnClick = [this](QObject* s) { Ed_AClick(s); };
    edit->OnExit = [this](QObject* s) { Ed_AExit(s); };
    edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_AKeyDown(s, key, shift); };
    Edits.push_back(edit);
    masks_.push_back(mask);
    return edit;
}

Label* TObjectDialog2D::AddText(const char* name, const QRect& bounds, const QString& text) {
    return Make<Label>(GroupBox1, name, bounds, text);
}

void TObjectDialog2D::FinishLayout(int groupWidth, int groupHeight) {
    // The width is at least 210 + 8 + 300 = 518, enough for the two lower groups side by side. For
    // a group of 240 by 86 the second row starts at 16 + 86 = 102; if that row is 88 high, the
    // buttons start at 198 and the client area is 534 by 239.
    const int width = std::max(groupWidth, kOptionsWidth + 8 + kDisplayWidth);
    GroupBox1->SetBounds(8, 8, width, groupHeight);
    const int second = 16 + groupHeight;
    GroupBox3->SetTop(second);
    GroupBox2->SetBounds(16 + kOptionsWidth, second, width - kOptionsWidth - 8, kDisplayHeight);
    const int bottom = second + std::max(GroupBox3->Height(), kDisplayHeight) + 8;
    const int clientWidth = width + 16;
    Pan_Unten->SetBounds(0, bottom, clientWidth, kButtonsHeight);
    Pan_Unten->SetAlign(Align::Bottom);   // stays at the foot when the layout grows the form
    // Both buttons are 100 wide, so the offsets leave 20 between them around the middle: at a
    // width of 534 they start at 157 and 277.
    Btn_Ok->SetLeft(clientWidth / 2 - 110);
    Btn_Abbruch->SetLeft(clientWidth / 2 + 10);
    SetClientSize(clientWidth, bottom + kButtonsHeight);
    // The keyboard goes through the defining edits first, then the options and the buttons.
    std::vector<QWidget*> chain(Edits.begin(), Edits.end());
    for (QWidget* w : std::initializer_list<QWidget*>{Sp_DM, SpeedButton2, Chb_Fuell, SpeedButton3, Chb_Mittellinien,
                                                      Btn_Ok, Btn_Abbruch})
        if (w) chain.push_back(w);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// The steps depend on their order: the counts are shown before a new record raises the last index,
// the style controls need that record to exist, and the masks must be set before the numbers go
// in. Old texts are taken after alignment, because later comparisons use what the edits display.
void TObjectDialog2D::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")});
    editMode_ = ObjectEditMode == 1;
    std::int32_t& last = KindLastIndex();
    // The test last >= 0 stands before RecordLocked so that it is not asked about an object when
    // the kind has none. Only the defining edits lock; colours and styles can still be changed.
    if (HasEditLock() && AuxObjectsMode == 1 && ChooseForProperties == 1 && last >= 0 && RecordLocked())
        for (MaskEdit* e : Edits) e->SetEnabled(false);
    ShowDisplayGroup();
    if (!editMode_) BeginNewRecord();
    ShowStyleControls();
    for (std::size_t i = 0; i < Edits.size(); ++i) SetEditMasks({Edits[i]}, masks_[i]);
    if (editMode_) {
        ShowRecord();
        // Has to be taken before the user can change a colour or style, since those go into the
        // record at once and Cancel has only this copy to restore.
        TakeEditCopy();
    }
    AlignMaskEditNumbers(Edits);
    // ShowNumber left these texts empty. They are filled in only now because the mask and the
    // alignment may alter the text, and EditNumber needs an exact match to return the stored
    // value.
    for (ShownValue& shown : shownValues_) shown.text = StripBlanks(shown.edit->Text());
    for (MaskEdit* e : Edits)
        if (e->Enabled()) {
            e->setFocus(Qt::OtherFocusReason);
            break;
        }
    oldTexts_.clear();
    if (KeepsOldTexts())
        for (MaskEdit* e : Edits) oldTexts_.append(Trim(e->Text()));
}

void TObjectDialog2D::ShowDisplayGroup() {
    const std::int32_t last = KindLastIndex();
    // When an object was chosen for its properties, the last index names that object, so the count
    // comes from EditSavedLastIndex instead. Otherwise the new record is not taken yet: with last
    // index 4 the count is 5 and the new object gets number 5.
    if (ChooseForProperties == 1) {
        Lbl_Anz->SetCaption(IntToStr(EditSavedLastIndex + 1));
        Lbl_Nr->SetCaption(namePrefix_ + IntToStr(last));
    } else {
        Lbl_Anz->SetCaption(IntToStr(last + 1));
        Lbl_Nr->SetCaption(namePrefix_ + IntToStr(last + 1));
    }
    Lbl_Ges->SetCaption(IntToStr(ObjectNames ? ObjectNames->size() : 0));
}

void TObjectDialog2D::ShowStyleControls() {
    Pan_Col->SetColor(PenColor());
    if (Pan_ColFuell) Pan_ColFuell->SetColor(BrushColor());
    if (Chb_Fuell) Chb_Fuell->SetChecked(RecordFilled());
    if (Combo1) {
        std::uint8_t style = 0, width = 1;
        PenOfRecord(style, width);
        Combo1->SetItemIndex(editMode_ ? PenStyleBoxItem(style, width) : 0);
    }
    if (CbBoxBer) CbBoxBer->SetItemIndex(editMode_ && RecordFilled() ? BrushStyleBoxItem(BrushStyleOfRecord()) : 0);
    if (Chb_Mittellinien) Chb_Mittellinien->SetChecked(false);
}

double TObjectDialog2D::EditNumber(const MaskEdit* edit) const {
    // Texts are compared, not numbers: a stored 1.23456 shown as 1.235 comes back as 1.23456 while
    // the text stays the same, but typing 1.236 gives 1.236.
    QString text = StripBlanks(edit->Text());
    for (const ShownValue& shown : shownValues_)
        if (shown.edit == edit && text == shown.text) return shown.value;
    // A text left as "2." by typing over the mask means 2.
    if (text.endsWith(NumberSeparator())) text.chop(1);
    return static_cast<double>(StrToFloat(text));
}

void TObjectDialog2D::ShowNumber(MaskEdit* edit, double value) {
    // The whole number: the edit rounds it to its own decimals once.
    edit->SetText(FloatToStr(value));
    // An earlier entry for the same edit must go, or EditNumber could match its old text and
    // return the old value.
    std::erase_if(shownValues_, [edit](const ShownValue& shown) { return shown.edit == edit; });
    shownValues_.push_back({edit, value, QString()});
}

void TObjectDialog2D::AppendObjectName() {
    if (editMode_) return;
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    // Relies on the new record having been taken, so that the last index is already its own: kind
    // code GPE with last index 4 gives "GPE-4".
    ObjectNames->append(kindCode_ + QLatin1Char('-') + IntToStr(KindLastIndex()));
}

std::uint8_t TObjectDialog2D::DefiningTextsChanged() const {
    // Stops at the end of the shorter list, so a kind that keeps no old texts gets 0. A text
    // changed and then typed back counts as unchanged.
    for (std::size_t i = 0; i < Edits.size() && i < static_cast<std::size_t>(oldTexts_.size()); ++i)
        if (Trim(Edits[i]->Text()) != oldTexts_[static_cast<int>(i)]) return 1;
    return 0;
}

void TObjectDialog2D::Refuse(int index, const QString& argument) {
    ShowCatalogueMessage(index, {argument}, MsgDlgType::Error);
}

void TObjectDialog2D::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // Once OK or Cancel has run, another click must not store the object or append its name a
    // second time.
    if (finished_) return;
    try {
        if (!StoreInput()) {
            SetModalResult(mrNone);
            return;
        }
    } catch (const ConvertError& e) {
        // A text the mask let through that is still no number: nothing is stored.
        ShowMessage(QString::fromUtf8(e.what()));
        SetModalResult(mrNone);
        return;
    }
    Finish(mrOk);
}

void TObjectDialog2D::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    if (finished_) return;
    CancelRecord();
    Finish(mrAbort);
}

void TObjectDialog2D::CancelRecord() {
    // A new record is dropped whole, along with the colours and styles already written to it; an
    // edited one gets its former values back from the copy. editMode_ was fixed in FormCreate, so
    // the choice here matches what was done there.
    if (!editMode_) DropNewRecord();
    ObjectDialogCancelled = 1;
    if (editMode_) RestoreEditCopy();
}

void TObjectDialog2D::Beenden1Click(QObject* Sender) { Btn_AbbruchClick(Sender); }

void TObjectDialog2D::Finish(int result) {
    // Set before closing, because FormClose would otherwise take this for a cancel and undo what
    // OK has just stored.
    finished_ = true;
    if (Modal()) SetModalResult(result);
    else Close();
}

void TObjectDialog2D::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    SetPenColor(ColorDialog1->Color);
    Pan_Col->SetColor(ColorDialog1->Color);
    Pan_Col->InvalidateSurface();
    // The box draws with the pen colour, so it has to be repainted to show the new one.
    if (Combo1) Combo1->update();
}

void TObjectDialog2D::BitBtn2Click(QObject* Sender) {
    (void)Sender;
    if (!Pan_ColFuell || !ColorDialog1->Execute()) return;
    SetBrushColor(ColorDialog1->Color);
    Pan_ColFuell->SetColor(ColorDialog1->Color);
    Pan_ColFuell->InvalidateSurface();
    if (CbBoxBer) CbBoxBer->update();
}

void TObjectDialog2D::Ed_AClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void TObjectDialog2D::Ed_AExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void TObjectDialog2D::Ed_AKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter || !EnterMovesFocus()) return;
    auto it = std::find(Edits.begin(), Edits.end(), Sender);
    if (it == Edits.end()) return;
    Key = 0;   // Enter never reaches a button
    // Wraps from the last edit to the first: with four edits, Enter in Ed_D goes to Ed_A.
    MaskEdit* next = it + 1 == Edits.end() ? Edits.front() : *(it + 1);
    next->setFocus(Qt::TabFocusReason);
}

void TObjectDialog2D::Combo1Exit(QObject* Sender) {
    (void)Sender;
    std::uint8_t style = 0, width = 1;
    // Starts from the record's own pen, so whatever PenOfStyleBoxItem leaves unset keeps its
    // present value when both are written back.
    PenOfRecord(style, width);
    PenOfStyleBoxItem(Combo1->ItemIndex(), style, width);
    SetPenOfRecord(style, width);
}

void TObjectDialog2D::CbBoxBerExit(QObject* Sender) {
    (void)Sender;
    const int style = BrushStyleOfBoxItem(CbBoxBer->ItemIndex());
    // On a negative result the record keeps its brush style. The check has to come before the
    // cast, which would turn -1 into 255.
    if (style >= 0) SetBrushStyleOfRecord(static_cast<std::uint8_t>(style));
}

void TObjectDialog2D::FormClose(CloseAction& action) {
    // Closed by the window frame: the same as Cancel, so a new record is
    // never left behind without its name.
    if (!finished_) {
        CancelRecord();
        finished_ = true;
    }
    action = CloseAction::Free;
}

void TObjectDialog2D::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // Cleared so that Escape is not handled further once it has taken the path of the Cancel
    // button.
    key = 0;
    Btn_AbbruchClick(this);
}

}  // namespace kv
