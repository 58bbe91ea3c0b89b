// "Options" of the construction's auxiliary graphics.
#include "objects2d/management/ConstructionOptionsDialog.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/dialogs/ObjectStyleBoxes.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// The rows of the two line pens and the reference point switch, left out
// outside the two constructions.
constexpr int kLineRowsHeight = 135;

}  // namespace

// Builds the window in its full form, with the rows for both line pens, and connects the handlers.
// The current option values are filled in by FormCreate, which also shortens the window where
// those rows do not apply.
ConstructionOptionsDialog::ConstructionOptionsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form175"));
    SetCaption(QStringLiteral("Options"));
    SetUpTopicWindow(*this, kConstructionOptionsHelpContext);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 8, 354, 200});
    GroupBox3->SetCaption(QStringLiteral("Options"));
    Lbl_Hilfslinie = Make<Label>(GroupBox3, "Lbl_Hilfslinie", {16, 22, 150, 16}, QStringLiteral("Auxiliary lines"));
    Combo1 = Make<ComboBox>(GroupBox3, "Combo1", {16, 40, 170, 22});
    BitBtn1 = Make<BitBtn>(GroupBox3, "BitBtn1", {198, 38, 100, 25}, QStringLiteral("&Colour"));
    Pan_Col = Make<Panel>(GroupBox3, "Pan_Col", {310, 41, 20, 20});
    Lbl_Spiegel = Make<Label>(GroupBox3, "Lbl_Spiegel", {16, 72, 150, 16}, QStringLiteral("Reflection line"));
    Combo2 = Make<ComboBox>(GroupBox3, "Combo2", {16, 90, 170, 22});
    BitBtn2 = Make<BitBtn>(GroupBox3, "BitBtn2", {198, 88, 100, 25}, QStringLiteral("Co&lour"));
    Pan_Col_Spiegel = Make<Panel>(GroupBox3, "Pan_Col_Spiegel", {310, 91, 20, 20});
    Chb_Refpkt = Make<CheckBox>(GroupBox3, "Chb_Refpkt", {16, 126, 200, 17});
    Chb_Refpkt->SetCaption(QStringLiteral("Show reference points"));
    Lbl_Fuell = Make<Label>(GroupBox3, "Lbl_Fuell", {16, 166, 176, 16}, QStringLiteral("Brush color auxiliary points"));
    BitBtn3 = Make<BitBtn>(GroupBox3, "BitBtn3", {198, 162, 100, 25}, QStringLiteral("Colo&ur"));
    Pan_Hilfspkt = Make<Panel>(GroupBox3, "Pan_Hilfspkt", {310, 165, 20, 20});
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 214, 354, 46});
    GroupBox2->SetCaption(QStringLiteral("Save"));
    Chb_Speichern = Make<CheckBox>(GroupBox2, "Chb_Speichern", {16, 20, 200, 17});
    Chb_Speichern->SetCaption(QStringLiteral("Save options"));
    // Ends at 268 + 41 = 309, the client height set below; FormCreate places it again after the
    // height has changed.
    Panel1 = Make<Panel>(c, "Panel1", {0, 268, 370, 41});
    Btn_Ok = Make<BitBtn>(Panel1, "Btn_Ok", {8, 8, 110, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Panel1, "Btn_Abbruch", {130, 8, 110, 25}, QStringLiteral("C&ancel"));
    Btn_Urzustand = Make<BitBtn>(Panel1, "Btn_Urzustand", {252, 8, 110, 25}, QStringLiteral("&Origin state"));
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colour");
    SetClientSize(370, 309);

    // The style lists are not reached with Tab; a choice counts once the
    // list is left (or at once, as leaving it would).
    for (ComboBox* box : {Combo1, Combo2}) box->setFocusPolicy(Qt::ClickFocus);
    Combo1->OnExit = [this](QObject* s) { Combo1Exit(s); };
    // The same handler serves change and exit. It only translates the selected entry into the
    // working pen, so running twice for one choice does no harm.
    Combo1->OnChange = [this](QObject* s) { Combo1Exit(s); };
    Combo2->OnExit = [this](QObject* s) { Combo2Exit(s); };
    Combo2->OnChange = [this](QObject* s) { Combo2Exit(s); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    // The colour panel acts like the button beside it; the other two panels do the same for
    // theirs.
    Pan_Col->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](QObject* s) { BitBtn2Click(s); };
    Pan_Col_Spiegel->OnClick = [this](QObject* s) { BitBtn2Click(s); };
    BitBtn3->OnClick = [this](QObject* s) { BitBtn3Click(s); };
    Pan_Hilfspkt->OnClick = [this](QObject* s) { BitBtn3Click(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Btn_Urzustand->OnClick = [this](QObject* s) { Btn_UrzustandClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kConstructionOptionsHelpContext); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
}

void ConstructionOptionsDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")});
    // Outside the two constructions only the colour of the auxiliary points and the save group
    // remain visible.
    if (!IsConstructionStyle(GraphStyleIndex)) {
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, BitBtn1, BitBtn2, Pan_Col, Pan_Col_Spiegel,
                                                          Lbl_Hilfslinie, Lbl_Spiegel, Chb_Refpkt})
            w->setVisible(false);
        // With the constructor's sizes the group shrinks from 200 to 65 pixels; the colour button
        // moves from 162 to 27 and ends at 52, still inside. The save group and the window's lower
        // edge move up by the same 135 pixels.
        GroupBox3->SetHeight(GroupBox3->Height() - kLineRowsHeight);
        for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Fuell, BitBtn3, Pan_Hilfspkt, GroupBox2})
            w->move(w->x(), w->y() - kLineRowsHeight);
        SetClientHeight(ClientHeight() - kLineRowsHeight);
    }
    // The buttons stay at the foot of the window.
    Panel1->SetTop(ClientHeight() - Panel1->Height());
    // Working copies: the handlers change these, and the option variables stay as they are until
    // OK. They are filled even when the line rows are hidden, so that OK then hands the line pens
    // back unchanged.
    NewHelplineColor = HelplineColor;
    NewHelplinePenStyle = HelplinePenStyle;
    NewHelplineWidth = HelplineWidth;
    NewMirrorLineColor = MirrorLineColor;
    NewMirrorLinePenStyle = MirrorLinePenStyle;
    NewMirrorLineWidth = MirrorLineWidth;
    NewReferencePointColor = ReferencePointColor;
    // The function reads the working colour each time it is called, so the box can follow a colour
    // chosen later. The constructor adds no items to the boxes, so this comes before an entry is
    // selected.
    MakePenStyleBox(Combo1, [this] { return NewHelplineColor; });
    MakePenStyleBox(Combo2, [this] { return NewMirrorLineColor; });
    // A pen style outside the four known ones gives -1, which leaves the box without a selection.
    Combo1->SetItemIndex(OptionStyleEntryOf(HelplinePenStyle, HelplineWidth));
    Combo2->SetItemIndex(OptionStyleEntryOf(MirrorLinePenStyle, MirrorLineWidth));
    Pan_Col->SetColor(HelplineColor);
    Pan_Col_Spiegel->SetColor(MirrorLineColor);
    Pan_Hilfspkt->SetColor(ReferencePointColor);
    Chb_Refpkt->SetChecked(ReferencePointsOption != 0);
    // Starts unticked at each opening, so writing to Global.ini takes a deliberate choice each
    // time.
    Chb_Speichern->SetChecked(false);
}

void ConstructionOptionsDialog::Combo1Exit(QObject* Sender) {
    (void)Sender;
    // Also runs when the list is left without a change. Entry 4 gives the solid pen with width 2,
    // the others width 1; with no selection the working style stays and only the width becomes 1.
    TakeOptionStyleEntry(Combo1->ItemIndex(), NewHelplinePenStyle, NewHelplineWidth);
}

void ConstructionOptionsDialog::Combo2Exit(QObject* Sender) {
    (void)Sender;
    TakeOptionStyleEntry(Combo2->ItemIndex(), NewMirrorLinePenStyle, NewMirrorLineWidth);
}

// Writes to colour only after a confirmed choice; on false the caller's working colour is
// untouched and its handler stops. All three colour buttons share this one dialog.
bool ConstructionOptionsDialog::ChooseColour(TColor& colour) {
    // The dialog starts from the colour last chosen in it.
    if (!ColorDialog1->Execute()) return false;
    colour = ColorDialog1->Color;
    return true;
}

void ConstructionOptionsDialog::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    if (!ChooseColour(NewHelplineColor)) return;
    Pan_Col->SetColor(NewHelplineColor);
    // The box's colour function now returns the new colour, so the box is asked to repaint.
    Combo1->update();
}

void ConstructionOptionsDialog::BitBtn2Click(QObject* Sender) {
    (void)Sender;
    if (!ChooseColour(NewMirrorLineColor)) return;
    Pan_Col_Spiegel->SetColor(NewMirrorLineColor);
    Combo2->update();
}

void ConstructionOptionsDialog::BitBtn3Click(QObject* Sender) {
    (void)Sender;
    if (!ChooseColour(NewReferencePointColor)) return;
    // No style list shows this colour, so the panel is the only thing to refresh.
    Pan_Hilfspkt->SetColor(NewReferencePointColor);
}

void ConstructionOptionsDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // Filled by position in the field order of ConstructionOptionValues. The check box is read
    // here directly and has no working copy; when hidden it still holds the value FormCreate gave
    // it, so the switch does not change.
    const ConstructionOptionValues chosen{NewHelplineColor,   NewHelplinePenStyle,   NewHelplineWidth,
                                          NewMirrorLineColor, NewMirrorLinePenStyle, NewMirrorLineWidth,
                                          Chb_Refpkt->Checked(), NewReferencePointColor};
    // Without the tick Global.ini keeps its old values, and the choice affects only the option
    // variables.
    if (Chb_Speichern->Checked()) SaveConstructionOptions(chosen);
    ApplyConstructionOptions(chosen);
    CloseWith(mrOk);
}

void ConstructionOptionsDialog::Btn_UrzustandClick(QObject* Sender) {
    (void)Sender;
    // Bypasses the working copies and the save box: the factory values go to Global.ini in any
    // case, and choices made in the window are dropped. The check box for the reference points has
    // no influence either, as that switch keeps its running value.
    RestoreFactoryConstructionOptions();
    CloseWith(mrOk);
}

void ConstructionOptionsDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    // Tells code outside the window that it was cancelled, so it is set before closing. The
    // options need no restoring, since up to here only working copies have changed.
    ObjectDialogCancelled = 1;
    CloseWith(mrCancel);
}

void ConstructionOptionsDialog::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

// In a modal run the result ends the dialog and reaches the caller; otherwise there is no one to
// receive it and the window just closes.
void ConstructionOptionsDialog::CloseWith(int result) {
    if (Modal()) SetModalResult(result);
    else Close();
}

void ConstructionOptionsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    key = 0;
    // Esc takes the same path as the Cancel button, including the cancel flag.
    Btn_AbbruchClick(this);
}

void ConstructionOptionsDialog::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // The window is freed after closing, so the global pointer must not keep pointing at it. The
    // comparison leaves the pointer alone when it refers to another instance.
    if (gConstructionOptionsDialog == this) gConstructionOptionsDialog = nullptr;
}

}  // namespace kv
