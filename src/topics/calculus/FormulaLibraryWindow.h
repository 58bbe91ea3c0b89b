// Formula library window: lists the saved formulas that fit the input field of
// the topic window that opened it, writes the chosen one into that field,
// puts the previous formula back, deletes saved formulas and shows or installs
// the example formula library.
#pragma once
#include <QString>
#include <cstdint>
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
class RadioButton;

// How the window offers the caller's fields.
enum class LibraryLayout : std::uint8_t {
    OneRow,     // one formula field: no choice
    Pair,       // two fields, the choice in two rows
    Equation,   // the two sides of an equation, the choice side by side
};

// A topic window that opens the library, tested through its form variable.
struct LibraryCaller {
    bool (*Applies)();                 // the window is open (on the page or choice the row is for)
    LibraryLayout Layout;
    const char16_t* Caption1;          // the captions of the choice (Pair)
    const char16_t* Caption2;
    Edit* (*First)();                  // the field "&Use" writes, and the second field of a pair
    Edit* (*Second)();
    bool Trimmed;                      // the current formulas are kept trimmed
    FormulaLineClass StoreLines;       // the saved formulas listed
    FormulaLineClass ExampleLines;     // the lines of the example library listed
};

// The callers in the order they are tested; of several open ones the last wins.
std::span<const LibraryCaller> LibraryCallers();

class FormulaLibraryWindow : public CalculusTopicForm {
public:
    explicit FormulaLibraryWindow(QWidget* parent);

    MenuItem *Beispiele2 = nullptr, *BspBib_Laden = nullptr, *BspBib_Speichern = nullptr;
    GroupBox* GroupBox1 = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Label *Label1 = nullptr, *Lbl_Anz = nullptr;
    GroupBox *Gb_Auswahl1 = nullptr, *Gb_Auswahl2 = nullptr;
    RadioButton *Rb_Links = nullptr, *Rb_Rechts = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Zurueck = nullptr, *Btn_Uebernehmen = nullptr, *Btn_Fertig = nullptr, *Btn_Form_Loeschen = nullptr;

    // The caller's formulas when the window was made, for "&Back".
    QString CurrentFormula1, CurrentFormula2;

    void Btn_UebernehmenClick(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender);
    void Btn_ZurueckClick(QObject* Sender);
    void Btn_Form_LoeschenClick(QObject* Sender);
    void BspBib_LadenClick(QObject* Sender);
    void BspBib_SpeichernClick(QObject* Sender);
    // Lists the example library's lines for the caller; false when it cannot be read.
    bool LoadExampleLibrary();

    // The caller found at creation; nullptr when no topic window is open.
    const LibraryCaller* Caller() const { return caller_; }

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void ApplyLayout(LibraryLayout layout);
    void EnterShowState();
    void SetCount();
    Edit* TargetEdit() const;

    const LibraryCaller* caller_ = nullptr;
    bool showState_ = false;   // the example library is shown, not the store
};

inline constinit FormulaLibraryWindow* gFormulaLibraryWindow = nullptr;

}  // namespace kv
