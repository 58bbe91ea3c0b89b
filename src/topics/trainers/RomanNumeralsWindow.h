// "Roman numbers": converts between Roman numerals and whole numbers in both
// directions, refusing numerals that break the writing rules.
#pragma once
#include "platform/ui/Controls.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

class RomanNumeralsWindow : public TrainerForm {
public:
    explicit RomanNumeralsWindow(QWidget* parent = nullptr);

    // These pointers stay null until the controls are built, so nothing may follow them before
    // that.
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr;

    GroupBox *GroupBox4 = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    MaskEdit *ED_1 = nullptr, *Ed_2 = nullptr;
    BitBtn *bsSkinButton1 = nullptr, *Btn_Fertig = nullptr;

    void Button1Click(QObject* Sender);
    void ED_1Click(QObject* Sender);
    void Ed_2Click(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildControls();
};

// Because the variable is inline, all source files that include this header share one pointer.
// constinit makes it null before any dynamic initialisation runs, so start-up code elsewhere can
// already test it against null.
inline constinit RomanNumeralsWindow* gRomanNumeralsWindow = nullptr;

}  // namespace kv
