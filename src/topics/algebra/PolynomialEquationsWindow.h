// "Equations of 2nd - 4th degree" topic window: the five coefficients of
// a*X^4 + b*X^3 + c*X^2 + d*X + e = 0, the roots of the equation of the
// highest degree (2 to 4) whose coefficient is not 0, real and complex, and
// the polynomial with its real roots marked in the graph window.
#pragma once
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;

class PolynomialEquationsWindow : public TopicForm {
public:
    explicit PolynomialEquationsWindow(QWidget* parent);

    // The examples and the four graph layouts (the frame's GraphLayouts).
    MenuItem *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel41 = nullptr, *N1 = nullptr,
             *Beispiel31 = nullptr, *Beispiel1mitGraph1 = nullptr, *Beispiel51 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    MaskEdit *Ed_4 = nullptr, *Ed_3 = nullptr, *Ed_2 = nullptr, *Ed_1 = nullptr, *Ed_0 = nullptr;
    Label *Label6 = nullptr, *Lbl_Gleichung = nullptr;
    ListBox* Lb_Gleichung = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Pkt = nullptr, *Chb_Werte = nullptr;
    Image* Image1 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // 1 after a calculation that found a degree of at least 2.
    std::uint8_t ResultsValid = 0;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Chb_PktClick(QObject* Sender);
    void Chb_PunkteClick(QObject* Sender);
    void Ed_0KeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    // The numeric examples; a graphic example passes its own item as Sender,
    // which opens the graph after the calculation.
    void Beispiel11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel41Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel1mitGraph1Click(QObject* Sender);
    void Beispiel51Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BindHandlers();
    void SetCoefficientMasks();
    // Fills the coefficients of example n (1..3), calculates and, when
    // Sender is that example's graphic item, opens the graph.
    void FillExample(int n, QObject* Sender);
};

inline constinit PolynomialEquationsWindow* gPolynomialEquationsWindow = nullptr;

}  // namespace kv
