// "Properties of groups".
#include "objects2d/management/GroupPropertiesDialog.h"

#include <QFont>
#include <QLineEdit>
#include <algorithm>

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/PropertyAnalysisWindow.h"
#include "objects2d/dialogs/ObjectStyleBoxes.h"
#include "objects2d/editing/ConstructionState.h"
#include "objects2d/management/GroupProperties.h"
#include "objects2d/management/ObjectGroupsChooser.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// How much lower the form and its frame are without the fill row.
constexpr int kFillRowHeight = 43;

}  // namespace

// Asks for the drawing properties of one kind of object and leaves them in the Group* variables.
// FormCreate resets these, sets up the style boxes and fits the form to the kind through
// AdaptToKind. Colours, font and box choices are stored as soon as they are made, while the fill
// check and the diameter are read only on OK. The objects' records are not written here.
// Cancelling does not restore the values but sets GroupPropsCancelled, so the opener has to look
// at that flag before using them.
GroupPropertiesDialog::GroupPropertiesDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form178"));
    SetCaption(QStringLiteral("Properties of groups"));
    SetUpTopicWindow(*this, kGroupPropertiesHelpContext);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 8, 382, 145});
    GroupBox3->SetCaption(QStringLiteral("Options of objects"));
    Lbl_Art = Make<Label>(GroupBox3, "Lbl_Art", {16, 28, 70, 16}, QStringLiteral("Line style:"));
    Combo1 = Make<ComboBox>(GroupBox3, "Combo1", {90, 24, 150, 22});
    BitBtn1 = Make<BitBtn>(GroupBox3, "BitBtn1", {252, 22, 90, 25}, QStringLiteral("&Colour"));
    Pan_Col = Make<Panel>(GroupBox3, "Pan_Col", {350, 27, 15, 15});
    Chb_Fuell = Make<CheckBox>(GroupBox3, "Chb_Fuell", {16, 66, 70, 17});
    Chb_Fuell->SetCaption(QStringLiteral("Fill"));
    CbBoxBer = Make<ComboBox>(GroupBox3, "CbBoxBer", {90, 62, 150, 31});
    Btn_Fuell = Make<BitBtn>(GroupBox3, "Btn_Fuell", {252, 62, 90, 25}, QStringLiteral("&Brush colour"));
    Pan_ColFuell = Make<Panel>(GroupBox3, "Pan_ColFuell", {350, 67, 15, 15});
    Lbl_Durchmesser = Make<Label>(GroupBox3, "Lbl_Durchmesser", {16, 108, 80, 16}, QStringLiteral("Diameter:"));
    Sp_DM = Make<SpinEdit>(GroupBox3, "Sp_DM", {100, 104, 50, 22});
    Sp_DM->SetMinValue(1);
    Sp_DM->SetMaxValue(5);
    Sp_DM->SetIncrement(1);
    Sp_DM->SetValue(3);
    // Arrows only: the number cannot be typed.
    if (auto* edit = Sp_DM->findChild<QLineEdit*>()) edit->setReadOnly(true);
    Lbl_Durchmesser->SetVisible(false);
    Sp_DM->SetVisible(false);
    // Takes the place of the line style row and overlaps its label and box. That works because
    // GroupControlsOf turns Font on only for kinds whose Line is off.
    Btn_Col1 = Make<BitBtn>(GroupBox3, "Btn_Col1", {16, 24, 90, 25}, QStringLiteral("&Font"));
    Btn_Col1->SetVisible(false);
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {88, 164, 100, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(c, "Btn_Abbruch", {210, 164, 100, 25}, QStringLiteral("C&ancel"));
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colour");
    FontDialog1 = new FontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->Title = QStringLiteral("Font");
    SetClientSize(398, 199);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Btn_Fuell->OnClick = [this](QObject* s) { Btn_FuellClick(s); };
    Btn_Col1->OnClick = [this](QObject* s) { Btn_Col1Click(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kGroupPropertiesHelpContext); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    // A choice is kept at once, as leaving the box keeps it.
    Combo1->OnChange = [this](QObject* s) { Combo1Exit(s); };
    Combo1->OnExit = [this](QObject* s) { Combo1Exit(s); };
    CbBoxBer->OnChange = [this](QObject* s) { CbBoxBerExit(s); };
    // Change and exit share one handler, which just stores the current entry, so running it twice
    // does no harm.
    CbBoxBer->OnExit = [this](QObject* s) { CbBoxBerExit(s); };
}

void GroupPropertiesDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("GroupBox3")});
    Pan_Col->SetColor(clBlack);
    Pan_ColFuell->SetColor(static_cast<TColor>(0xFF0000));
    // Has to precede the boxes, whose entries are drawn in the Group colours, or they could show
    // those of the previous opening.
    ResetGroupProperties();
    // The box gets a function instead of a colour, so it can ask for the current value whenever it
    // draws.
    MakePenStyleBox(Combo1, [] { return static_cast<TColor>(GroupLineColor); });
    MakeBrushStyleBox(CbBoxBer, [] { return static_cast<TColor>(GroupFillColor); });
    // Entry 0 stands for style 0 with width 1, and for pattern 0 in the other box, which matches
    // the values just reset.
    Combo1->SetItemIndex(0);
    CbBoxBer->SetItemIndex(0);
    // The window that is open tells where the kind comes from, and the group chooser goes first if
    // both exist. With neither, the form keeps the constructor's controls.
    if (gObjectGroupsChooser) AdaptToKind(GroupKind);
    else if (gPropertyAnalysisWindow) AdaptToKind(AnalysisObjectKind);
}

// Runs once per form: nothing hidden is shown again, and a second call would take another 43
// pixels off the height.
void GroupPropertiesDialog::AdaptToKind(const QString& kind) {
    const GroupControls shown = GroupControlsOf(kind);
    // The list needs its type spelled out, because the controls are of different classes and are
    // handled here as plain widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Art, Combo1, BitBtn1, Pan_Col})
        if (!shown.Line) w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Chb_Fuell, Btn_Fuell, Pan_ColFuell})
        if (!shown.FillColour) w->setVisible(false);
    if (!shown.FillPattern) CbBoxBer->SetVisible(false);
    if (shown.Diameter) {
        Lbl_Durchmesser->SetVisible(true);
        Sp_DM->SetVisible(true);
    }
    if (shown.Font) Btn_Col1->SetVisible(true);
    // Lower and Diameter never come together in GroupControlsOf. The diameter row starts at 104,
    // and a group shortened from 145 to 102 would cut it off.
    if (shown.Lower) {
        GroupBox3->SetHeight(GroupBox3->Height() - kFillRowHeight);
        // Buttons and form move up by the same amount as the frame, starting from their current
        // places, so the spacing set by the layout is kept.
        Btn_Ok->SetTop(Btn_Ok->Top() - kFillRowHeight);
        Btn_Abbruch->SetTop(Btn_Abbruch->Top() - kFillRowHeight);
        SetClientHeight(ClientHeight() - kFillRowHeight);
    }
}

void GroupPropertiesDialog::Combo1Exit(QObject* Sender) {
    (void)Sender;
    const PenChoice pen = PenChoiceOfEntry(Combo1->ItemIndex());
    GroupLineStyle = pen.Style;
    GroupLineWidth = pen.Width;
}

void GroupPropertiesDialog::CbBoxBerExit(QObject* Sender) {
    (void)Sender;
    GroupFillPattern = FillPatternOfEntry(CbBoxBer->ItemIndex());
}

void GroupPropertiesDialog::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    // A cancelled colour dialog leaves the variable, the sample panel and the box as they were.
    if (!ColorDialog1->Execute()) return;
    // Both colour buttons use this one dialog, so its result is copied out at once, before the
    // other button can replace it.
    GroupLineColor = static_cast<std::int32_t>(ColorDialog1->Color);
    Pan_Col->SetColor(ColorDialog1->Color);
    // The selected entry has not changed, so the box must be told to repaint in the new colour.
    Combo1->update();
}

void GroupPropertiesDialog::Btn_FuellClick(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    // The colour is kept even if "Fill" is unchecked, as that choice is stored separately in
    // GroupFilled.
    GroupFillColor = static_cast<std::int32_t>(ColorDialog1->Color);
    Pan_ColFuell->SetColor(ColorDialog1->Color);
    CbBoxBer->update();
}

void GroupPropertiesDialog::Btn_Col1Click(QObject* Sender) {
    (void)Sender;
    if (!FontDialog1->Execute()) return;
    const QFont& chosen = FontDialog1->Font;
    // A QFont carries no colour, so the dialog delivers it separately.
    GroupFontColor = static_cast<std::int32_t>(FontDialog1->FontColor);
    GroupFontName = chosen.family();
    // The size must fit a byte. QFont reports -1 for a font sized in pixels, which becomes 1, and
    // 300 becomes 255.
    GroupFontSize = static_cast<std::uint8_t>(std::clamp(chosen.pointSize(), 1, 255));
    // Packs the four switches as bits into one byte, so bold and italic together give fsBold |
    // fsItalic.
    GroupFontStyle = static_cast<std::uint8_t>((chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                                               (chosen.underline() ? fsUnderline : 0) |
                                               (chosen.strikeOut() ? fsStrikeOut : 0));
}

void GroupPropertiesDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // The boxes keep their choice when left; OK takes it in any case.
    Combo1Exit(Combo1);
    CbBoxBerExit(CbBoxBer);
    GroupFilled = Chb_Fuell->Checked() ? 1 : 0;
    // The control's limits of 1 and 5 keep the value well within a byte.
    GroupDiameter = static_cast<std::uint8_t>(Sp_DM->Value());
    // Set on OK only, so cancelling does not mark the construction as changed.
    ObjectsModified = 1;
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

void GroupPropertiesDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    // The flag is needed besides the modal result, because a form that is merely closed hands no
    // result to its opener.
    GroupPropsCancelled = 1;
    if (Modal()) SetModalResult(mrAbort);
    else Close();
}

void GroupPropertiesDialog::Beenden1Click(QObject* Sender) {
    (void)Sender;
    GroupPropsCancelled = 1;
    Close();
}

// The global pointer is cleared only while it still refers to this form, so closing an old form
// cannot wipe out the pointer to a newer one.
void GroupPropertiesDialog::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // The next opening makes a new form, with its defaults, even before
    // this one is gone.
    if (gGroupPropertiesDialog == this) gGroupPropertiesDialog = nullptr;
}

void GroupPropertiesDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    key = 0;
    // Esc counts as cancelling, and the flag is set before Close so that it already holds when the
    // closing begins.
    GroupPropsCancelled = 1;
    Close();
}

}  // namespace kv
