// Formula library window: controls, the caller's layout, "&Use", "&Back",
// "&Delete" and the example formula library.
#include "topics/calculus/FormulaLibraryWindow.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/CalculusMessages.h"

namespace kv {

namespace {

// The print command and the window values sit at namespace scope because the constructor passes
// kValues113 on to the base class, and the command array has to live as long as the values that
// name it.
constexpr PrintCommand kPrint113[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFormulaLibrary, 1}};
constexpr CalculusWindowValues kValues113{
    {.Unit = 113, .Caption = u"Formula library", .HelpContext = 1500, .LayoutNames = u"GroupBox1",
     .Print = kPrint113, .FocusPanel = nullptr}};
// Constructed with the program's static objects, so the values are handed over without any window
// having been made.
const CalculusWindowRegistration kValues113Registration{kValues113};

constexpr int kClientWidth = 420;
constexpr int kFrameAllowance = 44;      // caption and menu bar above the client area
// These heights include the frame, so each use subtracts kFrameAllowance before setting the client
// size: 440 - 44 = 396, 521 - 44 = 477 and 495 - 44 = 451. A new layout height has to be given in
// the same way.
constexpr int kHeightOneRow = 440;       // the window heights of the three layouts
constexpr int kHeightPair = 521;
constexpr int kHeightEquation = 495;

}  // namespace

FormulaLibraryWindow::FormulaLibraryWindow(QWidget* parent) : CalculusTopicForm(parent, kValues113) {
    setObjectName(QStringLiteral("Form113"));
    StandardMenuOptions menu;
    menu.Examples = false;
    // The callback must be set before BuildStandardMenu receives the options. The item pointers
    // stay null until it has run, and EnterShowState uses BspBib_Laden without testing it.
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele2 = Make<MenuItem>(bar, "Beispiele2", {}, QStringLiteral("&Examples"));
        BspBib_Laden = Make<MenuItem>(Beispiele2, "BspBib_Laden", {}, QStringLiteral("Example - Load formula library"));
        BspBib_Speichern = Make<MenuItem>(Beispiele2, "BspBib_Speichern", {},
                                          QStringLiteral("Example - Load and save formula library"));
        BspBib_Laden->OnClick = [this](QObject* Sender) { BspBib_LadenClick(Sender); };
        BspBib_Speichern->OnClick = [this](QObject* Sender) { BspBib_SpeichernClick(Sender); };
    };
    BuildStandardMenu(menu);
    SetClientSize(kClientWidth, kHeightOneRow - kFrameAllowance);

    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 0, kClientWidth - 16, 310}, QStringLiteral("Formula library"));
    Lb_Formeln = Make<ListBox>(GroupBox1, "Lb_Formeln", {10, 20, kClientWidth - 36, 250});
    Label1 = Make<Label>(GroupBox1, "Label1", {12, 282, 160, 16}, QStringLiteral("Count of saved formulae:"));
    Lbl_Anz = Make<Label>(GroupBox1, "Lbl_Anz", {176, 282, 60, 16}, QStringLiteral("0"));

    // Both choice boxes start at the same position, 8, 336, so ApplyLayout must never leave both
    // visible. The radio buttons are made in the narrow box, and the Equation layout moves them to
    // the wide one.
    Gb_Auswahl1 = Make<GroupBox>(this, "Gb_Auswahl1", {8, 336, 220, 66}, QStringLiteral("Function"));
    Gb_Auswahl2 = Make<GroupBox>(this, "Gb_Auswahl2", {8, 336, kClientWidth - 16, 44}, QStringLiteral("Function"));
    Rb_Links = Make<RadioButton>(Gb_Auswahl1, "Rb_Links", {24, 16, 180, 20}, QStringLiteral("Left"));
    Rb_Rechts = Make<RadioButton>(Gb_Auswahl1, "Rb_Rechts", {24, 40, 180, 20}, QStringLiteral("Right"));
    // Left is the default, so TargetEdit falls back to the caller's first field unless the focus
    // test in FormCreate or the user picks the right one.
    Rb_Links->SetChecked(true);

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 0, kClientWidth, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Zurueck = Make<BitBtn>(Pan_Unten, "Btn_Zurueck", {8, 10, 95, 28}, QStringLiteral("&Back"));
    Btn_Uebernehmen = Make<BitBtn>(Pan_Unten, "Btn_Uebernehmen", {111, 10, 95, 28}, QStringLiteral("&Use"));
    Btn_Form_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Form_Loeschen", {214, 10, 95, 28}, QStringLiteral("&Delete"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {317, 10, 95, 28}, QStringLiteral("Cl&ose"));
    // There is nothing to put back until "&Use" has written a formula.
    Btn_Zurueck->SetEnabled(false);

    Btn_Uebernehmen->OnClick = [this](QObject* Sender) { Btn_UebernehmenClick(Sender); };
    Btn_Zurueck->OnClick = [this](QObject* Sender) { Btn_ZurueckClick(Sender); };
    Btn_Form_Loeschen->OnClick = [this](QObject* Sender) { Btn_Form_LoeschenClick(Sender); };
    Lb_Formeln->OnDblClick = [this](QObject* Sender) { Lb_FormelnDblClick(Sender); };
    BindCloseButton(Btn_Fertig);
}

// Works out which topic window opened the library, keeps its current formulas for "&Back", then
// fits the layout and the list to it. The loop has no break, so a later matching caller replaces
// what an earlier one set. With no match the layout stays OneRow and caller_ stays null, which
// leaves the list empty.
void FormulaLibraryWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    LibraryLayout layout = LibraryLayout::OneRow;
    for (const LibraryCaller& caller : LibraryCallers()) {
        if (!caller.Applies()) continue;
        caller_ = &caller;
        layout = caller.Layout;
        Edit* first = caller.First();
        Edit* second = caller.Second();
        // A caller may have no second field, or a field that does not exist now; its formula is
        // then kept as an empty string.
        CurrentFormula1 = first ? first->Text() : QString();
        CurrentFormula2 = second ? second->Text() : QString();
        if (caller.Trimmed) {
            CurrentFormula1 = Trim(CurrentFormula1);
            CurrentFormula2 = Trim(CurrentFormula2);
        }
        if (layout != LibraryLayout::OneRow) {
            // QWidget::focusWidget gives the child of the caller's window that last held the
            // focus, even while another window is active. The choice can therefore start on the
            // field the user was typing in.
            const QWidget* active = first ? first->window()->focusWidget() : nullptr;
            // The test for null matters: without it, a missing focus widget would equal a missing
            // second field and choose the right side.
            if (active && active == second) Rb_Rechts->SetChecked(true);
            else if (active && active == first) Rb_Links->SetChecked(true);
        }
        // Only a Pair takes its captions from the caller's row; ApplyLayout sets fixed ones for an
        // Equation.
        if (layout == LibraryLayout::Pair) {
            Rb_Links->SetCaption(QString::fromUtf16(caller.Caption1));
            Rb_Rechts->SetCaption(QString::fromUtf16(caller.Caption2));
        }
    }
    ApplyLayout(layout);
    Lb_Formeln->Clear();
    const QStringList store = ReadFormulaFileOrCreate(FormulaStorePath());
    // One store serves several callers, so only the lines of this caller's class are listed. The
    // count shown is that of the listed lines, not of the whole store.
    if (caller_) Lb_Formeln->Items().AddStrings(LinesOfClass(store, caller_->StoreLines));
    SetCount();
}

void FormulaLibraryWindow::ApplyLayout(LibraryLayout layout) {
    switch (layout) {
    case LibraryLayout::OneRow:
        Gb_Auswahl1->Hide();
        Gb_Auswahl2->Hide();
        SetClientSize(kClientWidth, kHeightOneRow - kFrameAllowance);
        break;
    case LibraryLayout::Pair:
        // In two rows: the right one at 32, 376 of the window.
        Gb_Auswahl1->Show();
        Gb_Auswahl2->Hide();
        SetClientSize(kClientWidth, kHeightPair - kFrameAllowance);
        break;
    case LibraryLayout::Equation:
        // Side by side in the wide box: the right one at 232, 352 of the window.
        Rb_Links->SetCaption(QStringLiteral("Left side of equation"));
        Rb_Rechts->SetCaption(QStringLiteral("Right side of equation"));
        for (RadioButton* button : {Rb_Links, Rb_Rechts}) {
            // Qt hides a widget when its parent changes, so each button has to be shown again
            // explicitly. Both move together because Qt makes radio buttons exclusive among those
            // with the same parent.
            button->setParent(Gb_Auswahl2);
            button->show();
        }
        Rb_Rechts->SetBounds(224, 16, 180, 20);
        Gb_Auswahl2->Show();
        Gb_Auswahl1->Hide();
        SetClientSize(kClientWidth, kHeightEquation - kFrameAllowance);
        break;
    }
}

void FormulaLibraryWindow::FormActivate() {
    CalculusTopicForm::FormActivate();
    const bool items = Lb_Formeln->Items().Count() > 0;
    // Each activation puts the selection back on the first line. The focus is set only if the list
    // can take it at that moment.
    if (items) {
        if (Lb_Formeln->isVisible() && Lb_Formeln->isEnabled()) Lb_Formeln->SetFocus();
        Lb_Formeln->SetItemIndex(0);
    }
    // While the example library is shown, nothing of it can be deleted from the store.
    Btn_Form_Loeschen->SetEnabled(items && !showState_);
    Btn_Uebernehmen->SetEnabled(items);
}

void FormulaLibraryWindow::SetCount() { Lbl_Anz->SetCaption(IntToStr(Lb_Formeln->Items().Count())); }

// The fields are asked for at each call instead of being kept as pointers, so the answer follows
// the caller's present state. The result is null without a caller or when its first field is
// missing, and users must test for that.
Edit* FormulaLibraryWindow::TargetEdit() const {
    if (!caller_) return nullptr;
    Edit* second = caller_->Second();
    if (second && Rb_Rechts->Checked()) return second;
    return caller_->First();
}

void FormulaLibraryWindow::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // With no line selected the index is negative, and the click changes nothing.
    if (index < 0 || index >= Lb_Formeln->Items().Count()) return;
    if (Edit* target = TargetEdit()) target->SetText(Lb_Formeln->Items()[index]);
    Btn_Zurueck->SetEnabled(true);
}

// Takes the same path as "&Use" and then closes the window, whether or not a formula was written.
void FormulaLibraryWindow::Lb_FormelnDblClick(QObject* Sender) {
    Btn_UebernehmenClick(Sender);
    Close();
}

void FormulaLibraryWindow::Btn_ZurueckClick(QObject* Sender) {
    (void)Sender;
    // Both fields are restored, since the user may have written to left and right in turn. The
    // values date from FormCreate, so one click undoes any number of uses: after x^2 is replaced
    // by A and then by B, x^2 returns, not A.
    if (caller_) {
        if (Edit* first = caller_->First()) first->SetText(CurrentFormula1);
        if (Edit* second = caller_->Second()) second->SetText(CurrentFormula2);
    }
    Btn_Zurueck->SetEnabled(false);
}

void FormulaLibraryWindow::Btn_Form_LoeschenClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    if (index < 0 || index >= Lb_Formeln->Items().Count()) return;
    // The text is copied because the store is searched by the line itself, not by its row; the
    // list shows a filtered selection, so its row numbers need not match those of the file.
    const QString item = Lb_Formeln->Items()[index];
    if (AskCatalogueMessage(kMessageDeleteFormula, {QStringLiteral("[ ") + item + QStringLiteral(" ]")},
                            MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // The list keeps a formula that the store could not lose: a store that
    // is refused, or whose rewrite fails, is told and stays as it was.
    try {
        if (!DeleteListedLine(FormulaStorePath(), item)) return;
    } catch (const Error& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // Reached only after the store has given up the line, which keeps list and file in step. The
    // row is removed directly, without reading the store again.
    Lb_Formeln->Items().Delete(index);
    const bool remain = Lb_Formeln->Items().Count() > 0;
    if (remain) {
        Lb_Formeln->SetFocus();
        Lb_Formeln->SetItemIndex(0);
    }
    SetControlsEnabled({Btn_Zurueck, Btn_Form_Loeschen, Btn_Uebernehmen}, {nullptr}, remain);
    SetCount();
}

// Marks the list as showing examples. FormActivate reads showState_, so "&Delete" stays off on
// later activations too; otherwise an example line could be looked up in the user's store. The
// count is hidden because it refers to saved formulas.
void FormulaLibraryWindow::EnterShowState() {
    showState_ = true;
    BspBib_Laden->SetEnabled(false);
    Btn_Form_Loeschen->SetEnabled(false);
    Btn_Uebernehmen->SetEnabled(true);
    Lbl_Anz->Hide();
    Label1->Hide();
}

void FormulaLibraryWindow::BspBib_LadenClick(QObject* Sender) {
    (void)Sender;
    // An empty list has nothing to lose, so the question is skipped. Loading replaces only what is
    // shown; the store file is not written here.
    if (Lb_Formeln->Items().Count() == 0) {
        LoadExampleLibrary();
        EnterShowState();
        return;
    }
    if (AskCatalogueMessage(kMessageLoadLibrary, {}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes) return;
    EnterShowState();
    LoadExampleLibrary();
}

// The order of the condition matters: the warning appears only when lines are listed, and the copy
// runs only after a yes or with an empty list.
void FormulaLibraryWindow::BspBib_SpeichernClick(QObject* Sender) {
    (void)Sender;
    // The list shows the library only once it is the store: a library that
    // cannot be read, or a store that cannot be written, leaves the list.
    if ((Lb_Formeln->Items().Count() == 0 ||
         AskCatalogueMessage(kMessageOverwriteStore, {}, MsgDlgType::Warning, mbYes | mbNo) == mrYes) &&
        CopyExampleLibraryToStore()) {
        LoadExampleLibrary();
        showState_ = false;   // the list shows the store again
    }
    Btn_Form_Loeschen->SetEnabled(true);
    Btn_Uebernehmen->SetEnabled(true);
    SetCount();
}

bool FormulaLibraryWindow::LoadExampleLibrary() {
    Lb_Formeln->Clear();
    QStringList lines;
    const bool read = ReadFormulaFile(ExampleLibraryPath(), lines);
    // An empty example file is created only when none exists, so a file that is present but could
    // not be read is not overwritten. The result still reports the failed read.
    if (!read && !QFileInfo::exists(ExistingPath(ExampleLibraryPath()))) SaveListFile(ExampleLibraryPath(), {});
    if (caller_) Lb_Formeln->Items().AddStrings(LinesOfClass(lines, caller_->ExampleLines));
    Lb_Formeln->SetItemIndex(0);
    return read;
}

}  // namespace kv
