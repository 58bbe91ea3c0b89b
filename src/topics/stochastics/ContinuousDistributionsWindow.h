// Continuous distributions window: densities and quantiles of seven
// continuous distributions, one page each, listed as interruptible tables
// and the density of the page plotted in the graph window.
#pragma once
#include <QTabWidget>
#include <array>

#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class PageControl;
class TabSheet;

class ContinuousDistributionsWindow : public TopicForm {
public:
    explicit ContinuousDistributionsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    // The pages (a page control; the graph window and the report read the
    // active page through it).
    QTabWidget* Pg_Cont_1 = nullptr;
    std::array<TabSheet*, 7> TabSheets{};
    MaskEdit* Ed_Param_A = nullptr;      // Maxwell sigma
    MaskEdit* Ed_Param_Exp = nullptr;    // exponential lambda
    MaskEdit* Ed_Param_A_Weib = nullptr; // Weibull a, b
    MaskEdit* Ed_Param_B_Weib = nullptr;
    MaskEdit* Ed_Varianz = nullptr;      // Gaussian sigma squared
    MaskEdit* Ed_Freiheit_Chr = nullptr; // degrees of freedom
    MaskEdit* Ed_Freiheit_Stu = nullptr;
    MaskEdit *Ed_Param_a_F = nullptr, *Ed_Param_b_F = nullptr;
    // From x, to x and the step width of the pages 1 .. 7.
    std::array<MaskEdit*, 7> Ed_Von{}, Ed_Bis{}, Ed_SW{};
    // The density lists of the pages 1 .. 7 and the quantile lists of 4 .. 7.
    ListBox *Lb_Maxwell = nullptr, *Lb_Expo = nullptr, *Lb_Weibull = nullptr, *Lb_Dichte_Gauss = nullptr,
            *Lb_Dichte_Chi = nullptr, *Lb_Dichte_Stud = nullptr, *Lb_Dichte_F = nullptr;
    ListBox *Lb_Quartile_Gauss = nullptr, *Lb_Quartile_Chi = nullptr, *Lb_Quartile_Stud = nullptr,
            *Lb_Quartile_F = nullptr;
    RadioButton *Rb_Dichte_Gauss = nullptr, *Rb_Dichte_Chi = nullptr, *Rb_Dichte_Stud = nullptr,
                *Rb_Dichte_F = nullptr;
    RadioButton *Rb_Quartile_Gauss = nullptr, *Rb_Quartile_Chi = nullptr, *Rb_Quartile_Stud = nullptr,
                *Rb_Quartile_F = nullptr;
    Label *Lbl_Formel1 = nullptr, *Lbl_Formel2 = nullptr, *Lbl_Formel3 = nullptr, *Lbl_Formel4 = nullptr,
          *Lbl_Formel5 = nullptr, *Lbl_Formel6 = nullptr;
    std::array<Image*, 6> FormulaPens{};
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image7 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    // The active page, 1 .. 7.
    int Page() const;
    // The list shown on the active page (its density or quantile list).
    ListBox* ShownList() const;
    // Whether the active page shows its quantile table.
    bool QuantilesChosen() const;
    Label* FormulaLabel(int page) const;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_FertigClick(QObject* Sender);
    void Pg_Cont_1Change(QObject* Sender);
    void Ed_Param_B_WeibExit(QObject* Sender);
    void Ed_Freiheit_StuExit(QObject* Sender);
    void ExampleClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildPage(int page);
    void BuildBottomPanel();
    void SetStartTexts();
    void Calculate();
    int lastPage_ = 0;
};

inline constinit ContinuousDistributionsWindow* gContinuousDistributionsWindow = nullptr;

}  // namespace kv
