// "Written division": the quotient of a long division with remainder typed
// digit by digit from the left, with the steps drawn beside it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "topics/trainers/WrittenDivisionMath.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

class WrittenDivisionWindow : public WrittenTrainerForm {
public:
    explicit WrittenDivisionWindow(QWidget* parent = nullptr);

    std::int32_t Dividend = 0;
    std::int32_t Divisor = 0;
    std::int32_t Quotient = 0;
    QString RemainderText;
    QString EnteredDigits;
    std::uint8_t FullSolution = 0;
    std::uint8_t NoBitmapYet = 0;
    std::unique_ptr<Bitmap> SolutionBitmap;

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr;
    Label* Label18 = nullptr;                 // the task line
    std::array<Edit*, 7> Cells{};             // Edit3, Edit2, Edit1, Edit4 .. Edit7: quotient digits from the left
    Label* Lbl_Rest = nullptr;
    Label *Label7 = nullptr, *Label20 = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr;   // hidden: quotient and remainder
    RadioButton *RadioButton1 = nullptr, *RadioButton4 = nullptr;
    RadioButton *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;   // divisor length
    RadioButton *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton9 = nullptr,
                *RadioButton10 = nullptr;                                                  // dividend length
    Label *Label1 = nullptr, *Label2 = nullptr;
    PaintBox* PaintBox1 = nullptr;

    void Button1Click(QObject* Sender) override;
    void Button5Click(QObject* Sender) override;
    void Beispiel11Click(QObject* Sender) override;
    void Beispiel21Click(QObject* Sender) override;
    void RadioButton3Click(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void PaintBox1Paint(QObject* Sender);

    DivisionTask Task() const { return {Dividend, Divisor}; }

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void EnterDigit(int Digit) override;

private:
    void ShowSolved();
    void DrawDivisionSteps();
    void ClearSolutionBitmap();
    void BuildControls();
};

inline constinit WrittenDivisionWindow* gWrittenDivisionWindow = nullptr;

}  // namespace kv
