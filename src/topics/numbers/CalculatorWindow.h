// "Calculator": the scientific pocket calculator window. The keys call the
// widget-free key engine (CalculatorEngine) and show its two texts.
#pragma once
#include <array>
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/CalculatorEngine.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

// Window around one calculator engine, which it holds by value. A handler passes its key to
// Engine, and ShowEngine then brings the labels and the bracket and memory indicators up to date;
// a change made to Engine directly stays unseen until that refresh. The control pointers start as
// null, so code that can run before the controls are made must not follow them.
class CalculatorWindow : public TopicWindow {
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    // Lives and ends with the window: a second CalculatorWindow has its own engine and shares no
    // calculation with this one.
    CalculatorEngine Engine;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
          *Panel6 = nullptr, *Panel7 = nullptr;
    Label *Lbl_Anzeig = nullptr, *Lbl_Exakt = nullptr;
    Bevel* Bevel1 = nullptr;
    // The array index is one less than the number in the control's name: DisplayFrame[0] is
    // Image1.
    std::array<Image*, 4> DisplayFrame{};   // Image1 .. Image4
    // the bracket indicator
    Label* Lbl_Klamm = nullptr;
    Bevel* Bev_Klamm = nullptr;
    std::array<Image*, 4> BracketFrame{};   // Im_1 .. Im_4
    // the memory indicator
    Label* Lbl_M = nullptr;
    Bevel* Bev_M = nullptr;
    // Here the offset is five, since the numbering runs on from BracketFrame: MemoryFrame[2] is
    // Im_7.
    std::array<Image*, 4> MemoryFrame{};    // Im_5 .. Im_8

    // The index equals the digit, but the shared click handler goes by the caption, so entry 7
    // must also be captioned "7".
    std::array<SpeedButton*, 10> Btn_Zahl{};   // Btn_Zahl_0 .. Btn_Zahl_9
    SpeedButton *Btn_Komma = nullptr, *Btn_Addi = nullptr, *Btn_Sub = nullptr, *Btn_Multi = nullptr,
                *Btn_Divi = nullptr;
    SpeedButton *Btn_Quadrat = nullptr, *Btn_Exponent = nullptr, *Btn_Wurzel = nullptr, *Btn_Fakultaet = nullptr,
                *Btn_Klamm_Auf = nullptr, *Btn_Klamm_Zu = nullptr, *Btn_Invert = nullptr, *Btn_Pos_Neg = nullptr;
    SpeedButton *Btn_Pi = nullptr, *Btn_E = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr,
                *Btn_Loesch_Alles = nullptr, *Btn_Loesch_Eingabe = nullptr;
    SpeedButton *Btn_SIN = nullptr, *Btn_COS = nullptr, *Btn_TAN = nullptr, *Btn_Ln = nullptr, *Btn_SINH = nullptr,
                *Btn_COSH = nullptr, *Btn_TANH = nullptr, *Btn_LOG = nullptr, *Btn_ARCSIN = nullptr,
                *Btn_ARCCOS = nullptr, *Btn_ARCTAN = nullptr, *SpeedButton3 = nullptr, *Btn_ARSINH = nullptr,
                *Btn_ARCOSH = nullptr, *Btn_ARTANH = nullptr;
    CheckBox* Chb_Rad = nullptr;
    SpeedButton *Btn_Mem_In = nullptr, *Btn_Mem_R = nullptr, *Btn_Mem_Clear = nullptr, *Btn_Mem_Add = nullptr;
    SpeedButton* Btn_Gleich = nullptr;
    Button* Btn_Fertig = nullptr;
    Image* Image5 = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Btn_Zahl_7Click(QObject* Sender);   // every digit key; the digit is the caption
    void Btn_KommaClick(QObject* Sender);
    void Btn_AddiClick(QObject* Sender);
    void Btn_SubClick(QObject* Sender);
    void Btn_MultiClick(QObject* Sender);
    void Btn_DiviClick(QObject* Sender);
    void Btn_ExponentClick(QObject* Sender);
    void Btn_GleichClick(QObject* Sender);
    void Btn_Klamm_AufClick(QObject* Sender);
    void Btn_Klamm_ZuClick(QObject* Sender);
    void Btn_Loesch_AllesClick(QObject* Sender);
    void Btn_PiClick(QObject* Sender);
    void Btn_EClick(QObject* Sender);
    void Btn_Pos_NegClick(QObject* Sender);
    void Btn_Mem_InClick(QObject* Sender);
    void Btn_Mem_AddClick(QObject* Sender);
    void Btn_Mem_RClick(QObject* Sender);
    void Btn_Mem_ClearClick(QObject* Sender);
    void Chb_RadClick(QObject* Sender);
    void Btn_FertigClick(QObject* Sender);
    // the function keys share one course; the key decides the function
    void FunctionKeyClick(CalculatorFunction function);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    // key comes by reference, so a change made here reaches the caller; shift is a copy.
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildDisplay();
    void BuildKeys();
    void BuildBottomPanel();
    // Shows the engine's texts and indicators.
    void ShowEngine();
};

// One pointer for the whole program, shared by every source file that includes this header. Being
// constant-initialised, it is null before any dynamic initialisation runs. It doesn't own the
// window, so it must be reset when that window goes away.
inline constinit CalculatorWindow* gCalculatorWindow = nullptr;

}  // namespace kv
