// The design the transformation dialogs of the plane construction share.
#include "objects2d/transform/TransformDialog.h"

#include <QFont>
#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogMath.h"
#include "objects2d/dialogs/ObjectStyleBoxes.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ObjectOperationsWindow.h"
#include "objects2d/management/BlockOperationsWindow.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
const QString kEditMask = QStringLiteral("#99999,999;1; ");

bool IsOneOf(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Builds the controls the dialogs share, at the positions given by the variant. A derived
// constructor then adds its parameter rows to GroupBox1 and gives Btn_Ok its handler, which is not
// set here. FormCreate later fits the window to the selected object.
TTransformDialog::TTransformDialog(QWidget* parent, const TransformDialogVariant& variant)
    : Form(parent), variant_(variant) {
    setObjectName(QString::fromLatin1(variant.FormName));
    SetCaption(variant.Caption);
    SetUpTopicWindow(*this, variant.HelpContext);
    // The form must see keys before the focused control does, or Escape typed in an edit would not
    // reach FormKeyDown.
    KeyPreview = true;
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    // Leaves a margin of 8 on each side: a client width of 415 gives groups 399 wide.
    const int width = variant.ClientWidth - 16;
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, variant.Group1Top, width, variant.Group1Height}, variant.Caption);
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, variant.Group3Top, width, variant.Group3Height},
                               QStringLiteral("Options of new object"));
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, variant.Group2Top, width, variant.Group2Height},
                               QStringLiteral("Options"));

    Lbl_Art = Make<Label>(GroupBox3, "Lbl_Art", {12, 24, 74, 16}, QStringLiteral("Line style:"));
    Combo1 = Make<ComboBox>(GroupBox3, "Combo1", {90, 20, 110, 22});
    SpeedButton2 = Make<SpeedButton>(GroupBox3, "SpeedButton2", {226, 18, 110, 25}, QStringLiteral("&Colour"));
    Pan_Col = Make<Panel>(GroupBox3, "Pan_Col", {346, 23, 15, 15});
    Chb_Fuell = Make<CheckBox>(GroupBox3, "Chb_Fuell", {12, 66, 70, 17}, QStringLiteral("Fill"));
    CbBoxBer = Make<ComboBox>(GroupBox3, "CbBoxBer", {90, 62, 110, 27});
    Btn_Fuell = Make<SpeedButton>(GroupBox3, "Btn_Fuell", {226, 62, 110, 25}, QStringLiteral("&Brush colour"));
    Pan_ColFuell = Make<Panel>(GroupBox3, "Pan_ColFuell", {346, 67, 15, 15});
    for (Panel* p : {Pan_Col, Pan_ColFuell}) {
        p->SetBevelOuter(BevelCut::None);
        p->SetBorderSingle(true);
        p->SetColor(clBlack);
    }
    Chb_Objekt_Neu = Make<CheckBox>(GroupBox2, "Chb_Objekt_Neu", {12, 22, 260, 17}, QStringLiteral("Keep original object"));

    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, variant.ClientHeight - 55, variant.ClientWidth, 55});
    // Aligned to the bottom, the button panel follows the lower edge each time ShrinkWindow
    // changes the height.
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {80, 14, 110, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Pan_Unten, "Btn_Abbruch", {222, 14, 110, 25}, QStringLiteral("C&ancel"));
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = variant.ColourDialogCaption;
    SetClientSize(variant.ClientWidth, variant.ClientHeight);

    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    // The help number is copied into the handler, since the reference to the variant parameter
    // ends with the constructor.
    Hilfe1->OnClick = [help = variant.HelpContext](QObject*) { HelpSystem::ShowContext(help); };
    SpeedButton2->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    // The colour swatches act as their buttons do, so a click on either opens the same colour
    // choice.
    Pan_Col->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Btn_Fuell->OnClick = [this](QObject* s) { Btn_FuellClick(s); };
    Pan_ColFuell->OnClick = [this](QObject* s) { Btn_FuellClick(s); };
    // A choice counts at once, as leaving the list (which clicking OK does) would make it count.
    Combo1->OnChange = [this](QObject* s) { Combo1Exit(s); };
    Combo1->OnExit = [this](QObject* s) { Combo1Exit(s); };
    CbBoxBer->OnChange = [this](QObject* s) { CbBoxBerExit(s); };
    CbBoxBer->OnExit = [this](QObject* s) { CbBoxBerExit(s); };
}

// The order of the calls matters: Edits.front() is where Enter in the wrap edit returns to, and
// FormCreate masks the edits that are in the list by then. The handlers set here may be replaced
// afterwards, as the shearing dialogs do with OnKeyDown.
MaskEdit* TTransformDialog::AddEdit(const char* name, const QRect& bounds) {
    auto* edit = Make<MaskEdit>(GroupBox1, name, bounds);
    edit->OnClick = [this](QObject* s) { Ed_AClick(s); };
    edit->OnExit = [this](QObject* s) { Ed_AExit(s); };
    edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_AKeyDown(s, key, shift); };
    Edits.push_back(edit);
    return edit;
}

Label* TTransformDialog::AddText(const char* name, const QRect& bounds, const QString& text) {
    return Make<Label>(GroupBox1, name, bounds, text);
}

// Fills the control fields of the row object, which the derived dialog inherits and passes as
// itself. Ed_A enters the edit list before Ed_B.
void TTransformDialog::AddPointRow(int captionWidth, const QString& caption, PointParameterControls& row) {
    row.Lbl_Punkt = AddText("Lbl_Punkt", {16, 30, captionWidth, 16}, caption);
    row.Ed_A = AddEdit("Ed_A", {122, 26, 110, 21});
    row.Lbl_Semikolon = AddText("Lbl_Semikolon", {238, 30, 8, 16}, QStringLiteral(";"));
    row.Ed_B = AddEdit("Ed_B", {252, 26, 110, 21});
}

// Sits one row below the point row and uses the same left edge for its edit, 122.
void TTransformDialog::AddAngleRow(AngleRowControls& row) {
    row.Lbl_Winkel = AddText("Lbl_Winkel", {16, 68, 84, 16}, QStringLiteral("Rotation angle"));
    row.Lbl_Alpha = AddText("Lbl_Alpha", {100, 68, 10, 16}, QStringLiteral("\u03b1"));
    row.Lbl_Doppelpunkt = AddText("Lbl_Doppelpunkt", {110, 68, 8, 16}, QStringLiteral(":"));
    row.Ed_C = AddEdit("Ed_C", {122, 64, 110, 21});
}

void TTransformDialog::SetParameterTabOrder(std::initializer_list<QWidget*> edits) {
    std::vector<QWidget*> order(edits);
    order.insert(order.end(), {SpeedButton2, Chb_Fuell, Btn_Fuell, Chb_Objekt_Neu, Btn_Ok, Btn_Abbruch});
    // Each call places a widget directly behind its predecessor, so the pairs must be linked from
    // front to back to give one chain.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TTransformDialog::ShrinkWindow(int pixels) { SetClientSize(ClientWidth(), ClientHeight() - pixels); }

// Fits the window to the selection in steps that each hide or move a group and shrink the window
// by the same amount. It needs the finished edit list and the current selection state, and the
// later steps rely on the heights the earlier ones left.
void TTransformDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")});
    // Taken before any shrinking, because the block operations case at the end works out its
    // height from these starting values.
    const int startHeight = ClientHeight();
    const int optionsHeight = GroupBox2->Height(), styleHeight = GroupBox3->Height();
    const int kind = ObjectKindOfCode(SelectedObjectKind);
    // Both are needed: the multiple selection mode alone, with one selected object, still gets the
    // layout for a single object.
    const bool several = TransformMultiSelect && ObjectSelectionKinds.size() > 1;
    // The hidden box stays checked, so RunOk still reads it and keeps the originals. The options
    // cut is left out here because the whole group is taken away further down.
    if (AuxObjectsMode) {
        Chb_Objekt_Neu->SetChecked(true);
        Chb_Objekt_Neu->SetVisible(false);
    } else if (variant_.OptionsCut > 0) {
        GroupBox2->SetHeight(GroupBox2->Height() - variant_.OptionsCut);
        ShrinkWindow(variant_.OptionsCut);
    }
    Image = ImageStyle{};
    // Stands as the brush colour until SetUpStyleGroup finds a colour in the record to show
    // instead.
    Pan_ColFuell->SetColor(clBlue);
    HideEditsForKind();
    for (QWidget* w : std::initializer_list<QWidget*>{CbBoxBer, Btn_Fuell, Pan_ColFuell, Chb_Fuell}) w->setVisible(false);
    if (several) {
        GroupBox3->SetVisible(false);
        // The options group moves up into the place of the hidden style group, and the window
        // loses that group's height.
        GroupBox2->SetTop(GroupBox3->Top());
        ShrinkWindow(GroupBox3->Height());
        Chb_Objekt_Neu->SetCaption(QStringLiteral("Keep original objects"));
    }
    // The boxes get functions instead of fixed colours, so that a colour chosen later is found
    // when they are drawn again. They must be set up before SetUpStyleGroup selects items in them.
    MakePenStyleBox(Combo1, [this] { return Image.Color; });
    MakeBrushStyleBox(CbBoxBer, [this] { return Image.BrushColor; });
    SetUpStyleGroup(kind);
    // The style is read back from the controls, so Image starts with what the dialog shows,
    // whether it came from the record or from the defaults.
    Image.Color = Pan_Col->Color();
    Image.BrushColor = Pan_ColFuell->Color();
    Image.PenWidth = 1;
    PenOfStyleBoxItem(Combo1->ItemIndex(), Image.PenStyle, Image.PenWidth);
    // A negative result means the item stands for no brush style; cast to a byte, -1 would become
    // 255.
    if (const int style = BrushStyleOfBoxItem(CbBoxBer->ItemIndex()); style >= 0)
        Image.BrushStyle = static_cast<std::uint8_t>(style);
    // Without the pattern list the fill row is empty and is cut away. The five kinds named here
    // keep the row, because they show the fill box and brush colour without a pattern list.
    if (ObjectSelectionKinds.size() == 1 && !CbBoxBer->Visible() &&
        !IsOneOf(kind, {kKindPFE, kKindPFD, kKindPFO, kKindPKT, kKindPUF})) {
        GroupBox3->SetHeight(GroupBox3->Height() - variant_.FillRowCut);
        GroupBox2->SetTop(GroupBox2->Top() - variant_.FillRowCut);
        ShrinkWindow(variant_.FillRowCut);
    }
    if (AuxObjectsMode) {
        GroupBox2->SetVisible(false);
        ShrinkWindow(GroupBox2->Height() + variant_.AuxExtra);
    }
    // Under the block operations the objects are transformed in place (their
    // images kept only in the construction with auxiliary lines): neither
    // option group is offered.
    if (gBlockOperationsWindow) {
        GroupBox2->SetVisible(false);
        GroupBox3->SetVisible(false);
        // Sets the height afresh from the starting values, so the cuts made above do not count
        // twice. A start of 400 with groups of 70 and 110 and a BlockCut of 10 gives 210.
        SetClientSize(ClientWidth(), startHeight - optionsHeight - styleHeight - variant_.BlockCut);
    }
    SetEditMasks(Edits, kEditMask);
    AlignMaskEditNumbers(Edits);
    // The keyboard starts on no edit.
    Btn_Ok->setFocus(Qt::OtherFocusReason);
}

// Shows the style of the selected record in the controls, and for texts puts it straight into
// Image. A negative kind or an index without a record leaves the defaults of FormCreate.
void TTransformDialog::SetUpStyleGroup(int kind) {
    if (kind < 0) return;
    const bool exists = WithObjectKind(kind, [](auto store) {
        // The index must lie within both the used range and the vector: with LastIndex 2 and ten
        // places, index 5 is refused.
        return SelectedObjectIndex >= 0 && SelectedObjectIndex <= store.LastIndex &&
               static_cast<std::size_t>(SelectedObjectIndex) < store.Live.size();
    });
    if (!exists) return;
    const RecordStyle s = RecordStyleOf(kind, SelectedObjectIndex);
    if (s.IsText) {
        Combo1->SetVisible(false);
        Lbl_Art->SetVisible(false);
        SpeedButton2->SetVisible(false);
        Pan_Col->SetVisible(false);
        // The dialog has no font controls, so the text style goes directly into Image. The return
        // skips the pen and fill controls.
        Image.TextColor = s.Color;
        Image.FontName = s.FontName;
        Image.FontSize = s.FontSize;
        Image.FontStyle = s.FontStyle;
        return;
    }
    const bool pointLike = IsOneOf(kind, {kKindPKT, kKindPUF});
    if (pointLike) {
        Combo1->SetVisible(false);
        Lbl_Art->SetCaption(QStringLiteral("Line color:"));
    } else if (const int item = PenStyleBoxItem(s.PenStyle, s.PenWidth); item >= 0) {
        Combo1->SetItemIndex(item);
    }
    Pan_Col->SetColor(s.Color);
    const bool fillControls = IsOneOf(kind, {kKindKRE, kKindKDP, kKindKRV, kKindKKO, kKindKRA, kKindKRS, kKindELL,
                                             kKindPKT, kKindPUF, kKindPFE, kKindPFD, kKindPFO, kKindPLY, kKindBHO,
                                             kKindBVE, kKindREC, kKindDRE, kKindVIE});
    if (!fillControls) return;
    // These are the same five kinds as in the fill row test of FormCreate; the two lists must be
    // changed together, or the row is cut while its controls are in use.
    const bool patternList = !IsOneOf(kind, {kKindPKT, kKindPUF, kKindPFE, kKindPFD, kKindPFO});
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Fuell, Pan_ColFuell, Chb_Fuell}) w->setVisible(true);
    if (patternList) {
        CbBoxBer->SetVisible(true);
        CbBoxBer->SetItemIndex(0);
    }
    // Points show their brush colour even when unfilled; the other kinds show it only when filled
    // and otherwise keep the blue preset.
    if (pointLike) Pan_ColFuell->SetColor(s.BrushColor);
    if (s.Filled) {
        Chb_Fuell->SetChecked(true);
        if (patternList) CbBoxBer->SetItemIndex(BrushStyleBoxItem(s.BrushStyle));
        Pan_ColFuell->SetColor(s.BrushColor);
    }
}

// Handed to the run as a callback. It sets NewObjectIndex to the place after the last used one, so
// a LastIndex of 6 gives 7, and fills Image from the selected object.
void TTransformDialog::TakeSourceStyle() {
    const int kind = ObjectKindOfCode(SelectedObjectKind);
    if (kind < 0) return;
    NewObjectIndex = WithObjectKind(kind, [](auto store) { return store.LastIndex; }) + 1;
    TakeSourceStyleInto(Image, kind, SelectedObjectIndex);
}

// Strips the blanks before converting. A text that is no number makes StrToFloat throw, so callers
// read their values before RunOk starts to change anything.
double TTransformDialog::EditValue(const MaskEdit* edit) const {
    QString text = StripBlanks(edit->Text());
    // A text left as "2." by typing over the mask means 2.
    if (text.endsWith(NumberSeparator())) text.chop(1);
    return static_cast<double>(StrToFloat(text));
}

// Runs the transformation with values the caller has already read and tested, then closes the
// dialog. The geometry function is given the kind and index of a record to transform.
void TTransformDialog::RunOk(const std::function<void(int kind, std::int32_t index)>& geometry,
                             const OperationProvenance& op, bool commonProvenance) {
    TransformDone = 1;
    // The fill box has no handler of its own, so its state is taken over here, before the run uses
    // the style.
    Image.Filled = Chb_Fuell->Checked() ? 1 : 0;
    TransformationRun run;
    run.KeepOriginal = Chb_Objekt_Neu->Checked();
    // The run points at the member and not at a copy, so what TakeSourceStyle writes into Image is
    // seen by the run. Dialog and Image must therefore outlive it, which holds because closing
    // comes last.
    run.Style = &Image;
    run.TakeSourceStyle = [this] { TakeSourceStyle(); };
    run.Geometry = geometry;
    run.Provenance = op;
    run.CommonProvenance = commonProvenance;
    run.OnNewImage = [](const QString& name) { AddImageToOperationsHub(name); };
    RunTransformation(run);
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

// Clears the modal result, so a modal dialog stays open after refused input and the user can
// correct it.
void TTransformDialog::KeepOpen() { SetModalResult(mrNone); }

// Serves the button, the menu item and Escape. Style changes made so far are held in Image alone
// and end with the dialog.
void TTransformDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

void TTransformDialog::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    ColorDialog1->Color = Image.Color;
    if (!ColorDialog1->Execute()) return;
    // The new colour must be in Image before the list is repainted, because the pen box asks Image
    // for its colour. Leaving the colour dialog without a choice changes nothing.
    Image.Color = ColorDialog1->Color;
    Pan_Col->SetColor(Image.Color);
    Pan_Col->InvalidateSurface();
    Combo1->update();
}

void TTransformDialog::Btn_FuellClick(QObject* Sender) {
    (void)Sender;
    ColorDialog1->Color = Image.BrushColor;
    if (!ColorDialog1->Execute()) return;
    // The same order as for the pen colour: Image first, then the swatch and the pattern list that
    // draws with it.
    Image.BrushColor = ColorDialog1->Color;
    Pan_ColFuell->SetColor(Image.BrushColor);
    Pan_ColFuell->InvalidateSurface();
    CbBoxBer->update();
}

void TTransformDialog::Ed_AClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void TTransformDialog::Ed_AExit(QObject* Sender) {
    // Realigns just the edit being left; a sender that is no MaskEdit is ignored.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

// Enter moves on like Tab, following the order set by SetParameterTabOrder. In the wrap edit it
// goes back to the first edit of the list, so the parameters can be typed in a circle.
void TTransformDialog::Ed_AKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    // Consumes the key, so that Enter has no further effect after the focus has moved.
    Key = 0;
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (edit && edit == WrapEdit()) {
        Edits.front()->setFocus(Qt::TabFocusReason);
        return;
    }
    focusNextChild();
}

void TTransformDialog::Combo1Exit(QObject* Sender) {
    (void)Sender;
    // Runs on a change and again on leaving the list; the second run writes the same values.
    PenOfStyleBoxItem(Combo1->ItemIndex(), Image.PenStyle, Image.PenWidth);
}

void TTransformDialog::CbBoxBerExit(QObject* Sender) {
    (void)Sender;
    // An item without a brush style leaves the last valid one in place.
    if (const int style = BrushStyleOfBoxItem(CbBoxBer->ItemIndex()); style >= 0)
        Image.BrushStyle = static_cast<std::uint8_t>(style);
}

// Closing frees the form, so no member may be used once Close has taken effect; RunOk and Cancel
// therefore call it last.
void TTransformDialog::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TTransformDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // Marks Escape as handled before cancelling, so the focused control does not act on it too.
    key = 0;
    Btn_AbbruchClick(this);
}

}  // namespace kv
