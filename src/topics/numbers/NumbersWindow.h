// "Numbers": eight small number experiments (NumberExperiments computes):
// Heron's iteration, Pythagorean triples, the digits of pi, the Leibniz
// series, two kinds of random numbers, Buffon's needle with its picture and
// the 3a+1 sequence. The results are lines of a list box.
#pragma once
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class NumbersWindow : public TopicWindow {
public:
    explicit NumbersWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Ausdrucken1 = nullptr;
    MenuItem* ExampleItems[8] = {};   // Beispiel11 .. Beispiel71, BeispielNadelexperiment1
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    RadioGroup* Rg_Auswahl = nullptr;
    Label* StaticText1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Label3 = nullptr, *Label9 = nullptr, *Label4 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr;
    ListBox* Lb_Werte = nullptr;
    Image* ImageTosses = nullptr;
    Label *LabelTosses = nullptr, *LabelPIApprox = nullptr, *LabelPIApproxValue = nullptr;
    Label *Label2 = nullptr, *Label1 = nullptr, *LabelGroupCount = nullptr;
    SpinEdit* SpinEditParallelLines = nullptr;
    Panel* SpinButtonGroupCount = nullptr;
    SpeedButton *SpinButtonGroupCountUp = nullptr, *SpinButtonGroupCountDown = nullptr;
    ProgressBar* ProgressBarTosses = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr, *ButtonReset = nullptr, *ButtonCancel = nullptr;
    Image* Image3 = nullptr;

    bool Tossing = false;
    std::int64_t TossCount = 0, CrossCount = 0;
    std::int32_t TossesPerClick = 1;
    int LineSpacing = 0;
    float HalfNeedle = 0;
    int LinesDrawn = 0;

    void Rg_AuswahlClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void ResetExperiment();
    void ButtonTossClick();
    void SpinButtonGroupCountUpClick(QObject* Sender);
    void SpinButtonGroupCountDownClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenu();
    void BuildControls();
    void BuildBuffonControls();
    void BuildButtons();
    void Calculate(int kind);
    void DrawParallelLines();
    void DrawNeedle();
    void ShowTossResults();
    void ShowGroupCount();
    bool Polled();
    // Runs a close that was asked for while a calculation ran.
    void CloseWhenAsked();
    bool closeWhenIdle_ = false;
};

inline constinit NumbersWindow* gNumbersWindow = nullptr;

}  // namespace kv
