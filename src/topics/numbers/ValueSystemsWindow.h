// "Value systems": a pocket calculator for whole numbers in a base from 2 to
// 16 (ValueSystems computes), with the protocol of every completed operation
// in the base and in decimal.
#pragma once
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"
#include "topics/numbers/ValueSystems.h"

namespace kv {

class ValueSystemsWindow : public TopicWindow {
public:
    explicit ValueSystemsWindow(QWidget* parent = nullptr);

    ValueCalculator Calc;   // the calculator state, made anew with the window

    MenuItem *Besipiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr, *Panel1 = nullptr;
    Label *Lbl_Anzeig = nullptr, *Label1 = nullptr;
    SpinEdit* Sp_Rang = nullptr;
    std::vector<SpeedButton*> DigitKeys;   // "0" .. "9", "A" .. "F"
    SpeedButton *Btn_Addi = nullptr, *Btn_Sub = nullptr, *Btn_Multi = nullptr, *Btn_Divi = nullptr,
                *Btn_Pos_Neg = nullptr, *Btn_Loesch_Alles = nullptr, *Btn_Loesch_Eingabe = nullptr,
                *Btn_Gleich = nullptr;
    GroupBox* GroupBox1 = nullptr;
    Memo* Memo1 = nullptr;   // the protocol
    Button* Btn_Fertig = nullptr;
    Image* Image5 = nullptr;

    void Btn_Zahl_7Click(QObject* Sender);
    void Sp_RangChange(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    // Shows the calculator's display and protocol.
    void ShowCalculator();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildKeys();
    void EnableDigitKeys();
    // Presses the keys of `keys` one after the other: digits, "+-*/" and "=".
    void PressKeys(const QString& keys);
};

inline constinit ValueSystemsWindow* gValueSystemsWindow = nullptr;

}  // namespace kv
