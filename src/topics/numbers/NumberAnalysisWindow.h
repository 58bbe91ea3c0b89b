// "Number analysis": the divisors of two whole numbers with their sum,
// product, quotient, greatest common divisor and least common multiple on
// the first page, the prime factors of one number on the second.
#pragma once
#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class NumberAnalysisWindow : public TopicFrame {
public:
    explicit NumberAnalysisWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    PageControl* PageControl1 = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *Ed_Zahl = nullptr;
    ListBox *Lb_Zahl_1 = nullptr, *Lb_Zahl_2 = nullptr;
    Label *LbL_Teiler1 = nullptr, *LbL_Teiler2 = nullptr;
    Label *Lbl_Summe = nullptr, *Lbl_Produkt = nullptr, *Lbl_Quotient = nullptr, *Lbl_ggT = nullptr,
          *Lbl_kGV = nullptr;
    Label* Lbl_Faktoren = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image2 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr;

    void Btn_BerechnenClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void AnalysePair();
    void Factorise();
    void RunExample(int page, const char16_t* first, const char16_t* second);
};

inline constinit NumberAnalysisWindow* gNumberAnalysisWindow = nullptr;

}  // namespace kv
