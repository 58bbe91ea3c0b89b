// "Differentiation": the curve discussion of a function over an analysis
// range (zeros, poles, extrema, inflection points, symmetry), the analysis of
// a single listed point, the graph of the function with its derivatives and
// points, and the symbolic derivatives.
#pragma once
#include <cstdint>

#include "platform/ui/Controls.h"
#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/DifferentiationState.h"

namespace kv {

class DifferentiationWindow : public CalculusTopicForm {
public:
    explicit DifferentiationWindow(QWidget* parent = nullptr);

    // Read by the graph window: the derivatives to plot and the function.
    CheckBox* Chb_2 = nullptr;   // "1st derivative"
    CheckBox* Chb_3 = nullptr;   // "2nd derivative"
    CheckBox* Chb_4 = nullptr;   // "3rd derivative"
    Edit* Ed_Formel = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    Label *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label3 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    ListBox *Lb_Nullstellen = nullptr, *Lb_Hochpunkte = nullptr, *Lb_Wendepunkte = nullptr;
    // The captions of the point analysis and the labels that show its values.
    Label *Label1 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
          *Label8 = nullptr, *Label9 = nullptr, *Label12 = nullptr;
    Label *Lbl_Koord = nullptr, *Lbl_Art = nullptr, *Lbl_Steig = nullptr, *Lbl_Tang = nullptr, *Lbl_Kruemm = nullptr,
          *Lbl_Kruemm_art = nullptr, *Lbl_MP = nullptr, *Lbl_Eigenschaft = nullptr;
    // Display: the pen samples of style slots 1 to 5 and the switches.
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    CheckBox *Chb_1 = nullptr, *Chb_Pole = nullptr, *Chb_Pkt = nullptr, *Chb_0 = nullptr, *Chb_Mark = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Ableitung = nullptr, *Btn_Fertig = nullptr;
    Image* Image6 = nullptr;   // the help picture

    // Examples I: three numeric, three graphic, two analytic.
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *N3 = nullptr, *Beispiel4 = nullptr,
             *Beispiel5 = nullptr, *Beispiel6 = nullptr, *N4 = nullptr, *Beispiel7 = nullptr, *Beispiel8 = nullptr;

    // --- state --------------------------------------------------------------------------
    bool FormulaChanged = false;
    std::uint8_t SymmetryKind = 0;   // 0 asymmetric, 1 even, 2 odd
    std::uint8_t ExampleKind = 0;    // the numeric example (1..3) that started the calculation

    // --- handlers -----------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_AbleitungClick(QObject* Sender);
    void Lb_NullstellenClick(QObject* Sender);
    void Lb_HochpunkteClick(QObject* Sender);
    void Lb_WendepunkteClick(QObject* Sender);
    void Chb_1Click(QObject* Sender);
    void Chb_PktClick(QObject* Sender);
    void Ed_FormelChange(QObject* Sender);
    void NumericExampleClick(QObject* Sender);
    void GraphicExampleClick(QObject* Sender);
    void AnalyticExampleClick(QObject* Sender);

    // The accuracy choice's scan step.
    long double ScanStep() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void AnalysePoint(ListBox* box);
    void ClearPointLabels();
    void SetExample(const char* formula, const char* from, const char* to);
    std::vector<QWidget*> PointLabels() const;
};

inline constinit DifferentiationWindow* gDifferentiationWindow = nullptr;

}  // namespace kv
