// "Polynomial functions": two polynomials of degree up to 8 typed
// coefficient by coefficient, their sum, product, quotient and remainder,
// saved to and read from coefficient files, printed on a sheet and drawn in
// the graph window with any of their results.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/PolynomialArithmetic.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class OpenDialog;
class SaveDialog;

class PolynomialFunctionsWindow : public TopicForm {
public:
    explicit PolynomialFunctionsWindow(QWidget* parent);

    // Ed_A_8 .. Ed_A_0 and Ed_B_8 .. Ed_B_0: index 8 - k holds the coefficient of x^k.
    std::array<MaskEdit*, 9> Ed_A{}, Ed_B{};
    Memo *Memo5 = nullptr, *Memo6 = nullptr, *Memo8 = nullptr, *Memo7 = nullptr;   // sum, product, quotient, remainder
    // "Polyn. 1", "Polyn. 2", "Sum", "Product", "Quotient", "Remainder".
    CheckBox *Chb_Polynom1 = nullptr, *Chb_Polynom2 = nullptr, *Chb_Summe = nullptr, *Chb_Produkt = nullptr,
             *Chb_Quotient = nullptr, *Chb_Rest = nullptr;
    std::array<Image*, 7> Images{};   // Image1 .. Image6 the pen previews, Image7 the help picture
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr, *Drucken11 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // The lines of the file last read or written while the window is open.
    QStringList PolyFuncFileLines;
    // What the graph legend writes for each curve.
    QString LegendPoly1Text, LegendPoly2Text, LegendSumText, LegendProductText, LegendQuotientText,
        LegendRemainderText;

    std::array<CheckBox*, 6> ResultBoxes() const {
        return {Chb_Polynom1, Chb_Polynom2, Chb_Summe, Chb_Produkt, Chb_Quotient, Chb_Rest};
    }

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Loeschen();
    void ffnen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void Beispiel1Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void Beispiel4Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    bool ReadCoefficients(PolyCoefficients9& a, PolyCoefficients9& b);
    void ShowMemo(Memo* memo, const PolyMemo& content);
    void BuildLegendTexts();
    void SetExample(int n);
    bool calculated_ = false;   // the last calculation read every coefficient
};

inline constinit PolynomialFunctionsWindow* gPolynomialFunctionsWindow = nullptr;

}  // namespace kv
