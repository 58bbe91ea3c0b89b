// The formula library window's commands on formulae and variables: the
// calculation, storing, editing and deleting formulae, the variable dialogs,
// the popup menus, the examples and printing.
#include <QFileInfo>

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaCheck.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/FormulaLibrary.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"
#include "topics/numbers/VariableDefinitionDialog.h"
#include "topics/numbers/FormulaDesignationDialog.h"
#include "topics/numbers/LibraryOptionsDialog.h"

namespace kv {

namespace {

// Indices of the message catalogue, passed to ShowCatalogueMessage and AskCatalogueMessage.
constexpr int kMessageAlreadySaved = 75;
constexpr int kMessageDeleteFormula = 146;
constexpr int kMessageDeleteVariable = 147;
constexpr int kMessageDeleteUsingFormulae = 148;
constexpr int kMessageFormulaIncorrect = 151;
constexpr char16_t kStatusText[] = u" Formula library for self-defined functions";

// Only the Yes button gives true; every other result counts as a refusal.
bool AskYesNo(int index, const QStringList& args = {}) {
    return AskCatalogueMessage(index, args, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
}

// Takes the index of an empty selection (-1) as well as one past the end and returns the fallback,
// so callers can look up a companion list that may be shorter than the one selected in.
QString ItemOr(ListBox* list, int index, const QString& fallback = QString()) {
    return index >= 0 && index < list->Items().Count() ? list->Items()[index] : fallback;
}

// An index out of range is ignored, so the same index can be deleted from several parallel lists
// without comparing their lengths first.
void DeleteItem(ListBox* list, int index) {
    if (index >= 0 && index < list->Items().Count()) list->Items().Delete(index);
}

}  // namespace

// --- calculation ---------------------------------------------------------------------------

void SelfDefinedLibraryWindow::Calculate(Starter starter) {
    // The occurrences of the previous formula are dropped first, so that a calculation which ends
    // early does not leave values that no longer match MarkedFormula.
    OccurrenceCount = 0;
    OccurrenceValues.clear();
    if (Lb_Variable->Items().Count() > 0) Lb_Variable->SetItemIndex(0);
    MarkedFormula = Trim(Ed_Formel->Text());
    LibraryOutcome outcome;
    try {
        outcome = CalculateLibraryFormula(MarkedFormula, Lb_Variable->Items().ToStringList(),
                                          Lb_Wert->Items().ToStringList(), Chb_rad->Checked());
    } catch (const ConvertError& error) {
        // A ConvertError ends the calculation before the result field is touched, so it keeps its
        // former text.
        ShowErrorMessage(error.Message());
        return;
    }
    // The marks are taken over even when the check or the evaluation failed. Only for
    // EmptyOrMarked does MarkedFormula stay the trimmed input, with no occurrences.
    if (outcome.Kind != LibraryCalculation::EmptyOrMarked) {
        MarkedFormula = outcome.Marks.Text;
        OccurrenceValues = outcome.Marks.Values;
        OccurrenceCount = static_cast<int>(OccurrenceValues.size());
    }
    if (outcome.Kind == LibraryCalculation::EmptyOrMarked || outcome.Kind == LibraryCalculation::CheckFailed) {
        Ed_Erg->SetVisible(true);
        // Choosing or editing a stored formula calculates it at once, so a failure is reported in
        // the result field only; the other starters also bring up the message box.
        if (starter == Starter::EditButton || starter == Starter::FormulaList) {
            Ed_Erg->SetText(QStringLiteral(" Constant not defined"));
            return;
        }
        Ed_Erg->SetText(outcome.Kind == LibraryCalculation::EmptyOrMarked ? QStringLiteral("Error in formula !")
                                                                           : QStringLiteral(" Error in formula !"));
        ShowCatalogueMessage(kMessageFormulaIncorrect, {}, MsgDlgType::Error);
        return;
    }
    Ed_Erg->SetVisible(true);
    if (outcome.Kind == LibraryCalculation::EvaluationFailed) {
        Ed_Erg->SetText(QStringLiteral("ERROR"));
        return;
    }
    // The left side of the result is the typed name while its field is visible, otherwise the
    // label. An example has to use the label, because LoadExample hides Ed_Links only after the
    // calculation.
    const QString name = starter != Starter::Example && Ed_Links->Visible() ? Trim(Ed_Links->Text())
                                                                            : Lbl_Links->Caption();
    Ed_Erg->SetText(name + QStringLiteral(" = ") + LibraryValueText(outcome.Value));
}

void SelfDefinedLibraryWindow::Btn_BerechnenClick(QObject*) { Calculate(Starter::Button); }

// --- formulae ------------------------------------------------------------------------------

void SelfDefinedLibraryWindow::Btn_Def_FormelClick(QObject*) {
    // Starts a new formula: the fields are emptied and the name label gives way to the edit field,
    // from which Calculate and Btn_Form_SpeichernClick then take the name.
    Ed_Links->SetText(QString());
    Ed_Erg->Clear();
    Ed_Formel->Clear();
    Lbl_Links->SetVisible(false);
    Ed_Links->SetVisible(true);
}

void SelfDefinedLibraryWindow::ShowFormulaDesignation(int index) {
    Lbl_Text_Unten->SetCaption(QStringLiteral("Designation:  ") + DesignationText(ItemOr(Lb_Formel_Text, index)));
}

void SelfDefinedLibraryWindow::Lb_FormelClick(QObject*) {
    const int index = Lb_Formel->ItemIndex();
    if (index < 0) return;
    // Label and edit field are switched before Calculate, which picks the name for the result by
    // the visibility of Ed_Links.
    Ed_Links->SetVisible(false);
    Lbl_Links->SetVisible(true);
    const FormulaLineParts parts = SplitFormulaLine(Lb_Formel->Items()[index]);
    Ed_Formel->SetText(parts.Formula);
    Lbl_Links->SetCaption(parts.Name);
    Calculate(Starter::FormulaList);
    ShowFormulaDesignation(index);
}

// The popup item and the button differ only in the starter passed on; Calculate keeps back the
// message box for both.
void SelfDefinedLibraryWindow::Btn_BearbeitenClick(QObject* Sender) {
    EditSelectedFormula(Sender == PopFormBearbeiten ? Starter::FormulaList : Starter::EditButton);
}

void SelfDefinedLibraryWindow::EditSelectedFormula(Starter starter) {
    // Without a selection the first formula is edited; with an empty list the index stays -1 and
    // the method returns.
    if (Lb_Formel->Items().Count() > 0 && Lb_Formel->ItemIndex() < 0) Lb_Formel->SetItemIndex(0);
    const int index = Lb_Formel->ItemIndex();
    if (index < 0) return;
    Ed_Links->SetVisible(true);
    Lbl_Links->SetVisible(true);
    const FormulaLineParts parts = SplitFormulaLine(Lb_Formel->Items()[index]);
    // The formula is only copied into the input fields. Its stored line stays as it is, and
    // Btn_Form_SpeichernClick appends the edited version as a new line.
    Ed_Formel->SetText(parts.Formula);
    Lbl_Links->SetCaption(parts.Name);
    Ed_Links->SetText(parts.Name);
    Calculate(starter);
}

// Buttons and menu items of the same commands are switched together, so that neither offers what
// the other refuses.
void SelfDefinedLibraryWindow::EnableFormulaCommands(bool enabled) {
    for (Button* b : {Btn_Bearbeiten, Btn_Form_Loeschen, Btn_Formel_Text}) b->SetEnabled(enabled);
    for (MenuItem* m : {Formelbearbeiten1, Formelloeschen1, Formelbezeichnung1}) m->SetEnabled(enabled);
}

void SelfDefinedLibraryWindow::EnableVariableCommands(bool enabled) {
    for (Button* b : {Btn_Aendern, Btn_Var_Loeschen}) b->SetEnabled(enabled);
    for (MenuItem* m : {Variablendern1, Variableloeschen1}) m->SetEnabled(enabled);
}

void SelfDefinedLibraryWindow::Btn_Form_SpeichernClick(QObject*) {
    if (Lb_Variable->Items().Count() > 0) Lb_Variable->SetItemIndex(0);
    const QString formula = Trim(Ed_Formel->Text());
    MarkedFormula = formula;
    // An empty field or a question mark in the typed text is refused here, before MarkVariables
    // sees the formula.
    if (formula.isEmpty() || formula.contains(u'?')) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {}, MsgDlgType::Error);
        return;
    }
    FormulaMarks marks;
    try {
        // The values are converted while marking, so a ConvertError leaves the stored lists
        // unchanged.
        marks = MarkVariables(formula, Lb_Variable->Items().ToStringList(), Lb_Wert->Items().ToStringList());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    MarkedFormula = marks.Text;
    OccurrenceValues = marks.Values;
    OccurrenceCount = static_cast<int>(OccurrenceValues.size());
    // The check runs on the marked formula, whereas the duplicate test and the stored line below
    // use the text as typed, with the variable names in it.
    if (!MarkedFormulaChecks(marks)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {}, MsgDlgType::Error);
        return;
    }
    QString name = Trim(Ed_Links->Text());
    // A formula without a name is stored as "Y", and the duplicate test already uses that name.
    if (name.isEmpty()) name = QStringLiteral("Y");
    if (FormulaAlreadyStored(Lb_Formel->Items().ToStringList(), name, formula)) {
        ShowCatalogueMessage(kMessageAlreadySaved, {}, MsgDlgType::Information);
        return;
    }
    Lb_Formel->Items().Add(MakeFormulaLine(name, formula));
    // Each formula line needs an entry at the same index in the designation list, so a blank one
    // is added until the user enters a text.
    Lb_Formel_Text->Items().Add(QStringLiteral(" "));
    EnableFormulaCommands(true);
    Lb_Formel->SetItemIndex(Lb_Formel->Items().Count() - 1);
    SaveLibraryChanges();
    SetListBoxScrollWidthNarrow(true, {Lb_Formel});
}

void SelfDefinedLibraryWindow::Btn_Form_LoeschenClick(QObject*) {
    const int index = Lb_Formel->ItemIndex();
    if (index < 0) return;
    const bool yes = AskYesNo(kMessageDeleteFormula);
    if (yes) {
        // Line and designation go together; deleting just one would shift all later designations
        // to the wrong formulae.
        DeleteItem(Lb_Formel, index);
        DeleteItem(Lb_Formel_Text, index);
    }
    const int count = Lb_Formel->Items().Count();
    // After a deletion the entry before the removed one is selected: removing index 3 selects 2,
    // removing index 0 selects the new first entry.
    if (count > 0) Lb_Formel->SetItemIndex(yes && index > 0 ? index - 1 : 0);
    EnableFormulaCommands(count > 0);
    if (count == 0) Lbl_Text_Unten->SetCaption(QString());
    SaveLibraryChanges();
    SetListBoxScrollWidthNarrow(true, {Lb_Formel});
}

// --- dialogs -------------------------------------------------------------------------------

void SelfDefinedLibraryWindow::RunDialog(void (*open)()) {
    // The open argument is a plain function pointer, so the lambdas passed in capture nothing and
    // reach their dialogs through the global pointers. Anything a dialog has to know must be in
    // the window's members before this call.
    ShowTopicStatus(QString::fromUtf16(kStatusText));
    // Reset before the dialog opens, so that SaveAfterDialog judges this dialog alone and not an
    // earlier one.
    DialogSaveFailed = false;
    open();
    ShowTopicStatus(QString());
}

void SelfDefinedLibraryWindow::SaveAfterDialog() {
    // When the flag was set while the dialog was open, the library is not written again.
    if (!DialogSaveFailed) SaveLibraryChanges();
}

void SelfDefinedLibraryWindow::Btn_Formel_TextClick(QObject*) {
    // The designation belongs to a formula, so nothing opens without a selected one.
    if (Lb_Formel->ItemIndex() < 0) return;
    RunDialog([] {
        CreateFormIfNeeded(gFormulaDesignationDialog);
        ShowFormModal(gFormulaDesignationDialog, 1);
    });
    SaveAfterDialog();
    SetListBoxScrollWidth(true, {Lb_Formel_Text});
}

void SelfDefinedLibraryWindow::Einstellungen1Click(QObject*) {
    RunDialog([] {
        CreateFormIfNeeded(gLibraryOptionsDialog);
        ShowFormModal(gLibraryOptionsDialog, 1);
    });
    // Unlike the other dialogs, this one is not followed by a save of the library; only the scroll
    // widths are measured again.
    UpdateScrollWidths();
}

void SelfDefinedLibraryWindow::Btn_DefClick(QObject*) {
    // The same dialog serves for defining and for changing a variable. The mode is 1 only while it
    // is open for a definition and must be set before RunDialog; Btn_AendernClick opens it with 0.
    DefineVariableMode = 1;
    RunDialog([] {
        CreateFormIfNeeded(gVariableDefinitionDialog);
        ShowFormModal(gVariableDefinitionDialog, 1);
    });
    DefineVariableMode = 0;
    const bool any = Lb_Variable->Items().Count() > 0;
    Btn_Aendern->SetEnabled(any);
    Btn_Var_Loeschen->SetEnabled(any);
    SaveAfterDialog();
    UpdateVariableScrollWidths();
}

void SelfDefinedLibraryWindow::Btn_AendernClick(QObject*) {
    if (Lb_Variable->ItemIndex() < 0) return;
    DefineVariableMode = 0;
    RunDialog([] {
        CreateFormIfNeeded(gVariableDefinitionDialog);
        ShowFormModal(gVariableDefinitionDialog, 1);
    });
    DefineVariableMode = 0;
    SaveAfterDialog();
    UpdateVariableScrollWidths();
}

// --- variables -----------------------------------------------------------------------------

void SelfDefinedLibraryWindow::ShowSelectedVariable() {
    const int index = Lb_Variable->ItemIndex();
    if (index < 0) return;
    // Name, value and designation of a variable share one index in three lists. ItemOr covers a
    // value or designation list that is too short, which then shows as empty.
    Lbl_Wert->SetCaption(Lb_Variable->Items()[index] + QStringLiteral(" = ") + ItemOr(Lb_Wert, index));
    Lbl_Text->SetCaption(DesignationText(ItemOr(Lb_Variable_Text, index)));
}

void SelfDefinedLibraryWindow::Lb_VariableClick(QObject*) { ShowSelectedVariable(); }

void SelfDefinedLibraryWindow::Lb_VariableDblClick(QObject*) {
    const int index = Lb_Variable->ItemIndex();
    if (index < 0) return;
    const QString formula = Trim(Ed_Formel->Text());
    // The name is appended only where an operand can begin: in an empty formula, or after an
    // operator or an opening bracket. "A+" becomes "A+B" on a double click on B, while "A" stays
    // unchanged. The empty test must come first, since back() needs a character.
    if (formula.isEmpty() || QStringLiteral("-+*/^(").contains(formula.back()))
        Ed_Formel->SetText(formula + Lb_Variable->Items()[index]);
}

void SelfDefinedLibraryWindow::Btn_Var_LoeschenClick(QObject*) {
    const int index = Lb_Variable->ItemIndex();
    if (index < 0) return;
    const QString name = Trim(Lb_Variable->Items()[index]);
    if (AskYesNo(kMessageDeleteVariable, {name})) {
        // Only the formula part of a line is searched, so a formula that merely carries the
        // variable's name on its left side does not count as using it.
        auto uses = [&](int line) { return FormulaUsesName(name, SplitFormulaLine(Lb_Formel->Items()[line]).Formula); };
        bool used = false;
        for (int line = 0; line < Lb_Formel->Items().Count(); ++line) used = used || uses(line);
        // The second question appears only if some formula uses the variable. Answering no keeps
        // those formulae, and the variable is deleted all the same.
        if (used && AskYesNo(kMessageDeleteUsingFormulae)) {
            for (int line = Lb_Formel->Items().Count() - 1; line >= 0; --line) {
                if (!uses(line)) continue;
                DeleteItem(Lb_Formel, line);
                DeleteItem(Lb_Formel_Text, line);
            }
        }
        // The three variable lists lose the same index, which keeps names, values and designations
        // paired.
        for (ListBox* list : {Lb_Variable, Lb_Wert, Lb_Variable_Text}) DeleteItem(list, index);
        if (Lb_Variable->Items().Count() > 0) Lb_Variable->SetItemIndex(index > 0 ? index - 1 : 0);
    }
    const bool variables = Lb_Variable->Items().Count() > 0;
    EnableVariableCommands(variables);
    if (!variables) {
        Lbl_Wert->SetCaption(QString());
        Lbl_Text->SetCaption(QString());
    }
    const bool formulae = Lb_Formel->Items().Count() > 0;
    EnableFormulaCommands(formulae);
    if (formulae) Lb_Formel->SetItemIndex(0);
    else Lbl_Text_Unten->SetCaption(QString());
    SaveLibraryChanges();
    UpdateVariableScrollWidths();
}

// --- display and popups --------------------------------------------------------------------

void SelfDefinedLibraryWindow::ResetLibraryDisplay() {
    // Brings the display into the state after loading: the first formula and the first variable
    // are selected and described, and an empty list has its captions cleared instead.
    if (Lb_Formel->Items().Count() == 0) {
        Lbl_Text_Unten->SetCaption(QString());
    } else {
        Lb_Formel->SetItemIndex(0);
        ShowFormulaDesignation(0);
    }
    if (Lb_Variable->Items().Count() == 0) {
        Lbl_Wert->SetCaption(QString());
        Lbl_Text->SetCaption(QString());
    } else {
        Lb_Variable->SetItemIndex(0);
        ShowSelectedVariable();
    }
    // The input fields are emptied too, so a caller that wants to show a formula has to fill them
    // after this call, as LoadExample does.
    Ed_Formel->Clear();
    Ed_Erg->Clear();
    Ed_Links->SetText(QString());
    Lbl_Links->SetCaption(QString());
}

void SelfDefinedLibraryWindow::UpdateLibraryCommands() {
    // Besides enabling the commands, this moves the selection of both lists back to the first
    // entry, so a caller cannot count on the earlier selection afterwards.
    const bool formulae = Lb_Formel->Items().Count() > 0;
    EnableFormulaCommands(formulae);
    Btn_Def_Formel->SetEnabled(formulae);
    if (formulae) Lb_Formel->SetItemIndex(0);
    const bool variables = Lb_Variable->Items().Count() > 0;
    if (variables) Lb_Variable->SetItemIndex(0);
    EnableVariableCommands(variables);
}

void SelfDefinedLibraryWindow::PopupMenu1Popup(QObject*) {
    const bool variables = Lb_Variable->Items().Count() > 0;
    // Without variables the entries that refer to one are hidden together with their separator.
    for (MenuItem* m : {PopVariable, PopVarSep, PopVarAendern, PopVarLoeschen}) m->SetVisible(variables);
    const int index = Lb_Variable->ItemIndex();
    // The caption is rebuilt at each opening, so it shows the value the selected variable has at
    // that moment.
    if (variables && index >= 0)
        PopVariable->SetCaption(Lb_Variable->Items()[index] + QStringLiteral(" = ") + ItemOr(Lb_Wert, index));
}

void SelfDefinedLibraryWindow::PopupMenu2Popup(QObject*) {
    const bool formulae = Lb_Formel->Items().Count() > 0;
    for (MenuItem* m : {PopFormText, PopFormSep, PopFormBearbeiten, PopFormLoeschen}) m->SetVisible(formulae);
    const int index = Lb_Formel->ItemIndex();
    // The designation comes from the list parallel to the formulae, at the index of the selected
    // formula.
    if (formulae && index >= 0)
        PopFormText->SetCaption(QStringLiteral("Text:  ") + DesignationText(ItemOr(Lb_Formel_Text, index)));
}

void SelfDefinedLibraryWindow::UpdateScrollWidths() {
    SetListBoxScrollWidthNarrow(true, {Lb_Formel});
    SetListBoxScrollWidth(true, {Lb_Formel_Text, Lb_Variable, Lb_Wert, Lb_Variable_Text});
}

void SelfDefinedLibraryWindow::UpdateVariableScrollWidths() { SetListBoxScrollWidth(true, {Lb_Variable, Lb_Wert, Lb_Variable_Text}); }

// --- examples and printing -----------------------------------------------------------------

void SelfDefinedLibraryWindow::LoadExample(const QString& fileName, const LibraryLists& content, const QString& name,
                           const QString& formula) {
    FormulaLibraryFile = ProgramFolder + QStringLiteral("/Formulas/") + fileName;
    if (!LoadFormulaLibrary(FormulaLibraryFile)) return;
    SetLibraryCaption(FormulaLibraryFile);
    // The example's own content replaces what was just loaded and is written back to the file, so
    // each start of an example restores its library and discards changes made to it.
    SetLists(content);
    SaveFormulaLibrary(FormulaLibraryFile);
    UpdateScrollWidths();
    ResetLibraryDisplay();
    UpdateLibraryCommands();
    // Name and formula are set only now, because ResetLibraryDisplay has emptied both; Calculate
    // then reads them from the controls.
    Lbl_Links->SetCaption(name);
    Ed_Formel->SetText(formula);
    Calculate(Starter::Example);
    Ed_Links->SetVisible(false);
}

void SelfDefinedLibraryWindow::BeispielMathe1Click(QObject*) {
    // The name is only the text before the equals sign, so it may be an expression: the result
    // field reads "C^2 = " and the value of A^2+B^2.
    LoadExample(QStringLiteral("Mathe.fmv"), MathematicsExample(), QStringLiteral("C^2"), QStringLiteral("A^2+B^2"));
}

void SelfDefinedLibraryWindow::BeispielPhysik1Click(QObject*) {
    LoadExample(QStringLiteral("Physik.fmv"), PhysicsExample(), QStringLiteral("R"), QStringLiteral("U/I"));
}

// The two print commands request the same kind of report and differ only in the listing constant.
void SelfDefinedLibraryWindow::Formelausdrucken1Click(QObject*) {
    PrintReport({ReportForm::Listing, kListingFormulaLibrary, 1});
}

void SelfDefinedLibraryWindow::Variablenausdrucken1Click(QObject*) {
    PrintReport({ReportForm::Listing, kListingVariables, 1});
}

}  // namespace kv
