// "Complex Calculator": a pocket calculator for complex numbers keyed as a
// real and an imaginary part (ComplexCalculator is its key engine).
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/ComplexCalculator.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class ComplexCalculatorWindow : public TopicWindow {
public:
    explicit ComplexCalculatorWindow(QWidget* parent = nullptr);

    ComplexCalculator Calc;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr, *Pan_Real = nullptr, *Pan_Im = nullptr;
    Label *Lbl_Real = nullptr, *Lbl_Im = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    Label *Lbl_Real_Akt = nullptr, *Lbl_Im_Akt = nullptr;
    Label *Label3 = nullptr, *Lbl_Betrag = nullptr, *Label4 = nullptr, *Lbl_Phi = nullptr, *Lbl_Ergebnis = nullptr;
    SpeedButton* Btn_Zahl[10] = {};
    SpeedButton *Btn_Komma = nullptr, *Btn_Addi = nullptr, *Btn_Sub = nullptr, *Btn_Multi = nullptr,
                *Btn_Divi = nullptr, *Btn_Quadrat = nullptr, *Btn_Wurzel = nullptr, *Btn_Pos_Neg = nullptr,
                *Btn_Mem_In = nullptr, *Btn_Mem_R = nullptr, *Btn_Mem_Add = nullptr;
    Button *Btn_Re = nullptr, *Btn_Im = nullptr, *Btn_Gleich = nullptr, *Btn_Loeschen = nullptr,
           *Btn_Fertig = nullptr;
    Image* Image2 = nullptr;

    void Btn_Zahl_1Click(QObject* Sender);
    void Btn_AddiClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildControls();
    // Runs a key of the engine and shows its state; a conversion error is
    // shown by the general error box.
    void Key(const std::function<void()>& key);
    void ShowState();
};

inline constinit ComplexCalculatorWindow* gComplexCalculatorWindow = nullptr;

}  // namespace kv
