// "Rational functions": the analysis of a quotient of two polynomials of
// degree up to 5 (zeros, extrema, inflection points, poles, asymptote), its
// graph with derivatives, asymptote, poles and both polynomials, the
// symbolic derivatives, coefficient files and examples.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/ui/Controls.h"
#include "topics/algebra/RationalAnalysis.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class OpenDialog;
class SaveDialog;

class RationalFunctionsWindow : public CalculusTopicForm {
public:
    explicit RationalFunctionsWindow(QWidget* parent = nullptr);

    // The coefficients: numerator x^5 .. x^0, denominator x^5 .. x^0.
    MaskEdit *Ed_A_1 = nullptr, *Ed_A_2 = nullptr, *Ed_A_3 = nullptr, *Ed_A_4 = nullptr, *Ed_A_5 = nullptr,
             *Ed_A_6 = nullptr;
    MaskEdit *Ed_B_1 = nullptr, *Ed_B_2 = nullptr, *Ed_B_3 = nullptr, *Ed_B_4 = nullptr, *Ed_B_5 = nullptr,
             *Ed_B_6 = nullptr;
    // What to draw.
    CheckBox *Chb_Funktion = nullptr, *Chb_Ab_1 = nullptr, *Chb_Ab_2 = nullptr, *Chb_Asymp = nullptr,
             *Chb_Punkte = nullptr, *Chb_Pol = nullptr;
    // Display.
    CheckBox *Chb_Pkt = nullptr, *Chb_Mark = nullptr, *Chb_0 = nullptr, *Chb_Oben = nullptr, *Chb_Unten = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
          *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    // Options.
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    // Results.
    ListBox *Lb_Nullstellen = nullptr, *Lb_Hochpunkte = nullptr, *Lb_Wendepunkte = nullptr, *Lb_Pol = nullptr;
    Label* Lbl_Asymp = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr, *Btn_Loeschen = nullptr;
    // Menus.
    MenuItem *Ableitungen1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *Beispiel1graphisch1 = nullptr, *Beispiel2graphisch1 = nullptr, *Beispiel3graphisch1 = nullptr,
             *BeispielAbleitungen1 = nullptr, *Datei1 = nullptr, *Oeffnen1 = nullptr, *Speichern1 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // 1 from the start of a calculation, 0 when no rational function is defined.
    bool FunctionDefined = false;
    // The lines of the last coefficient file loaded or saved.
    QStringList RationalFileLines;

    std::array<MaskEdit*, 6> Numerator() const { return {Ed_A_1, Ed_A_2, Ed_A_3, Ed_A_4, Ed_A_5, Ed_A_6}; }
    std::array<MaskEdit*, 6> Denominator() const { return {Ed_B_1, Ed_B_2, Ed_B_3, Ed_B_4, Ed_B_5, Ed_B_6}; }
    std::array<MaskEdit*, 12> Coefficients() const;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Ableitungen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Oeffnen1Click(QObject* Sender);
    void NumericExampleClick(QObject* Sender);
    void GraphicExampleClick(QObject* Sender);
    void BeispielAbleitungen1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void SetNumericExample(int n);
    void ShowOutcome(const RationalOutcome& outcome);
};

inline constinit RationalFunctionsWindow* gRationalFunctionsWindow = nullptr;

// The texts of the function of an open window: "(" N ") / (" D ")" (the
// joint ")/(" while the symbolic window is open), the numerator and the
// denominator. A coefficient that is no number throws ConvertError.
QString FormatRationalFunction(const RationalFunctionsWindow& Form);
QString FormatRationalNumerator(const RationalFunctionsWindow& Form);
QString FormatRationalDenominator(const RationalFunctionsWindow& Form);

}  // namespace kv
