// "Integration methods" topic window: page I compares the rectangle,
// trapezoidal and Simpson rules at one step count with a Simpson reference
// and shows the chosen rule's strips in the 2D graph window; page II
// tabulates two chosen rules over ten step counts, which the window saves as
// a text file and prints.
#pragma once
#include <QTabWidget>
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class GroupBox;
class Image;
class Label;
class MenuItem;
class Panel;
class SaveDialog;
class TabSheet;

class IntegrationMethodsWindow : public CalculusTopicForm {
public:
    explicit IntegrationMethodsWindow(QWidget* parent = nullptr);

    // --- fields the graph window and the reports read --------------------------------
    QTabWidget* Pagecontrol1 = nullptr;   // TabSheet1 "Integration methods I", TabSheet2 "... II"
    CheckBox* Chb_Kontrolle = nullptr;    // "Analysing function"
    RadioButton* Rb_Rechteck = nullptr;
    RadioButton* Rb_Trapez = nullptr;
    RadioButton* Rb_Simpson = nullptr;
    Edit* Ed_Oben = nullptr;              // f(x) of page I
    Edit* Ed_Verfahren = nullptr;         // f(x) of page II
    MaskEdit* Ed_Darst_Von = nullptr;     // interval of page I
    MaskEdit* Ed_Darst_Bis = nullptr;
    MaskEdit* Ed_Verfahren_Von = nullptr; // interval of page II
    MaskEdit* Ed_Verfahren_Bis = nullptr;
    ScrollBar* Scr_Stellen = nullptr;     // step count 2 to 100, kept even
    ComboBox *Cbb_Links = nullptr, *Cbb_Rechts = nullptr;   // the methods of page II
    ListBox *Lb_Ausgabe = nullptr, *Lb_Links = nullptr, *Lb_Rechts = nullptr;

    // --- menus beyond the frame's ---------------------------------------------------
    MenuItem *M_Beispiel_N = nullptr, *M_Beispiel1_Graph = nullptr, *M_Beispiel2_Graph = nullptr,
             *M_Beispiel3_Graph = nullptr, *N1 = nullptr, *Beispiel1Variabel1 = nullptr;
    MenuItem *Beispielnumerisch1 = nullptr, *Beispielgraphisch1 = nullptr;
    MenuItem* BeispieleIII1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr,
             *GraphLayout41 = nullptr;
    MenuItem *Datei1 = nullptr, *Speichern1 = nullptr;
    MenuItem *Verfahren11 = nullptr, *Verfahren12 = nullptr;   // "Print method &1", "Print method &2"

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    Label* Lbl_Anz2 = nullptr;
    GroupBox *Gb_Verfahren = nullptr, *Gb_Schritte = nullptr;
    RadioButton *Rb_Fix = nullptr, *Rb_Var = nullptr;
    CheckBox* CheckBox1 = nullptr;        // "Funktionsanalyse": no effect
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // --- handlers -----------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Scr_StellenChange(QObject* Sender);
    void Chb_KontrolleClick(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void M_Beispiel3_GraphClick(QObject* Sender);
    void Beispiel1Variabel1Click(QObject* Sender);
    void M_Beispiel_NClick(QObject* Sender);

    // --- the calculations ------------------------------------------------------------
    // Simpson's rule on page I; with checkOnly a negative function sets the
    // invalid-function flag and lists nothing.
    void SimpsonRun(int StepCount, bool CheckOnly);
    void RectangleRun();
    void TrapezoidRun();
    void TableUpperSums(ListBox* ListBox);
    void TableLowerSums(ListBox* ListBox);
    void TableTrapezoid(ListBox* ListBox);
    void TableSimpson(ListBox* ListBox);

    bool OnFirstPage() const;
    // The function's pen sample and the strips' colour swatch.
    void DrawStyleSwatches();
    bool InvalidFunction() const { return invalidFunction_; }
    long double ReferenceIntegral() const { return referenceIntegral_; }

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void SaveFormula(SaveItem item) override;
    void BeforeGraphLayout() override;

private:
    void BuildMenus();
    void BuildFirstPage();
    void BuildSecondPage();
    void BuildBottomPanel();
    void BindHandlers();
    void CalculateFirstPage();
    void CalculateSecondPage();
    void AppendComparison();
    void FixedGraph(QObject* Sender);
    void GraphFirstPage();
    void GraphSecondPage();
    void RunTable(int method, ListBox* list);
    // Fills page I for an example and runs its command.
    void RunFirstPageExample(QObject* Sender, bool variable);
    void RunSecondPageExample(QObject* Sender, bool graphic);

    bool invalidFunction_ = false;
    long double referenceIntegral_ = 0;
};

inline constinit IntegrationMethodsWindow* gIntegrationMethodsWindow = nullptr;

}  // namespace kv
