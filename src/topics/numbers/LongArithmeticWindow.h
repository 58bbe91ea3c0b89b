// "Long arithmetics": sum, difference, product, quotient with remainder,
// square, factorial, gcd and lcm of integers of any length typed as digit
// strings (LongArithmetic computes them).
#pragma once
#include <QString>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class LongArithmeticWindow : public TopicWindow {
public:
    explicit LongArithmeticWindow(QWidget* parent = nullptr);

    QString LongMemory;   // one stored result

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Lbl_Rest = nullptr;
    Edit *Edit5 = nullptr, *Edit6 = nullptr, *Edit1 = nullptr, *Ed_Rest = nullptr;
    SpeedButton *Btn_Addi = nullptr, *Btn_Sub = nullptr, *Btn_Multi = nullptr, *Btn_Div = nullptr,
                *Btn_Quadrat = nullptr, *Btn_Fak = nullptr, *Btn_ggT = nullptr, *Btn_kgV = nullptr;
    SpeedButton* Btn_Zahl[10] = {};
    SpeedButton *Btn_Mem_In = nullptr, *Btn_Mem_R = nullptr, *Btn_Mem_Clear = nullptr;
    SpeedButton *Btn_Loesch_Alles = nullptr, *Btn_Loesch_Eingabe = nullptr;
    Button* Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    void Btn_AddiClick(QObject* Sender);
    void Btn_Zahl_7Click(QObject* Sender);
    void Btn_Mem_InClick(QObject* Sender);
    void Btn_Mem_RClick(QObject* Sender);
    void Btn_Mem_ClearClick(QObject* Sender);
    void Btn_Loesch_AllesClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

    // The operand edit that receives digits, "!" and "MR": the one of Edit5
    // and Edit6 that last had the focus (Edit5 at first).
    Edit* FocusedOperand() const { return lastOperand_; }

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void FocusOperand(Edit* edit);
    void ShowRemainder(bool shown);
    void RunExample(SpeedButton* operation);

    Edit* lastOperand_ = nullptr;
};

inline constinit LongArithmeticWindow* gLongArithmeticWindow = nullptr;

}  // namespace kv
