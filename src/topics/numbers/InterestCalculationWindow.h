// "Interest calculation": the growth of a capital over whole years, with a
// constant yearly rate paid in or taken out and the repayment rates, or the
// simple interest for a number of days (InterestMath computes both). The
// result table has one line a year; the wide list report prints it.
#pragma once
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/InterestWindow.h"

namespace kv {

class MaskEdit;

class InterestCalculationWindow : public InterestWindow {
public:
    explicit InterestCalculationWindow(QWidget* parent = nullptr);

    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *N1 = nullptr, *Beispiel31 = nullptr,
             *Beispiel2Tageszinsrechnung1 = nullptr;
    RadioButton *Rb_Jahr = nullptr, *Rb_Tag = nullptr;
    MaskEdit *Ed_Kapital_Jahr = nullptr, *Ed_Zins_Jahr = nullptr, *Ed_Jahre = nullptr, *Ed_Rate = nullptr;
    MaskEdit *Ed_Kapital_Tag = nullptr, *Ed_Zins_Tag = nullptr, *Ed_Tage = nullptr;
    Label *Lbl_TilgungsrateVor = nullptr, *Lbl_TilgungsrateNach = nullptr, *Lbl_Jahreszins = nullptr;
    Label *Lbl_Jahreszins_Tilg = nullptr, *Lbl_Tageszins = nullptr;
    ListBox* Lb_Zins = nullptr;   // the result table, one line a year
    Image* Image2 = nullptr;

    void Btn_BerechnenClick(QObject* Sender) override;
    void Btn_LoeschenClick(QObject* Sender) override;
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel2Tageszinsrechnung1Click(QObject* Sender);
    void Ed_Kapital_JahrKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void PlaceHeadings(const std::vector<Label*>& top, const std::vector<Label*>& bottom);
    std::vector<MaskEdit*> NumberEdits() const;
    void ResetMasks();
    void CalculatePerYear();
    void CalculatePerDay();
    void RunExample(bool perYear, const QString& capital, const QString& rate, const QString& count,
                    const QString& payment);
};

inline constinit InterestCalculationWindow* gInterestCalculationWindow = nullptr;

}  // namespace kv
