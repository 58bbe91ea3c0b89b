// "3D - Integrals of functions in explicit / parametric form": one or two
// functions, or a curve x(k), y(k), turned about an axis. The window
// integrates the volumes, arc length, surface and moments of the solid of
// rotation and hands the solid to the 3D window; it keeps the saved formula
// list, examples and preset layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

struct IntegralsScene;

class Integrals3DWindow : public Form {
public:
    explicit Integrals3DWindow(QWidget* parent = nullptr);

    // --- menus ------------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Schliessen1 = nullptr;
    MenuItem *Formeln1 = nullptr, *FormelSpeichern1 = nullptr, *FormelLoeschen1 = nullptr, *AlleFormeln1 = nullptr;
    MenuItem *Speichern_Aktuell1 = nullptr, *Speichern_Zweit1 = nullptr, *Speichern_Polar1 = nullptr;
    MenuItem* M_Werte = nullptr;
    MenuItem *M_Funk1 = nullptr, *M_Funk2 = nullptr, *NF1 = nullptr, *M_Funk3 = nullptr, *M_Funk4 = nullptr,
             *NF2 = nullptr, *M_Funk5 = nullptr, *M_Funk6 = nullptr;
    MenuItem *Beispiele1 = nullptr, *BeispielNum1 = nullptr, *BeispielNum2 = nullptr, *N3 = nullptr,
             *Beispiel5 = nullptr, *Beispiel6 = nullptr, *Beispiel7 = nullptr, *N4 = nullptr, *N5 = nullptr,
             *Bibliothek1 = nullptr, *Bibliothek2 = nullptr;
    std::vector<MenuItem*> GraphicExamples;   // "Example 1 &graphically ..." .. "Example 8 ..."
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr, *RelRotation1 = nullptr, *AutoSimulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;      // "Graph - Layout &1" .. "&8"
    MenuItem *Drucken1 = nullptr, *NumerischeErgebnisse1 = nullptr, *Formeln2 = nullptr, *Kopieren1 = nullptr,
             *Fensterdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;
    MenuItem *PopSpeichern1 = nullptr, *PopAktuell1 = nullptr, *PopZweit1 = nullptr, *PopPolar1 = nullptr;
    PopupMenu* PopupPi = nullptr;
    MenuItem *NPi2 = nullptr, *NPi3 = nullptr, *NPi4 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr, *Gb_AlleFormeln = nullptr;
    RadioGroup* Rg_Auswahl = nullptr;
    Edit *Ed_Oben = nullptr, *Ed_Unten = nullptr;
    Label *StaticText5 = nullptr, *StaticText1 = nullptr;
    ListBox *Lb_Formeln = nullptr, *Lb_Ausgabe = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    Label *Lbl_Num_links = nullptr, *Lbl_Num_Rechts = nullptr, *Lbl_Schritte = nullptr, *Lbl_Anz = nullptr;
    ScrollBar* Scr_Bar_Int = nullptr;
    MaskEdit* Ed_Y_Von_Rot_X = nullptr;
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr, *Label5 = nullptr, *Label9 = nullptr;
    MaskEdit *Ed_X_Von = nullptr, *Ed_X_Bis = nullptr, *Ed_Y_Von = nullptr, *Ed_Y_Bis = nullptr;
    CheckBox* Chb_Intervall = nullptr;
    RadioButton *Rb_X = nullptr, *Rb_Y = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    Label* Lbl_Aufloesung = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_SehrFein = nullptr;
    CheckBox* Chb_Fuellen = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image2 = nullptr;

    // --- window fields ------------------------------------------------------------------------
    std::uint8_t FirstActivation = 1;
    std::uint8_t Busy = 0;
    std::uint8_t AbortRequested = 0;
    std::uint8_t ForceScaling = 0;
    std::uint8_t ExampleNumber = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender);
    void SaveFormulaClick(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender);
    void AlleFormeln1Click(QObject* Sender);
    void Formeln1Popup(QObject* Sender);
    void FormelSpeichern1Popup(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void FormulaKeyPress(QObject* Sender, char16_t& Key);
    void RangeEditExit(QObject* Sender);
    void PiClick(QObject* Sender);
    void Scr_Bar_IntChange(QObject* Sender);
    void ResolutionClick(QObject* Sender);
    void FunctionChoiceClick(QObject* Sender);
    void Rb_XClick(QObject* Sender);
    void Rb_YClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void PrintPreviewClick(QObject* Sender);
    void Schliessen1Click(QObject* Sender);
    // The value tables of the solid and the examples that open them.
    void ValueTableClick(QObject* Sender);
    void ParametricValueTable();
    void ValueExampleClick(QObject* Sender);
    // Examples and layouts.
    void NumericExampleClick(QObject* Sender);
    void GraphicExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void Simulation1Click(QObject* Sender);
    void RelRotation1Click(QObject* Sender);
    // Fills the window with preset ExampleNumber of the current form and runs it.
    void RunRotationExample();

    bool Parametric() const;
    // The seven range edits in the order the window aligns them.
    std::vector<MaskEdit*> RangeEdits() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void LoadFormulaList();
    void SetListScrollWidth();
    // The edit masks and start values of the explicit or the parametric form.
    void SetExplicitMasks();
    void SetParametricMasks();
    // The preset colour set of a layout or graphic example item.
    void RunPresetItem(int item);
    void RunOwnExample();
    // What the 3D window builds the solid from. A range that is no number throws ConvertError.
    IntegralsScene SceneOfWindow() const;
};

inline constinit Integrals3DWindow* gIntegrals3DWindow = nullptr;

}  // namespace kv
