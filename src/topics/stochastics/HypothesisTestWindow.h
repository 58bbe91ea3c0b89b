// Hypothesis test window: a binomial test of a hypothesised probability p0.
// From the sample size, p0 and the significance level it finds the range in
// which the hypothesis is accepted for a left-, right- or both-sided test,
// decides on an observed count, tabulates the error of the second kind and
// hands the distribution with its coloured ranges, or the error curve, to
// the graph window.
#pragma once
#include <QStringList>
#include <QTabWidget>
#include <memory>

#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class TabSheet;

class HypothesisTestWindow : public TopicForm {
public:
    explicit HypothesisTestWindow(QWidget* parent);

    Panel* Pan_Oben = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Num = nullptr, *Btn_Fertig = nullptr;
    Image* Image4 = nullptr;
    QTabWidget* PageControl1 = nullptr;   // TabSheet1 "Risk First Kind", TabSheet2 "Risk Second Kind"
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    // The first page.
    RadioButton *Rb_Links = nullptr, *Rb_Rechts = nullptr, *Rb_Beide = nullptr;
    MaskEdit *Ed_x = nullptr, *Ed_n = nullptr, *Ed_p = nullptr, *Ed_Signifikanz = nullptr;
    Label *Lbl_Von = nullptr, *Lbl_Bis = nullptr, *Lbl_Annahme = nullptr;
    CheckBox *Chb_Linie = nullptr, *Chb_Text = nullptr, *Chb_Balken = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    // The second page.
    Label *Label27 = nullptr, *Label24 = nullptr, *Label26 = nullptr, *Label28 = nullptr, *Lbl_Test = nullptr;
    ListBox* Lb_Werte = nullptr;
    CheckBox* Chb_Text2 = nullptr;
    Label *Lbl_Von2 = nullptr, *Lbl_Bis2 = nullptr, *Lbl_Annahme2 = nullptr, *Lbl_Risiko = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr,
             *BeispielRisiko2ArtlinksseitigerTestnumerisch1 = nullptr, *Beispiel4 = nullptr, *Beispiel6 = nullptr,
             *Beispiel5 = nullptr, *Beispiel7 = nullptr;

    // Set by every calculation, cleared when its input is refused.
    bool Calculated = false;
    // P(X = k) and P(X <= k), k = 0 .. n, under p0, as number texts; the
    // graph window draws the bars from them.
    std::unique_ptr<QStringList> DensityList, DistributionList;

    // "&Calculate": the acceptance range and the decision.
    void BitBtn1Click(QObject* Sender);
    // The distribution under p0.
    void Btn_BerechnenClick(QObject* Sender);
    // The table of the error of the second kind, p = 0 .. 1.
    void Button1Click(QObject* Sender);
    // The error of the second kind at p0.
    void ComputeRiskAtP0();
    void Btn_GraphClick(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void Rb_LinksClick(QObject* Sender);
    // The examples: Beispiel1Click (left-sided), Beispiel3Click (both-sided),
    // Beispiel2Click (second kind, right-sided) and the both-sided second kind.
    void Beispiel1Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void BeispielRisiko2ArtlinksseitigerTestnumerisch1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildFirstPage();
    void BuildSecondPage();
    // The inputs are there and consistent (no message).
    bool InputsComplete() const;
    // Leaving the first page: the three calculations; false when refused.
    bool LeaveFirstPage();
    void MoveButtons(bool secondPage);
    void CopyToSecondPage();
    void FillExample(RadioButton* kind, const char* n, const char* x, const char* p0);
    int lastPage_ = 0;
};

inline constinit HypothesisTestWindow* gHypothesisTestWindow = nullptr;

}  // namespace kv
