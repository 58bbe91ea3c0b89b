// The formula pickers of the differential equation windows and of the
// non-linear equation system window: every line of the caller's own formula
// file, unfiltered; "&Use" writes the chosen line into the caller's formula
// edit and closes the window; "&Delete" removes the marked lines from the
// file, "Delete all" the file itself. The caller is the topic window whose
// form variable is set; each picker lists its callers in a table.
#pragma once
#include <QString>
#include <functional>
#include <span>

#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

class BitBtn;
class Edit;
class GroupBox;
class Label;
class ListBox;
class MenuItem;
class Panel;
class PopupMenu;

// Carries out a "Save formula" of a caller: shows the plan's messages and
// appends its line to the caller's formula file. A file that does not exist
// or cannot be written shows the input/output error and keeps what it held.
void RunFormulaListSavePlan(const SavePlan& plan, const QString& path);

// Deletes the lines marked in the list from the formula file after asking
// (one or several); a failed write shows its message and stops there, so the
// file keeps what it would have changed. True when the user said yes and the
// file could be read: a file that is refused is told and left as it is.
bool DeleteMarkedFormulaLines(ListBox& list, const QString& path);

// A window that opens the picker.
struct FormulaListCaller {
    bool (*Open)();         // its form variable is set
    QString (*File)();      // its formula file
    Edit* (*Target)();      // the edit "&Use" writes now
};

// The two pickers: of the differential equation windows and of the
// non-linear equation system window. Each keeps its window values (the
// caption, the help context, the print command) beside its callers; their
// texts stand side by side in one table.
enum class FormulaListPickerKind { DifferentialEquations, EquationSystems };

class FormulaListPicker : public CalculusTopicForm {
public:
    FormulaListPicker(QWidget* parent, const CalculusWindowValues& values, FormulaListPickerKind kind,
                      std::span<const FormulaListCaller> callers);

    MenuItem *Lschen1 = nullptr, *Formelholen1 = nullptr, *N1 = nullptr, *M_Bereich = nullptr, *M_Alle = nullptr;
    PopupMenu* PopupMenu2 = nullptr;
    MenuItem *Formelholen2 = nullptr, *M_Bereich2 = nullptr;
    GroupBox* Groupbox1 = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Label* Label3 = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Uebernehmen = nullptr, *Btn_Form_Loeschen = nullptr, *Btn_Fertig = nullptr;

    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_Form_LoeschenClick(QObject* Sender);
    void M_AlleClick(QObject* Sender);

    // The caller found when the window was made; nullptr without one.
    const FormulaListCaller* Caller() const { return caller_; }

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    // The picker's form variable, set to nil when this picker closes.
    template <class F>
    void ClearOnClose(F*& variable) {
        clearVariable_ = [this, &variable] {
            if (variable == this) variable = nullptr;
        };
    }

private:
    void FillFromFile();
    void EnableCommands();
    QString FilePath() const;

    std::span<const FormulaListCaller> callers_;
    const FormulaListCaller* caller_ = nullptr;
    std::function<void()> clearVariable_;
};

}  // namespace kv
