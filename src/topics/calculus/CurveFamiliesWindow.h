// "Curve families - Functions with parameters": a function with a free
// parameter P, given as y = f(p,x), as x = f(p,k) and y = f(p,k), or as
// r = f(p,w), drawn in the 2D graph window as one curve per value of p over
// a range with a step width.
#pragma once
#include <QStringList>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class Image;
class MenuItem;
struct FamilyGraphInput;

class CurveFamiliesWindow : public CalculusTopicForm {
public:
    explicit CurveFamiliesWindow(QWidget* parent = nullptr);

    // --- controls read by the graph window ----------------------------------------------
    RadioButton* Rb_Normal = nullptr;   // "Curve family of functions of the form f(p,x)"
    RadioButton* Rb_Param = nullptr;    // "Curve family of parametric functions f(p,k)"
    RadioButton* Rb_Polar = nullptr;    // "Curve family of polar functions f(p,w)"
    Edit* Ed_Formel = nullptr;
    Edit* Ed_X = nullptr;
    Edit* Ed_Y = nullptr;
    Edit* Ed_Polar = nullptr;
    MaskEdit *Ed_Von_Norm = nullptr, *Ed_Bis_Norm = nullptr, *Ed_SW_Norm = nullptr;   // p from, to, step
    MaskEdit *Ed_K_Von = nullptr, *Ed_K_Bis = nullptr;                                // k (or w) from, to
    RadioButton* RadioButton1 = nullptr;   // "Curve families"
    RadioButton* RadioButton2 = nullptr;   // "Functions with parameters"
    CheckBox* Chb_Farbig = nullptr;        // "Multi-coloured"
    Image* Image1 = nullptr;               // the pen of slot 1

    // --- the other controls -------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    Label* Label11 = nullptr;              // the caption of the k range
    Label* StaticText1 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;               // help picture

    // --- examples: "&Examples I" and "E&xamples II" ------------------------------------------
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *Beispiel2Parameterform1 = nullptr, *Beispiel1Parameterform2 = nullptr,
             *Beispiel2Polarform1 = nullptr;
    MenuItem *Beispiel7 = nullptr, *Beispiel8 = nullptr, *Beispiel9 = nullptr, *Beispiel10 = nullptr,
             *Beispiel11 = nullptr, *Beispiel12 = nullptr;

    // --- handlers -----------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender);
    void PopupMenu1Popup(QObject* Sender);   // relabels the six save items by the focused edit
    void ExampleClick(QObject* Sender);      // every example item
    void Beispiell11Click(QObject* Sender);  // the first explicit example, also run by the graph layouts
    void Rb_ParamClick(QObject* Sender);
    void Rb_PolarClick(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);

    // What the Graph command reads of the window.
    FamilyGraphInput GraphInput() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void SaveFormula(SaveItem item) override;
    void BeforeGraphLayout() override;

private:
    void BuildMenus();
    void BuildControls();
    void BindHandlers();
    void SetKLabel(const QString& caption);
    void PlayExample(QObject* Sender);
};

inline constinit CurveFamiliesWindow* gCurveFamiliesWindow = nullptr;

// The x and y formulas of each curve of a parametric family, parallel to
// GraphFormulaList; they exist only while the family's graph is shown.
inline std::unique_ptr<QStringList> CurveFamilyFormulas1;
inline std::unique_ptr<QStringList> CurveFamilyFormulas2;

}  // namespace kv
