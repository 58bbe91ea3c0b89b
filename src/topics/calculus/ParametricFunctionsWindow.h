// "Functions in parametric and polar form": one plane curve x = f(k),
// y = f(k) or r = f(w) over a range of its parameter, with its first
// derivative, marks at multiples of pi and at one parameter value, a list of
// the stored formulas of the chosen form, and the example formula library.
// The value tables window also plots its curves through an instance of this
// window that it never shows.
#pragma once
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class Image;
class ListBox;
class MenuItem;
class PopupMenu;

class ParametricFunctionsWindow : public CalculusTopicForm {
public:
    explicit ParametricFunctionsWindow(QWidget* parent = nullptr);

    // --- controls read by the graph window and the report -------------------------------
    RadioButton *Rb_Param = nullptr, *Rb_Polar = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_Polar = nullptr;
    RadioGroup* Rg_Param = nullptr;          // 0: the x edit, 1: the y edit
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    Label *Label3 = nullptr, *Label5 = nullptr;
    CheckBox *Chb_Funktion = nullptr, *Chb_Ableit = nullptr;
    CheckBox* Chb_Beschrift = nullptr;       // "Labeling with" one of
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;   // pi/12, pi/6, pi/4
    CheckBox* Chb_Einzel = nullptr;          // the mark at one parameter value
    MaskEdit* Ed_Einzel = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    CheckBox* Chb_PunktLauf = nullptr;       // "Functional process"
    Image *Image1 = nullptr, *Image2 = nullptr;   // the pens of slots 1 and 2
    ListBox* Lb_Formeln = nullptr;

    // --- the other controls -------------------------------------------------------------
    Panel* Pan_Oben = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    BitBtn *Btn_Darstellen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;                 // help picture

    // --- menus (the standard ones come from the frame) -----------------------------------
    MenuItem *Formelspeichern1 = nullptr, *M_Normal1 = nullptr, *M_Param1 = nullptr, *M_Polar1 = nullptr,
             *Formelloeschen1 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel3Parameterform1 = nullptr, *N3 = nullptr,
             *Beispiel31 = nullptr, *Beispiel2Polarform1 = nullptr, *Beispiel2Polarform2 = nullptr,
             *BeispielFunktionsverlauf1 = nullptr, *N4 = nullptr, *BspBib_Laden = nullptr,
             *BspBib_Speichern = nullptr;
    PopupMenu* Pop_Speichern = nullptr;      // of the three formula edits
    MenuItem *M_Normal2 = nullptr, *M_Polar2 = nullptr, *M_Param2 = nullptr;
    PopupMenu* Pop_Loeschen = nullptr;       // of the list of stored formulas
    MenuItem *M_Verwenden = nullptr, *N5 = nullptr, *M_Loeschen = nullptr;

    bool ExampleLibraryShown() const { return exampleLibraryShown_ != 0; }

    // --- handlers -----------------------------------------------------------------------
    void Btn_DarstellenClick(QObject* Sender);
    void Btn_Form_SpeichernClick(QObject* Sender);
    void Btn_Form_LoeschenClick(QObject* Sender);
    void Lb_Formeln_oldDblClick(QObject* Sender);
    void Formel1Click(QObject* Sender);
    void Pop_LoeschenPopup(QObject* Sender);
    void BspBib_LadenClick(QObject* Sender);
    void BspBib_SpeichernClick(QObject* Sender);
    void Rg_ParamClick(QObject* Sender);
    void Rb_ParamClick(QObject* Sender);
    void Rb_PolarClick(QObject* Sender);
    void Chb_PunktLaufClick(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void ExampleClick(QObject* Sender);            // the seven examples
    void Beispiel2Polarform1Click(QObject* Sender); // also run by the graph layouts

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildCurveControls();
    void BuildOptionControls();
    void BindHandlers();
    void ParametricEditEntered(QObject* Sender);
    void PolarEditEntered(QObject* Sender);
    void ParametricLabels();
    void FillList();
    void SelectFirstEntry();
    // Deactivation: the curve painter's flag is cleared, except while the
    // window's own graph is shown over it.
    void FormDeactivate();

    std::uint8_t exampleLibraryShown_ = 0;
    bool graphShown_ = false;
};

inline constinit ParametricFunctionsWindow* gParametricFunctionsWindow = nullptr;

}  // namespace kv
