// "Written exponentiation": the value of a power typed from its leading
// digit, then the power written out as a repeated product.
#pragma once
#include <cstdint>

#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

class WrittenExponentiationWindow : public WrittenTrainerForm {
public:
    explicit WrittenExponentiationWindow(QWidget* parent = nullptr);

    std::int32_t Base = 0;
    std::int32_t Exponent = 0;
    long double PowerValue = 0;
    QString PowerText;

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    Label *Label18 = nullptr, *Label19 = nullptr, *Label14 = nullptr;   // base, exponent, "="
    Edit* Edit1 = nullptr;                                               // the answer
    Label *Label21 = nullptr, *Label7 = nullptr, *Label3 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton4 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;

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
    // The power edits: an empty or zero entry becomes the default ("1"), the
    // mask follows the digits.
    void NormalizeTaskEdit(MaskEdit* edit, const QString& defaultText) override;
    std::int32_t shownBase_ = 0, shownExponent_ = 0;   // the task the labels show
};

inline constinit WrittenExponentiationWindow* gWrittenExponentiationWindow = nullptr;

}  // namespace kv
