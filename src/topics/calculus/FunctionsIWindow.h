// "Mathematical functions I": the user types up to eight functions y = f(x),
// keeps formulas in the formula store, runs examples and draws the functions
// together in the 2D graph window.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "topics/calculus/FunctionsIRules.h"
#include "topics/calculus/FormulaStore.h"
#include "platform/ui/Controls.h"

namespace kv {

// Example 6 left construction objects in the graph window: the next graph
// clears them first.
inline constinit std::uint8_t ExampleObjectsLeft = 0;

// The input window for up to eight functions. The constructor builds and binds the controls, then
// FormCreate loads settings and the formula store. Rg_Auswahl decides which edit receives a
// formula from Lb_Formeln, and it follows the edit the user enters. The checks and list building
// that need no window are in the FunctionsIRules functions, which work on the texts from
// FormulaTexts. The control pointers are null until the constructor's build steps have run.
class FunctionsIWindow : public Form {
public:
    explicit FunctionsIWindow(QWidget* parent = nullptr);

    // --- menus ------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* M_Schliessen = nullptr;
    MenuItem *M_Formel = nullptr, *M_Form_Speichern = nullptr, *M_Speichern_Aktuell = nullptr,
             *M_Speichern_Parameter = nullptr, *M_Speichern_Polar = nullptr, *M_Form_Loeschen = nullptr,
             *M_AlleFormeln = nullptr;
    MenuItem *M_Beispiele = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *Beispiel41 = nullptr, *Beispiel51 = nullptr, *Beispiel61 = nullptr, *BspBib_Laden = nullptr,
             *BspBib_LadenSpeichern = nullptr;
    MenuItem *M_Beispiele2 = nullptr, *M_Layout1 = nullptr, *M_Layout2 = nullptr, *M_Layout3 = nullptr,
             *M_Layout4 = nullptr;
    // The caption of M_Darst changes with the "Display" range and must be set through
    // UpdateDisplayRange.
    MenuItem *M_Optionen = nullptr, *M_Darst = nullptr;
    MenuItem *M_Drucken = nullptr, *M_Vorschau = nullptr, *M_Zwischenablage = nullptr, *M_Fensterdruck = nullptr;
    MenuItem* M_Hilfe = nullptr;
    PopupMenu* bsSkinPopupMenu1 = nullptr;   // of the stored formulas
    MenuItem *Pop_Verwenden = nullptr, *Pop_Trenner = nullptr, *Pop_Loeschen = nullptr;
    PopupMenu* Pop_Speichern = nullptr;      // of the formula edits
    MenuItem *Pop_Form_Speichern = nullptr, *Pop_Speichern_Aktuell = nullptr, *Pop_Speichern_Parameter = nullptr,
             *Pop_Speichern_Polar = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    Label* StaticText1 = nullptr;
    // Its item index is the 0-based number of the target edit, as FormulaEdit expects; entering an
    // edit updates it.
    RadioGroup* Rg_Auswahl = nullptr;
    Edit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
         *Ed_7 = nullptr, *Ed_8 = nullptr;
    GroupBox* GroupBox2 = nullptr;
    // Line samples of the eight curves, in the order of the formula edits.
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
          *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    GroupBox* Gb_AlleFormeln = nullptr;
    // Holds the formulas offered for use; exampleLibraryShown_ tells whether they are treated as
    // the user's own or as the example library's.
    ListBox* Lb_Formeln = nullptr;
    // Its top position also serves as the sign that the "Display" range is shown.
    GroupBox* GroupBox1 = nullptr;
    CheckBox *Chb_Ger1 = nullptr, *Chb_Ger2 = nullptr, *Chb_Ger3 = nullptr, *Chb_Ger4 = nullptr,
             *Chb_Ger5 = nullptr, *Chb_Ger6 = nullptr, *Chb_P1 = nullptr, *Chb_P2 = nullptr, *Chb_Werte = nullptr;
    // The first two hold the positions of single lines; the last two are the start and end of the
    // marked range. The horizontal edits follow the same pattern.
    MaskEdit *Ed_Vert1 = nullptr, *Ed_Vert2 = nullptr, *Ed_Vert3 = nullptr, *Ed_Vert4 = nullptr;
    MaskEdit *Ed_Hor1 = nullptr, *Ed_Hor2 = nullptr, *Ed_Hor3 = nullptr, *Ed_Hor4 = nullptr;
    MaskEdit *Ed_P1X = nullptr, *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr;
    Label *Lbl_Bis_X = nullptr, *Lbl_Bis_Y = nullptr, *Lbl_P1 = nullptr, *Lbl_P2 = nullptr;
    BitBtn* BitBtn1 = nullptr;
    Button *Btn_Graph = nullptr, *Btn_Abbruch = nullptr;
    Image* Image9 = nullptr;

    // Formula edit n (0 .. 7), or nullptr.
    Edit* FormulaEdit(int n) const;
    // The trimmed texts of the eight formula edits.
    FunctionTexts FormulaTexts() const;
    // The twelve number edits, in the order the mask routines take them.
    std::vector<MaskEdit*> NumberEdits() const;

    // --- handlers ---------------------------------------------------------------------
    void Btn_DarstellenClick(QObject* Sender);    // the Graph routine
    // Shared by six menu items; the tag of Sender carries the SaveForm value.
    void Btn_Form_SpeichernClick(QObject* Sender);
    // Called from the main menu and from the popup of the list; the caller selects the first entry
    // afterwards.
    void Btn_Form_LoeschenClick(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender);     // use formula
    // Bound to both library examples, so Sender is what distinguishes loading from loading and
    // saving.
    void BspBib_LadenClick(QObject* Sender);
    void M_DarstClick(QObject* Sender);
    // Bound to examples 1 to 4 and 6; example 5 goes to Beispiel51Click.
    void BeispielClick(QObject* Sender);          // the six examples
    void Beispiel51Click(QObject* Sender);

    bool ExampleLibraryShown() const { return exampleLibraryShown_; }

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    // Sets the key to 0 when it has been used, and leaves it unchanged for the focused control
    // otherwise.
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    // Installed on the radio buttons of Rg_Auswahl, and reacts to focus that arrives by Tab or
    // Shift+Tab.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildFormulaControls();
    void BuildDisplayControls();
    void BindHandlers();
    // The parameter is the wanted state, not a request to toggle.
    void UpdateDisplayRange(bool shown);
    // FormCreate calls this as its last step, after exampleLibraryShown_ has been cleared.
    void LoadFormulaStore();
    void LoadExampleLibraryList();
    void SelectFirstEntry();
    void UpdateEditPopups();
    void FormulaEditEntered(QObject* Sender);
    void M_FormelClick(QObject* Sender);
    void bsSkinPopupMenu1Popup(QObject* Sender);
    void ReadMarkersAndPoints();

    // True while the list stands for the example library. The edits then have no save menu and the
    // list's popup offers no deletion, so set it together with the list contents.
    bool exampleLibraryShown_ = false;
};

// Starts as null, so test it before use. The window is freed when it closes, so do not keep copies
// of this pointer beyond that.
inline constinit FunctionsIWindow* gFunctionsIWindow = nullptr;

}  // namespace kv
