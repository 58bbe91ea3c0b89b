// "Integrals": areas, volumes of rotation, curve lengths, surfaces, moments and
// centres of mass of one or two explicit functions or of a curve in polar
// form, with the hand-off of the integral area to the 2D graph window, the
// primitive in the symbolic window, saving formulas and the examples.
#pragma once
#include <QTabWidget>
#include <cstdint>

#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class Bevel;
class BitBtn;
class CheckBox;
class GroupBox;
class Image;
class Label;
class ListBox;
class MaskEdit;
class MenuItem;
class Panel;
class PopupMenu;
class RadioButton;
class ScrollBar;
class TabSheet;

// 1 while "Example Primitive" runs: the symbolic window then takes f1 and
// calculates at once.
inline constinit std::uint8_t PrimitiveExampleRunning = 0;
// "P&rimitive" and "Example Primitive" hand f1 or f2 to the symbolic window;
// they stay disabled while that window is not part of the program.

class IntegralsWindow : public CalculusTopicForm {
public:
    explicit IntegralsWindow(QWidget* parent = nullptr);

    // --- fields the graph window and the reports read ------------------------------
    QTabWidget* PageControl1 = nullptr;   // TabSheet1 explicit, TabSheet2 polar
    Edit* Ed_Oben = nullptr;              // f1(x)
    Edit* Ed_Unten = nullptr;             // f2(x)
    Edit* Ed_Polar = nullptr;             // r = f(w)
    Edit* Ed_Darst_Von = nullptr;         // display interval of the explicit page (mask edits)
    Edit* Ed_Darst_Bis = nullptr;
    Edit* Ed_Von = nullptr;               // integration range (mask edits)
    Edit* Ed_Bis = nullptr;
    Edit* Ed_Von_Polar = nullptr;         // angle range of the polar page (mask edits)
    Edit* Ed_Bis_Polar = nullptr;
    Edit* Ed_Darst_Von_Polar = nullptr;   // display interval of the polar page (mask edits)
    Edit* Ed_Darst_Bis_Polar = nullptr;

    // --- menus beyond the frame's ---------------------------------------------------
    MenuItem *Formel2 = nullptr, *Formelholen3 = nullptr, *Formelspeichern3 = nullptr, *AlleFormeln2 = nullptr;
    MenuItem* Stammfunktion1 = nullptr;   // "P&rimitive"
    MenuItem* BeispieleIII1 = nullptr;    // "Exa&mples III": the graph layouts
    MenuItem *Beispiel1numerisch1 = nullptr, *Beispiel2numerisch1 = nullptr, *Beispiel3numerisch1 = nullptr,
             *Beispiel1graphisch1 = nullptr, *Beispiel2graphisch1 = nullptr, *Beispiel3graphisch1 = nullptr;
    MenuItem *Beispiel1variabel1 = nullptr, *Beispiel2variabel1 = nullptr, *BeispielStammfunktion1 = nullptr;
    MenuItem *Beispiel1Polarnumerisch1 = nullptr, *Beispiel2Polarnumerisch1 = nullptr,
             *Beispiel1Polargraphisch1 = nullptr, *Beispiel2Polargraphisch1 = nullptr;
    PopupMenu* PopupMenu2 = nullptr;      // on Ed_Polar
    MenuItem *Formelholen4 = nullptr, *Saveformula1 = nullptr;

    // --- controls ---------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;   // range fix / variable
    RadioButton *Rb_Oben = nullptr, *Rb_Unten = nullptr;
    ScrollBar *Scr_Bar_Int = nullptr, *Scr_bar_Polar = nullptr;
    Label *Lbl_Anz = nullptr, *Lbl_Polar_Anz = nullptr;
    CheckBox *Chb_NurBereich = nullptr, *Chb_0 = nullptr, *Chb_Linien = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image4 = nullptr;
    ListBox *Lb_Ausgabe = nullptr, *Lb_Polar = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Formelspeichern3Click(QObject* Sender);
    void Scr_Bar_IntaChange(QObject* Sender);
    void Scr_bar_PolarChange(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void Ed_ObenClick(QObject* Sender);
    void Ed_UntenClick(QObject* Sender);
    void PageControl1Change(QObject* Sender);

    // The examples; Sender is the clicked item (or the layout item).
    void ExplicitExampleClick(QObject* Sender);
    // The graphical explicit items: the example colours around the example.
    void GraphicalExampleClick(QObject* Sender);
    void PolarExampleClick(QObject* Sender);
    // Graph layout 4: example 2's functions with both range marks.
    void RunIntegralExample3(QObject* Sender);
    void Stammfunktion1Click(QObject* Sender);
    void BeispielStammfunktion1Click(QObject* Sender);

    bool OnPolarPage() const;
    // The mask edit behind one of the number edit fields.
    static MaskEdit* NumberEdit(Edit* edit);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildExplicitPage();
    void BuildPolarPage();
    void BuildBottomPanel();
    // Shows the formula menu and "P&rimitive" of the active page.
    void ShowPageMenus();
    void CalculateExplicit();
    void CalculatePolar();
    void GraphExplicit();
    void GraphPolar();
    void ShowInGraphWindow();
    void SetExplicitMasks();
    void SetPolarMasks();
    // Fills the explicit page for an example (f1, f2, limits, display, marks).
    void FillExplicitExample(const QString& f1, const QString& f2, const QString& x1, const QString& x2,
                             const QString& d1, const QString& d2, bool mark, bool onlyRange);
};

inline constinit IntegralsWindow* gIntegralsWindow = nullptr;

}  // namespace kv
