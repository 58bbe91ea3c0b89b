// "Cramer's Rule" topic window: two linear equations a1*X + b1*Y = c1,
// a2*X + b2*Y = c2 solved by their determinants, both equations in the slope
// form, and the two straight lines with their intersection in the graph
// window. The values it hands the graph window are in AlgebraGraphValues.h.
#pragma once
#include <array>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;

class CramersRuleWindow : public TopicForm {
public:
    explicit CramersRuleWindow(QWidget* parent);

    // The examples and the four graph layouts (the frame's GraphLayouts).
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *N1 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    MaskEdit *Ed_A_1 = nullptr, *Ed_B_1 = nullptr, *Ed_C_1 = nullptr, *Ed_A_2 = nullptr, *Ed_B_2 = nullptr,
             *Ed_C_2 = nullptr;
    // The schemes of D, D(x) and D(y) and their values.
    Label *Lbl_a11 = nullptr, *Lbl_a12 = nullptr, *Lbl_a21 = nullptr, *Lbl_a22 = nullptr;
    Label *Lbl_b1 = nullptr, *Lbl_a12_re = nullptr, *Lbl_b2 = nullptr, *Lbl_a22_re = nullptr;
    Label *Lbl_a11_re = nullptr, *Lbl_b1_re = nullptr, *Lbl_a21_re = nullptr, *Lbl_b2_re = nullptr;
    Label *Lbl_Erg1 = nullptr, *Lbl_Erg2 = nullptr, *Lbl_Erg3 = nullptr;
    Label *Lbl_Loesung = nullptr, *Lbl_Gleichung1 = nullptr, *Lbl_Gleichung2 = nullptr;
    CheckBox* Chb_Punkt = nullptr;
    Image *Image7 = nullptr, *Image8 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // a1, a2, b1, b2, c1, c2 as last read.
    std::array<long double, 6> Coefficients{};
    // m1, q1, m2, q2: the two equations as Y = m*X + q.
    std::array<double, 4> SlopeForms{};

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Ed_A_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Beispiel1Click(QObject* Sender);   // "Example &1 numerically"
    void Beispiel3Click(QObject* Sender);   // "Example &2 numerically"
    void Beispiel2Click(QObject* Sender);   // "Example 1 &graphically", also the graph layouts
    void Beispiel4Click(QObject* Sender);   // "Example 2 g&raphically"

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BuildResults();
    void BindHandlers();
    std::vector<MaskEdit*> Edits() const;
    std::vector<Label*> ResultLabels() const;
    // The calculation; false when a coefficient is no number.
    bool Calculate();
    // Writes the coefficients of example n (1, 2) into the edits.
    void FillExample(int n);

    std::vector<Label*> schemeBars_;   // the bars of the three schemes, shown with the results
};

inline constinit CramersRuleWindow* gCramersRuleWindow = nullptr;

}  // namespace kv
