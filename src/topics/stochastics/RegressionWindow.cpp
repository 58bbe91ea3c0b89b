// Regression window: controls, menus, set-up and the editing of the two value
// lists.
#include "topics/stochastics/RegressionWindow.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

namespace {

constexpr std::uint16_t kEnter = 13;
// In this mask form # takes a digit or a sign and each 9 an optional digit, so up to six decimals
// can follow the comma. The 1 keeps the literal characters in the text, and the last field makes
// unfilled places blanks, which is why the typed text goes through StripBlanks before it is used.
constexpr char16_t kValueMask[] = u"#99999999,999999;1; ";
constexpr int kAlignWidth = kRegressionAlignWidth;
constexpr int kAlignDecimals = kRegressionAlignDecimals;

constexpr PrintCommand kPrint37[] = {{"Ausdrucken1", u"Print", ReportForm::Results, kReportRegression, 3}};

// LayoutNames repeats the object names that BuildTopPanel gives to the direct children of
// Pan_Oben. A control renamed there has to be renamed here too.
constexpr TopicWindowValues kValues37{
    .Unit = 37,
    .Caption = u" Regression",
    .StatusText = u" Regression",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5800,
    .StyleIndex = kStyleRegression,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Rg_Werte Lb_XWerte Lb_YWerte Lb_Regress_Art "
                   u"Ed_EingabeX Ed_EingabeY",
    .Print = kPrint37,
};

// The models and names of the six kinds; the report splits them at the
// first double blank.
constexpr const char16_t* kKindItems[] = {
    u"Y = M*X+N            linear",      u"Y = A+B*LN(X)       logarithmic", u"Y = A*X^B             geometric",
    u"Y = A+B/X             reciproc",   u"Y = A*B^X             exponential",
    u"Y = A+B*SIN(X)      trigonometric"};

// The client area is 824 by 420, the top panel's 372 plus the bottom panel's 48.
constexpr int kWidth = 824;
constexpr int kTopHeight = 372;
constexpr int kBottomHeight = 48;

}  // namespace

// The order matters: BindHandlers dereferences menu items, edits, lists and buttons, so it has to
// come after the three Build methods that create them.
RegressionWindow::RegressionWindow(QWidget* parent) : TopicForm(parent, kValues37) {
    setObjectName(QStringLiteral("Form37"));
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    BuildTopPanel();
    BuildBottomPanel();
    BindHandlers();
}

void RegressionWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.CloseItem = false;
    // The menu is filled through callbacks, so these members get their values while
    // BuildStandardMenu runs and not at this point.
    menu.AddMenus = [this](MainMenu* bar) {
        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        M_Neu = Make<MenuItem>(Datei1, "M_Neu", {}, QStringLiteral("&New"));
        ffnen1 = Make<MenuItem>(Datei1, "ffnen1", {}, QStringLiteral("Open"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
        Speichernunter1 = Make<MenuItem>(Datei1, "Speichernunter1", {}, QStringLiteral("Save as..."));
        M_Neu->SetEnabled(false);   // until a file has been loaded or saved
        N7 = Make<MenuItem>(Datei1, "N7", {}, QStringLiteral("-"));
        M_Neu->OnClick = [this](QObject* Sender) { M_NeuClick(Sender); };
        ffnen1->OnClick = [this](QObject* Sender) { ffnen1Click(Sender); };
        Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
        Speichernunter1->OnClick = [this](QObject* Sender) { Speichernunter1Click(Sender); };
    };
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiell11 = Make<MenuItem>(examples, "Beispiell11", {}, QStringLiteral("Example &1 numerically"));
        Beispiel12 = Make<MenuItem>(examples, "Beispiel12", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {}, QStringLiteral("Example &2 numerically"));
        Beispiel22 = Make<MenuItem>(examples, "Beispiel22", {}, QStringLiteral("Example 2 g&raphically"));
        Beispiel31 = Make<MenuItem>(examples, "Beispiel31", {}, QStringLiteral("Example &3 numerically"));
        Beispiel32 = Make<MenuItem>(examples, "Beispiel32", {}, QStringLiteral("Example 3 gr&aphically"));
    };
    BuildStandardMenu(menu);
    // Has to follow BuildStandardMenu, whose AddExamples callback creates the three items passed
    // here.
    AddGraphicExampleItems({Beispiel12, Beispiel22, Beispiel32});
}

void RegressionWindow::BuildTopPanel() {
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    for (Panel* panel : {Pan_Oben}) {
        panel->SetBevelOuter(BevelCut::None);
        panel->SetColor(kTopicFaceColor);
    }
    Pan_Oben->SetAlign(Align::Client);

    // Input: the side, the two edits and the editing buttons.
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, 200, 360}, QStringLiteral("Input"));
    // The radio group, the edits and the lists are children of the panel and not of the group box
    // around them, so their positions count from the panel. The labels count from the box: Label1
    // at (12, 104) in Groupbox1 lies at (20, 108) on the panel. Being created after the box, these
    // controls are stacked above it.
    Rg_Werte = Make<RadioGroup>(Pan_Oben, "Rg_Werte", {16, 24, 184, 70}, QStringLiteral("Values"));
    Rg_Werte->Items().Add(QStringLiteral("X - values"));
    Rg_Werte->Items().Add(QStringLiteral("Y - values"));
    // X is chosen before BindHandlers assigns OnClick, so Rg_WerteClick cannot run while the edits
    // and lists it uses are still missing.
    Rg_Werte->SetItemIndex(0);
    Make<Label>(Groupbox1, "Label1", {12, 104, 20, 16}, QStringLiteral("X:"));
    Make<Label>(Groupbox1, "Label2", {12, 136, 20, 16}, QStringLiteral("Y:"));
    Ed_EingabeX = Make<MaskEdit>(Pan_Oben, "Ed_EingabeX", {40, 104, 160, 22});
    Ed_EingabeY = Make<MaskEdit>(Pan_Oben, "Ed_EingabeY", {40, 136, 160, 22});
    Btn_Uebernehmen = Make<Button>(Groupbox1, "Btn_Uebernehmen", {12, 176, 176, 28}, QStringLiteral("&Add"));
    Btn_Loeschen = Make<Button>(Groupbox1, "Btn_Loeschen", {12, 212, 176, 28}, QStringLiteral("&Delete"));
    Btn_Ersetzen = Make<Button>(Groupbox1, "Btn_Ersetzen", {12, 248, 176, 28}, QStringLiteral("&Replace"));
    Btn_Alles_Loesch =
        Make<Button>(Groupbox1, "Btn_Alles_Loesch", {12, 284, 176, 28}, QStringLiteral("D&elete all"));

    // The two value lists with their counts.
    // Each list is wide enough for the widest entry the edits give, aligned
    // on 10 integer places with 6 decimals ("  12345678.123456"), beside
    // its scroll bar.
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {216, 4, 328, 360}, QStringLiteral("Values"));
    Make<Label>(Groupbox2, "Label3", {8, 22, 90, 16}, QStringLiteral("X - values"));
    Make<Label>(Groupbox2, "Label4", {168, 22, 90, 16}, QStringLiteral("Y - values"));
    Lb_XWerte = Make<ListBox>(Pan_Oben, "Lb_XWerte", {224, 40, 152, 260});
    Lb_XWerte->setUniformItemSizes(true);   // rows of one height
    Lb_YWerte = Make<ListBox>(Pan_Oben, "Lb_YWerte", {384, 40, 152, 260});
    Lb_YWerte->setUniformItemSizes(true);   // rows of one height
    Make<Label>(Groupbox2, "Label5", {8, 304, 150, 16}, QStringLiteral("Quantity of x-values:"));
    Make<Label>(Groupbox2, "Label6", {8, 326, 150, 16}, QStringLiteral("Quantity of y-values:"));
    // Both counts start at "0" and are kept current by ShowCounts.
    Lbl_Links = Make<Label>(Groupbox2, "Lbl_Links", {160, 304, 40, 16}, QStringLiteral("0"));
    Lbl_Rechts = Make<Label>(Groupbox2, "Lbl_Rechts", {160, 326, 40, 16}, QStringLiteral("0"));

    // The kind, the results and the pens of the graph.
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {552, 4, 264, 160}, QStringLiteral("Type of regression"));
    Lb_Regress_Art = Make<ListBox>(Pan_Oben, "Lb_Regress_Art", {560, 24, 248, 132});
    // The items part model and name by runs of blanks, which keep their width in a monospaced
    // font. The style hint lets Qt choose another monospaced font where Courier New is not
    // installed.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(8);
    Lb_Regress_Art->setFont(fixed);
    // The position in the list is the kind number used by FitRegression, RegressionTerm and the
    // legend, so the order must match RegressionKindIndex.
    for (const char16_t* item : kKindItems) Lb_Regress_Art->Items().Add(QString::fromUtf16(item));
    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {552, 172, 264, 192}, QStringLiteral("Results"));
    Make<Label>(Groupbox4, "Label7", {8, 20, 180, 16}, QStringLiteral("Regression function:"));
    // The caption is a placeholder that is never meant to be read: FormCreate hides this label and
    // Lbl_Koeff through HideResults.
    Lbl_Regress = Make<Label>(Groupbox4, "Lbl_Regress", {8, 40, 250, 16}, QStringLiteral("Lbl_Regress"));
    Make<Label>(Groupbox4, "Label8", {8, 78, 180, 16}, QStringLiteral("Correlation coefficient:"));
    Lbl_Koeff = Make<Label>(Groupbox4, "Lbl_Koeff", {8, 98, 180, 16}, QStringLiteral("Lbl_Koeff"));
    Make<Label>(Groupbox4, "Label9", {8, 134, 80, 16}, QStringLiteral("Function"));
    Image1 = Make<Image>(Groupbox4, "Image1", {100, 136, 60, 12});
    Make<Label>(Groupbox4, "Label10", {8, 160, 80, 16}, QStringLiteral("Points"));
    Image2 = Make<Image>(Groupbox4, "Image2", {100, 160, 14, 14});
}

void RegressionWindow::BuildBottomPanel() {
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetColor(kTopicFaceColor);
    // The bottom panel keeps its height of 48 at the lower edge, and the client-aligned Pan_Oben
    // takes the rest.
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph = Make<Button>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {244, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
}

void RegressionWindow::BindHandlers() {
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Ersetzen->OnClick = [this](QObject* s) { Btn_ErsetzenClick(s); };
    Btn_Alles_Loesch->OnClick = [this](QObject* s) { Btn_Alles_LoeschClick(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Rg_Werte->OnClick = [this](QObject* s) { Rg_WerteClick(s); };
    Ed_EingabeX->OnClick = [this](QObject* s) { Ed_EingabeXClick(s); };
    Ed_EingabeY->OnClick = [this](QObject* s) { Ed_EingabeYClick(s); };
    // A click in a list is treated like a click in the edit of the same side: it chooses that side
    // and puts the focus in the edit.
    Lb_XWerte->OnClick = [this](QObject* s) { Ed_EingabeXClick(s); };
    Lb_YWerte->OnClick = [this](QObject* s) { Ed_EingabeYClick(s); };
    // One handler serves both edits, since it works on whichever edit is passed as the sender.
    Ed_EingabeX->OnExit = [this](QObject* s) { Ed_EingabeXExit(s); };
    Ed_EingabeY->OnExit = [this](QObject* s) { Ed_EingabeXExit(s); };
    Lb_XWerte->OnDblClick = [this](QObject* s) { Lb_XWerteDblClick(s); };
    Lb_YWerte->OnDblClick = [this](QObject* s) { Lb_YWerteDblClick(s); };
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    // These five items share a handler and pass themselves as the sender; the first example has a
    // handler of its own.
    for (MenuItem* item : {Beispiel12, Beispiel21, Beispiel22, Beispiel31, Beispiel32})
        item->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
}

// Brings the window into its empty state: no current file, nothing modified, the linear kind
// selected, no results shown. The controls already exist, as the constructor has made them.
void RegressionWindow::FormCreate() {
    TopicForm::FormCreate();
    DrawPenPreview(*Image1, 1);
    // The colour is read once here, so this sample shows the point colour that was set when the
    // form was created.
    Image2->Canvas().FillSolid(0, 0, Image2->Width(), Image2->Height(),
                               static_cast<TColor>(FillColours[kFillRegressionPoints]));
    Image2->update();
    Modified = FileKnown = false;
    CurrentFile.clear();
    LoadRecentFiles();
    SetEditMasks({Ed_EingabeX, Ed_EingabeY}, QString::fromUtf16(kValueMask));
    Lb_Regress_Art->SetItemIndex(0);
    // With empty lists there is nothing to calculate, draw, delete or replace. The Add button is
    // left out, because adding values is what makes the others usable.
    for (QWidget* w : {static_cast<QWidget*>(Btn_Berechnen), static_cast<QWidget*>(Btn_Graph),
                       static_cast<QWidget*>(Btn_Alles_Loesch), static_cast<QWidget*>(Btn_Loeschen),
                       static_cast<QWidget*>(Btn_Ersetzen)})
        w->setEnabled(false);
    HideResults();
}

// Runs at each activation and not just the first, so it refreshes the counts and returns the focus
// to the x edit with its text selected, ready to be overwritten.
void RegressionWindow::FormActivate() {
    TopicForm::FormActivate();
    AlignTypedNumberFields({Ed_EingabeX, Ed_EingabeY});
    Ed_EingabeX->setFocus();
    Ed_EingabeX->selectAll();
    ShowCounts();
}

// Enter acts as the Add button wherever the focus is in the form. Setting the key to 0 marks it as
// used, and the return keeps it from the base class.
void RegressionWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    if (key == kEnter) {
        key = 0;
        AlignTypedNumberFields({Ed_EingabeX, Ed_EingabeY});
        Btn_UebernehmenClick(this);
        // After a successful add the edit holds the reset zero; with it selected, the next number
        // typed replaces it, so a column can be entered with digits and Enter alone.
        ChosenEdit()->selectAll();
        return;
    }
    TopicForm::FormKeyDown(key, shift);
}

// --- value editing ------------------------------------------------------------------------

ListBox* RegressionWindow::ChosenList() const { return Rg_Werte->ItemIndex() == 1 ? Lb_YWerte : Lb_XWerte; }
MaskEdit* RegressionWindow::ChosenEdit() const { return Rg_Werte->ItemIndex() == 1 ? Ed_EingabeY : Ed_EingabeX; }
QStringList& RegressionWindow::ChosenEntered() { return Rg_Werte->ItemIndex() == 1 ? EnteredY : EnteredX; }

// The zero is written with the decimal sign in force and then aligned, so it has the same form as
// a typed number.
void RegressionWindow::ResetEdit(MaskEdit* edit) {
    edit->SetText(DecimalComma ? QStringLiteral("0,0") : QStringLiteral("0.0"));
    AlignTypedNumberFields({edit});
}

// Lbl_Rechts is more than display: RegressionHeader prints its caption as the number of values.
// Whatever changes a list's length therefore has to call this afterwards.
void RegressionWindow::ShowCounts() {
    Lbl_Links->SetCaption(IntToStr(Lb_XWerte->Items().Count()));
    Lbl_Rechts->SetCaption(IntToStr(Lb_YWerte->Items().Count()));
}

// Only the visibility changes; the captions keep their last text.
void RegressionWindow::HideResults() {
    Lbl_Regress->SetVisible(false);
    Lbl_Koeff->SetVisible(false);
}

void RegressionWindow::SetEditButtons(bool enabled) {
    Btn_Loeschen->SetEnabled(enabled);
    Btn_Ersetzen->SetEnabled(enabled);
}

// Needs equally many x and y values and at least three pairs: 3 and 3 enable the buttons, 3 and 2
// or 2 and 2 do not. FitRegression itself would accept two pairs.
void RegressionWindow::UpdateCalcButtons() {
    const int n = Lb_XWerte->Items().Count();
    const bool ready = n == Lb_YWerte->Items().Count() && n > 2;
    Btn_Graph->SetEnabled(ready);
    Btn_Berechnen->SetEnabled(ready);
}

// Adds the chosen edit's number to the list of the same side. The list receives the aligned form
// and ChosenEntered the text as typed, at the same index; Delete and Replace rely on this pairing.
void RegressionWindow::Btn_UebernehmenClick(QObject*) {
    // An empty field adds nothing (aligned, it would read as 0).
    if (!NumberFieldsFilled({ChosenEdit()})) return;
    AlignTypedNumberFields({Ed_EingabeX, Ed_EingabeY});
    Btn_Alles_Loesch->SetEnabled(true);
    if (Lb_XWerte->Items().Count() >= kMaxRegressionValues || Lb_YWerte->Items().Count() >= kMaxRegressionValues) {
        ShowCatalogueMessage(kMsgRegressionTooManyValues, {}, MsgDlgType::Information);
        HideResults();
        return;
    }
    ListBox* list = ChosenList();
    MaskEdit* edit = ChosenEdit();
    // Taken before ResetEdit overwrites the edit, and without the blanks that mask and alignment
    // put in.
    const QString typed = StripBlanks(edit->Text());
    // A text that is no number throws here. The typed texts, the modified mark and the edit are
    // changed only afterwards, so a failed add leaves them as they were and the input can be
    // corrected.
    try {
        AddAlignedNumber(list, 0, typed, kAlignWidth, kAlignDecimals);
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    SetEditButtons(true);
    ChosenEntered() << typed;
    Modified = true;
    ResetEdit(edit);
    // The new entry becomes the selected one, so Delete or Replace can act on it at once.
    list->SetItemIndex(list->Items().Count() - 1);
    edit->setFocus();
    UpdateCalcButtons();
    ShowCounts();
}

void RegressionWindow::Btn_LoeschenClick(QObject*) {
    ListBox* list = ChosenList();
    MaskEdit* edit = ChosenEdit();
    const int selected = list->ItemIndex();
    // Without a selection nothing is removed and nothing is marked as modified, but the buttons
    // and counts below are still brought up to date.
    if (selected >= 0) {
        list->Items().Delete(selected);
        QStringList& entered = ChosenEntered();
        // The typed text goes with its list entry to keep the indices paired. The test covers a
        // list that has more entries than typed texts.
        if (selected < entered.size()) entered.removeAt(selected);
        Modified = true;
        // The selection moves to the entry above: deleting index 3 selects 2, and deleting index 0
        // selects the new first entry. Repeated clicks can thus remove one entry after another.
        if (list->Items().Count() > 0) list->SetItemIndex(selected > 0 ? selected - 1 : 0);
    }
    edit->setFocus();
    // "Delete all" concerns both lists and stays enabled until both are empty, while Delete and
    // Replace depend on the chosen list alone.
    if (Lb_XWerte->Items().Count() == 0 && Lb_YWerte->Items().Count() == 0) Btn_Alles_Loesch->SetEnabled(false);
    if (list->Items().Count() == 0) SetEditButtons(false);
    UpdateCalcButtons();
    ShowCounts();
}

void RegressionWindow::Btn_ErsetzenClick(QObject*) {
    ListBox* list = ChosenList();
    MaskEdit* edit = ChosenEdit();
    const int selected = list->ItemIndex();
    // Needs a selected entry to overwrite and a filled edit; otherwise the click has no effect.
    if (selected < 0 || !NumberFieldsFilled({edit})) return;
    const QString typed = StripBlanks(edit->Text());
    try {
        // The 1 asks for the selected entry to be replaced, where Add passes 0 to append. As
        // there, a conversion error leaves the typed text and the modified mark unchanged.
        AddAlignedNumber(list, 1, typed, kAlignWidth, kAlignDecimals);
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    QStringList& entered = ChosenEntered();
    if (selected < entered.size()) entered[selected] = typed;
    Modified = true;
    // The same entry is selected again for a further edit. The list lengths have not changed, so
    // neither the counts nor the calculation buttons need an update.
    list->SetItemIndex(selected);
    ResetEdit(edit);
    edit->setFocus();
}

// Empties both sides whatever the radio group shows, lists and typed texts together so that their
// indices stay paired.
void RegressionWindow::Btn_Alles_LoeschClick(QObject*) {
    EnteredX.clear();
    EnteredY.clear();
    Lb_XWerte->Clear();
    Lb_YWerte->Clear();
    Ed_EingabeX->SetText(QString());
    Ed_EingabeY->SetText(QString());
    // The mask is set again on the emptied edits before they are aligned.
    SetEditMasks({Ed_EingabeX, Ed_EingabeY}, QString::fromUtf16(kValueMask));
    AlignTypedNumberFields({Ed_EingabeX, Ed_EingabeY});
    // Emptying the lists counts as a change like any other edit.
    Modified = true;
    ShowCounts();
    HideResults();
    // The same five buttons that FormCreate disables, since the lists are empty again.
    for (Button* b : {Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Loeschen, Btn_Ersetzen}) b->SetEnabled(false);
}

void RegressionWindow::SelectSide(int side) {
    // Leaves the radio group untouched when the side is already chosen.
    if (Rg_Werte->ItemIndex() != side) Rg_Werte->SetItemIndex(side);
}

void RegressionWindow::Rg_WerteClick(QObject*) {
    MaskEdit* edit = ChosenEdit();
    edit->setFocus();
    // The other list may be empty while this one is not, so Delete and Replace are set anew for
    // the side just chosen.
    SetEditButtons(ChosenList()->Items().Count() > 0);
}

// The sender decides the side: the y edit or the y list means y, anything else x. This is how one
// method serves both edits and both lists.
void RegressionWindow::Ed_EingabeXClick(QObject* Sender) {
    const bool y = Sender == Ed_EingabeY || Sender == Lb_YWerte;
    SelectSide(y ? 1 : 0);
    MaskEdit* edit = y ? Ed_EingabeY : Ed_EingabeX;
    edit->setFocus();
    edit->selectAll();
}

// Without a sender the shared handler would choose x, so the y edit is put in its place.
void RegressionWindow::Ed_EingabeYClick(QObject* Sender) { Ed_EingabeXClick(Sender ? Sender : Ed_EingabeY); }

void RegressionWindow::Ed_EingabeXExit(QObject* Sender) {
    // The cast gives null for no sender or another kind of control, and nothing happens then.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        AlignTypedNumberFields({edit});
        edit->selectAll();
    }
}

// Copies the selected entry back into the edit of its side, where it can be changed and written
// back with Replace. The list itself stays as it is.
void RegressionWindow::Lb_XWerteDblClick(QObject* Sender) {
    const bool y = Sender == Lb_YWerte;
    ListBox* list = y ? Lb_YWerte : Lb_XWerte;
    MaskEdit* edit = y ? Ed_EingabeY : Ed_EingabeX;
    const int selected = list->ItemIndex();
    if (selected < 0) return;
    const QString entry = list->Items()[selected];
    // Text before the first blank is dropped. The aligned "  12345678.123456" has its first blank
    // at 0, so all of it is kept and trimmed to "12345678.123456"; "7 2.5" would give "2.5". An
    // entry without a blank is taken whole.
    const qsizetype blank = entry.indexOf(u' ');
    edit->SetText(Trim(blank < 0 ? entry : entry.mid(blank)));
    AlignTypedNumberFields({edit});
    edit->setFocus();
    edit->selectAll();
    // Chooses the side of the clicked list, so that Replace works on the entry just copied.
    SelectSide(y ? 1 : 0);
}

// Supplies the y list when there is no sender, as the shared handler would otherwise read the x
// list.
void RegressionWindow::Lb_YWerteDblClick(QObject* Sender) { Lb_XWerteDblClick(Sender ? Sender : Lb_YWerte); }

}  // namespace kv
