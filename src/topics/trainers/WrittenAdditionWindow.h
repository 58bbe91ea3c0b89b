// "Written addition" / "Written subtraction": the column scheme of two
// numbers, filled digit by digit from the units with an explanation of
// every column.
#pragma once
#include <array>
#include <cstdint>

#include "topics/trainers/WrittenAdditionMath.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

class WrittenAdditionWindow : public WrittenTrainerForm {
public:
    explicit WrittenAdditionWindow(QWidget* parent = nullptr);

    std::int32_t FirstNumber = 0;
    std::int32_t SecondNumber = 0;
    std::int32_t ResultValue = 0;
    std::int32_t Carry = 0;

    GroupBox *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox3 = nullptr,
             *GroupBox2 = nullptr, *GroupBox7 = nullptr;
    // digit labels of the two numbers, units first
    std::array<Label*, 6> FirstDigits{};    // Label2, Label1, Label8, Label9, Label14, Label16
    std::array<Label*, 6> SecondDigits{};   // Label4, Label3, Label11, Label10, Label15, Label17
    // answer cells, units first: Edit3, Edit2, Edit1, Edit4, Edit5, Edit6, Edit7
    std::array<Edit*, 7> Cells{};
    Label* Lbl_Art = nullptr;
    Panel* Panel2 = nullptr;   // the bar
    Label *Label20 = nullptr, *Label7 = nullptr, *Label21 = nullptr, *Label18 = nullptr;
    Label *Label5 = nullptr, *Label6 = nullptr;   // hidden: "Result" and the result text
    RadioButton *RadioButton8 = nullptr, *RadioButton9 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton6 = nullptr,
                *RadioButton7 = nullptr;
    Label *Label19 = nullptr, *Label22 = nullptr;

    void Button1Click(QObject* Sender) override;
    void Button5Click(QObject* Sender) override;
    void Beispiel11Click(QObject* Sender) override;
    void Beispiel21Click(QObject* Sender) override;
    void RadioButton1Click(QObject* Sender);
    void RadioButton8Click(QObject* Sender);
    void RadioButton9Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void EnterDigit(int Digit) override;

private:
    bool Subtraction() const;
    void ExplainColumn(int k);
    void ShowSolved();
    void ReadEdits();
    void BuildTask();
    void BuildChoices();
};

inline constinit WrittenAdditionWindow* gWrittenAdditionWindow = nullptr;

}  // namespace kv
