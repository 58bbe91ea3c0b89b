// "Formula library for self-defined functions": named variables with values
// and formulae in them, kept in five parallel lists and five files
// (FormulaLibraryFiles), calculated with the formula engine (FormulaLibrary).
// Three dialogs define a variable, name a formula and choose the layout.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/FormulaLibraryFiles.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class SelfDefinedLibraryWindow : public TopicWindow {
public:
    explicit SelfDefinedLibraryWindow(QWidget* parent = nullptr);

    // --- window state -------------------------------------------------------------------
    QString MarkedFormula;                      // the formula with its variable occurrences as "?"
    std::vector<long double> OccurrenceValues;  // the value of the k-th marked occurrence at k - 1
    int OccurrenceCount = 0;
    std::array<QString, 4> RecentLibraries{};   // the recent libraries, the most recent first

    // --- menus --------------------------------------------------------------------------
    MenuItem *Datei1 = nullptr, *Neu1 = nullptr, *Oeffnen1 = nullptr, *Speichernunter1 = nullptr, *N1 = nullptr;
    MenuItem *Formel1 = nullptr, *Formeldefinieren1 = nullptr, *Formelbearbeiten1 = nullptr,
             *Formelloeschen1 = nullptr, *Formelspeichern1 = nullptr, *N2 = nullptr, *Formelbezeichnung1 = nullptr;
    MenuItem *Variable1 = nullptr, *Variabledefinieren1 = nullptr, *Variablendern1 = nullptr,
             *Variableloeschen1 = nullptr;
    MenuItem* Einstellungen1 = nullptr;
    MenuItem *Beispiele1 = nullptr, *BeispielMathe1 = nullptr, *BeispielPhysik1 = nullptr;
    MenuItem *Formelausdrucken1 = nullptr, *Variablenausdrucken1 = nullptr, *N3 = nullptr;
    std::vector<MenuItem*> RecentItems;         // the recent libraries, their separator and "&Exit"
    PopupMenu* PopupMenu1 = nullptr;            // the variable list
    MenuItem *PopVariable = nullptr, *PopVarSep = nullptr, *PopVarAendern = nullptr, *PopVarLoeschen = nullptr;
    PopupMenu* PopupMenu2 = nullptr;            // the formula list
    MenuItem *PopFormText = nullptr, *PopFormSep = nullptr, *PopFormBearbeiten = nullptr, *PopFormLoeschen = nullptr;
    PopupMenu* PopupMenu3 = nullptr;            // the formula line
    MenuItem* PopFormelSpeichern = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox4 = nullptr, *GroupBox5 = nullptr, *Gb_Links = nullptr, *Gb_Rechts = nullptr;
    MaskEdit* Ed_Links = nullptr;
    Label *label12 = nullptr, *Lbl_Links = nullptr;
    Edit* Ed_Formel = nullptr;
    Edit* Ed_Erg = nullptr;
    Bevel* Bevel1 = nullptr;
    CheckBox* Chb_rad = nullptr;
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr, *Lbl_4 = nullptr, *Lbl_5 = nullptr;
    ListBox *Lb_Formel = nullptr, *Lb_Formel_Text = nullptr;
    ListBox *Lb_Variable = nullptr, *Lb_Wert = nullptr, *Lb_Variable_Text = nullptr;
    Button *Btn_Def_Formel = nullptr, *Btn_Bearbeiten = nullptr, *Btn_Form_Loeschen = nullptr,
           *Btn_Form_Speichern = nullptr, *Btn_Formel_Text = nullptr;
    Label* Lbl_Text_Unten = nullptr;
    Button *Btn_Def = nullptr, *Btn_Aendern = nullptr, *Btn_Var_Loeschen = nullptr;
    Label *Label1 = nullptr, *Lbl_Wert = nullptr, *Label2 = nullptr, *Lbl_Text = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // --- commands -----------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_Def_FormelClick(QObject* Sender);
    void Btn_BearbeitenClick(QObject* Sender);
    void Btn_Form_LoeschenClick(QObject* Sender);
    void Btn_Form_SpeichernClick(QObject* Sender);
    void Btn_Formel_TextClick(QObject* Sender);
    void Btn_DefClick(QObject* Sender);
    void Btn_AendernClick(QObject* Sender);
    void Btn_Var_LoeschenClick(QObject* Sender);
    void Einstellungen1Click(QObject* Sender);
    void Lb_FormelClick(QObject* Sender);
    void Lb_VariableClick(QObject* Sender);
    void Lb_VariableDblClick(QObject* Sender);
    void PopupMenu1Popup(QObject* Sender);
    void PopupMenu2Popup(QObject* Sender);
    void BeispielMathe1Click(QObject* Sender);
    void BeispielPhysik1Click(QObject* Sender);
    void Formelausdrucken1Click(QObject* Sender);
    void Variablenausdrucken1Click(QObject* Sender);
    void Neu1Click(QObject* Sender);
    void Oeffnen1Click(QObject* Sender);
    void Speichernunter1Click(QObject* Sender);
    void OpenRecentLibrary(QObject* Sender);

    // --- the library --------------------------------------------------------------------
    bool LoadFormulaLibrary(const QString& P);
    // Writes the library's five files; a file that cannot be saved is shown
    // (its name and the reason) and gives false.
    bool SaveFormulaLibrary(const QString& P);
    // Writes a change of the library in use over its files. A library with
    // a file that is there but refused (told) keeps its files: the lists
    // hold nothing of that file, which the write would replace.
    void SaveLibraryChanges();
    void ClearFormulaLibrary();
    void RememberRecentLibrary(const QString& P);
    void BuildRecentLibraryMenu();
    void ResetLibraryDisplay();
    void UpdateLibraryCommands();
    // Shows the lists of layout 0..6; another number changes nothing.
    void ApplyLayout(int layout);
    // The five lists as they stand, and put back.
    LibraryLists Lists() const;
    void SetLists(const LibraryLists& lists);
    // Set by a dialog of the window whose own write of library files failed
    // and was told: the window then leaves the files as they are after the
    // dialog instead of telling the same failure again.
    bool DialogSaveFailed = false;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    // Writes the lists as the library P, as SaveFormulaLibrary does.
    bool WriteLibrary(const QString& P, const LibraryLists& lists);
    // Who started a calculation: the failure texts depend on it.
    enum class Starter : std::uint8_t { Button, FormulaList, EditButton, Example };
    void Calculate(Starter starter);
    void EditSelectedFormula(Starter starter);
    void ShowFormulaDesignation(int index);
    void ShowSelectedVariable();
    void EnableFormulaCommands(bool enabled);
    void EnableVariableCommands(bool enabled);
    void UpdateScrollWidths();
    void UpdateVariableScrollWidths();
    void SetLibraryCaption(const QString& path);
    void LoadExample(const QString& fileName, const LibraryLists& content, const QString& name,
                     const QString& formula);
    bool ConfirmOverwrite(const QString& path);
    void RunDialog(void (*open)());
    // Writes the library after one of its dialogs, unless the dialog's own
    // write failed.
    void SaveAfterDialog();
    void BuildMenus();
    void BuildPopupMenus();
    void BuildControls();
    void BindHandlers();
    bool reloading_ = false;   // the library in use is being loaded again after a failed load
};

inline constinit SelfDefinedLibraryWindow* gSelfDefinedLibraryWindow = nullptr;

// The variable file (".fmv") of the library in use; the other four files
// follow from it.
inline constinit QString FormulaLibraryFile{};
// 1 while the variable dialog defines a new variable, 0 while it changes one.
inline constinit std::uint8_t DefineVariableMode = 0;

// The designation line of a formula or variable: "------------" for a blank one.
QString DesignationText(const QString& designation);

}  // namespace kv
