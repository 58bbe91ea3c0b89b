// "Special equations" topic window: the binomial expansion of (a*X + b*Y)^n
// listed term by term (a long expansion stops at any key), and the general
// solution of the Diophantine equation a*X + b*Y = c in whole numbers.
#pragma once
#include <functional>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;

class BinomialDiophantineWindow : public TopicForm {
public:
    explicit BinomialDiophantineWindow(QWidget* parent);

    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *N1 = nullptr, *Beispiel3 = nullptr, *Beispiel4 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr, *Groupbox6 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_N = nullptr;
    MaskEdit *Ed_AD = nullptr, *Ed_BD = nullptr, *Ed_CD = nullptr;
    Label *Lbl_Gleich = nullptr, *Lbl_Lsg = nullptr, *Lbl_Gleich1 = nullptr, *Lbl_Lsg1 = nullptr;
    ListBox *Lb_Ausgabe = nullptr, *Lb_Dio = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // The Diophantine equation as last solved: its right side, the
    // particular solution and a and b divided by their common divisor.
    double DioRight = 0, DioX0 = 0, DioY0 = 0, DioA = 0, DioB = 0;

    void Btn_BerechnenClick(QObject* Sender);
    // "&Close": stops a running expansion and closes the window (the modal
    // window closes once the expansion has returned).
    void Beenden1Click(QObject* Sender);
    void Ed_AEnter(QObject* Sender);
    void Ed_ADEnter(QObject* Sender);
    void Ed_AKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Ed_ADKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Beispiel1Click(QObject* Sender);   // "Example &1 Binomial equation"
    void Beispiel2Click(QObject* Sender);   // "Example &2 Binomial equation"
    void Beispiel3Click(QObject* Sender);   // "Example 1 &Diophantic equation"
    void Beispiel4Click(QObject* Sender);   // "Example 2 D&iophantic equation"

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildBinomialSide();
    void BuildDiophantineSide();
    void BindHandlers();
    void SetBinomialMasks();
    void ExpandBinomial();
    void SolveDiophantineEquation();
    void RunExample(RadioButton* radio, const std::function<void()>& fill);
};

inline constinit BinomialDiophantineWindow* gBinomialDiophantineWindow = nullptr;

}  // namespace kv
