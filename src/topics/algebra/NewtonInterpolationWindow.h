// "Newton interpolation": the polynomial of least degree through 2 to 6 data
// pairs, its analysis over a range (zeros, extrema, inflection points), its
// graph with the data pairs, the analysis points and the range, the
// examples and two reports.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "platform/ui/Controls.h"
#include "topics/algebra/NewtonInterpolation.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class Memo;
class SpinEdit;

inline constinit QString NewtonPolynomialText{};   // the interpolation polynomial shown

class NewtonInterpolationWindow : public CalculusTopicForm {
public:
    explicit NewtonInterpolationWindow(QWidget* parent = nullptr);

    // The data pairs: pair k is Ed_X[k], Ed_Y[k] (Ed_X_0 .. Ed_X_5).
    std::array<MaskEdit*, 6> Ed_X{}, Ed_Y{};
    SpinEdit* Sp_Anz = nullptr;
    Label* Lbl_Funktion = nullptr;
    Memo* Memo1 = nullptr;
    ListBox *Lb_Nullstellen = nullptr, *Lb_Hochpunkte = nullptr, *Lb_Wendepunkte = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    Image *Image1 = nullptr, *Image4 = nullptr;
    CheckBox *Chb_Mark = nullptr, *Chb_0 = nullptr, *Chb_Punkte = nullptr, *Chb_Stellen = nullptr,
             *Chb_Extrema = nullptr, *Chb_Pkt = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr;

    // The count of pairs in use, 2 .. 6.
    std::uint8_t PairCount = 3;
    // c5 .. c0 of the last calculation.
    NewtonCoefficientArray Coefficients{};
    // True while the last calculation produced a polynomial.
    bool InterpolationValid = false;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void Sp_AnzxChange(QObject* Sender);
    void NumericExampleClick(QObject* Sender);
    void GraphicExampleClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    std::array<MaskEdit*, 12> PairEdits() const;
    void SetExample(int n);
    void NoResult(bool message);
    void Analyse();
};

inline constinit NewtonInterpolationWindow* gNewtonInterpolationWindow = nullptr;

}  // namespace kv
