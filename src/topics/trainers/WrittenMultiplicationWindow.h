// "Written multiplication": the partial products of the first factor with
// each digit of the second, then their sum, typed digit by digit from the
// units with an explanation of every column.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "topics/trainers/WrittenMultiplicationMath.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

class WrittenMultiplicationWindow : public WrittenTrainerForm {
public:
    explicit WrittenMultiplicationWindow(QWidget* parent = nullptr);

    std::int32_t FirstFactor = 0;
    std::int32_t SecondFactor = 0;
    std::int64_t Product = 0;
    QString FirstFactorText, SecondFactorText;
    std::unique_ptr<QStringList> PartialProducts;
    std::uint8_t ProductRows = 0;
    std::uint8_t CurrentRow = 0;
    std::uint8_t SumPhase = 0;
    QString RowCarry = QStringLiteral("-1");
    std::int32_t SumCarry = 0;

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    std::array<Edit*, 45> Cells{};   // Ed_1 .. Ed_45
    std::array<Label*, 4> FirstDigitLabels{};    // Label2 .. Label5 (Label5: units)
    std::array<Label*, 4> SecondDigitLabels{};   // Label6 .. Label9 (Label6: leading digit)
    Label *Label1 = nullptr, *Label44 = nullptr;
    Label *Label10 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    Panel* Panel2 = nullptr;
    Label *Label20 = nullptr, *Label21 = nullptr, *Label16 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton4 = nullptr;
    RadioButton *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton9 = nullptr;   // first factor
    RadioButton *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;   // second factor
    Label *Label11 = nullptr, *Label12 = nullptr;
    Memo* Memo1 = nullptr;

    Edit* Cell(int number) const { return Cells.at(static_cast<std::size_t>(number - 1)); }

    void Button1Click(QObject* Sender) override;
    void Button5Click(QObject* Sender) override;
    void Beispiel11Click(QObject* Sender) override;
    void Beispiel21Click(QObject* Sender) override;
    void RadioButton1Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void EnterDigit(int Digit) override;

private:
    void BuildControls();
    void FinishRow();
    // The count of visible cells of a row of the grid from its units cell on.
    int OpenPosition(int firstCell) const;
    MultiplicationTask Task() const { return {FirstFactor, SecondFactor}; }
};

inline constinit WrittenMultiplicationWindow* gWrittenMultiplicationWindow = nullptr;

}  // namespace kv
