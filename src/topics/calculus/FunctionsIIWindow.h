// "Mathematical functions II": two functions f(x) and g(x) with the curves
// derived from them (derivatives, inverse, curvature, reflections,
// self-composition, primitive, sum, difference, product and quotient), marker
// lines and ranges, a list of the stored explicit formulas, and the symbolic
// derivative of one of the two functions.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/FunctionsIICurves.h"

namespace kv {

class BitBtn;
class Button;
class Image;
class ListBox;
class MenuItem;
class PopupMenu;

inline constinit std::uint8_t OnlyFunctionF = 0;             // only curves of f are ticked
inline constinit std::uint8_t DerivativeExampleRunning = 0;  // a "derivative analytically" example runs

class FunctionsIIWindow : public CalculusTopicForm {
public:
    explicit FunctionsIIWindow(QWidget* parent = nullptr);

    // --- controls read by the graph window and the report -------------------------------
    Edit *Ed_1 = nullptr, *Ed_2 = nullptr;   // f(x) and g(x)
    RadioGroup* Rg_Auswahl = nullptr;        // 0: f, 1: g
    CheckBox *Chb_1 = nullptr, *Chb_2 = nullptr, *Chb_3 = nullptr, *Chb_4 = nullptr, *Chb_5 = nullptr,
             *Chb_6 = nullptr, *Chb_7 = nullptr, *Chb_8 = nullptr, *Chb_9 = nullptr, *Chb_15 = nullptr;
    CheckBox *Chb_1_2 = nullptr, *Chb_2_2 = nullptr, *Chb_3_2 = nullptr, *Chb_4_2 = nullptr, *Chb_5_2 = nullptr,
             *Chb_6_2 = nullptr, *Chb_7_2 = nullptr, *Chb_8_2 = nullptr, *Chb_9_2 = nullptr, *Chb_15_2 = nullptr;
    CheckBox *Chb_10 = nullptr, *Chb_11 = nullptr, *Chb_12 = nullptr, *Chb_13 = nullptr;
    std::array<Image*, kFunctionsIICurveCount> Images{};   // Image1 .. Image24: the pen of slot n + 1
    ListBox* Lb_Formeln = nullptr;

    // --- the "Display" range ------------------------------------------------------------
    GroupBox* GroupBox3 = nullptr;
    CheckBox *Chb_Ger1 = nullptr, *Chb_Ger2 = nullptr, *Chb_Ger3 = nullptr, *Chb_Ger4 = nullptr,
             *Chb_Ger5 = nullptr, *Chb_Ger6 = nullptr;
    MaskEdit *Ed_Vert1 = nullptr, *Ed_Vert2 = nullptr, *Ed_Vert3 = nullptr, *Ed_Vert4 = nullptr;
    MaskEdit *Ed_Hor1 = nullptr, *Ed_Hor2 = nullptr, *Ed_Hor3 = nullptr, *Ed_Hor4 = nullptr;

    // --- the other controls -------------------------------------------------------------
    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr,
             *GroupBox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image26 = nullptr;   // help picture

    // --- menus (the standard ones come from the frame) -----------------------------------
    MenuItem *Formelspeichern1 = nullptr, *M_Normal1 = nullptr, *M_Param1 = nullptr, *M_Polar1 = nullptr,
             *Formelloeschen1 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr, *Beispiel41 = nullptr,
             *Beispiel51 = nullptr, *Beispiel61 = nullptr, *N3 = nullptr, *Ableitung1Beispiel = nullptr,
             *Ableitung2Beispiel = nullptr, *N4 = nullptr, *BspBib_Laden = nullptr, *BspBib_Speichern = nullptr;
    std::array<MenuItem*, 4> BeispielLayouts{};   // BeispielLayout1 .. BeispielLayout4
    MenuItem* Ableitungalgebraisch1 = nullptr;    // "&Analytical determination"
    MenuItem *M_Optionen = nullptr, *M_Darst = nullptr;
    PopupMenu* Pop_Speichern = nullptr;           // of the two formula edits
    MenuItem *M_Normal2 = nullptr, *M_Polar2 = nullptr, *M_Param2 = nullptr;
    PopupMenu* Pop_Loeschen = nullptr;            // of the list of stored formulas
    MenuItem *M_Verwenden = nullptr, *N5 = nullptr, *M_Loeschen = nullptr;

    // The check box of row `row` of kFunctionsIICurves.
    CheckBox* CurveBox(int row) const;
    // The eight marker edits, in the order the masks take them.
    std::vector<MaskEdit*> MarkerEdits() const;
    bool ExampleLibraryShown() const { return exampleLibraryShown_ != 0; }

    // --- handlers -----------------------------------------------------------------------
    void Btn_DarstellenClick(QObject* Sender);
    void Btn_Form_SpeichernClick(QObject* Sender);
    void Btn_Form_LoeschenClick(QObject* Sender);
    void Lb_Formeln_oldDblClick(QObject* Sender);
    void Formeln1Click(QObject* Sender);
    void Pop_LoeschenPopup(QObject* Sender);
    void Ableitungalgebraisch1Click(QObject* Sender);
    void M_DarstClick(QObject* Sender);
    void BspBib_LadenClick(QObject* Sender);
    void BspBib_SpeichernClick(QObject* Sender);
    void BeispielClick(QObject* Sender);          // examples 1 to 6
    void Beispiel51Click(QObject* Sender);        // example 5, also run by the graph layouts
    void DerivativeExampleClick(QObject* Sender); // the two "derivative analytically" examples
    void BeispielLayout1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildFormulaControls();
    void BuildCurveControls();
    void BuildDisplayRange();
    void BindHandlers();
    void FormulaEditEntered(QObject* Sender);
    void ShowDisplayRange(bool shown, const QString& caption);
    void FillFromStore();
    void FillFromExampleLibrary();
    void SelectFirstEntry();
    // Reads the six marker flags and, for ticked boxes, their values; throws
    // ConvertError for a value that is no number.
    void ReadMarkers();

    std::uint8_t exampleLibraryShown_ = 0;
};

inline constinit FunctionsIIWindow* gFunctionsIIWindow = nullptr;

}  // namespace kv
