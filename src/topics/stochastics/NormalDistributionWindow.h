// Normal distribution window: the table of the density and the distribution
// function of N(mu, sigma^2) over an interval, their curves in the 2D graph
// window, and the shares of a normal population below, above and between two
// limits (the individual value analysis).
#pragma once
#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class NormalDistributionWindow : public TopicForm {
public:
    explicit NormalDistributionWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    RadioButton *Rb_Oben = nullptr, *Rb_Unten = nullptr;   // table mode, individual value mode
    // Table mode: mu, sigma^2, the interval and the step, the two result lists.
    GroupBox* Groupbox1 = nullptr;
    MaskEdit *Ed_My_Oben = nullptr, *Ed_Sigma_Oben = nullptr, *Ed_Von_Oben = nullptr, *Ed_Bis_Oben = nullptr,
             *Ed_Schrittweite = nullptr;
    ListBox* Lb_Dichte_Gauss = nullptr;     // "  " x, tab, f(x)
    ListBox* Lb_Quartile_Gauss = nullptr;   // "  " x, tab, F(x)
    // Individual value mode: mu, sigma, x low, x high and the three shares.
    GroupBox *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    MaskEdit *Ed_my = nullptr, *Ed_Sigma = nullptr, *Ed_Von = nullptr, *Ed_Bis = nullptr;
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr;   // below x low, above x high, between
    // Display: the pens of the two curves.
    GroupBox* Groupbox5 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Graph_Verteil = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *BeispielDichte1 = nullptr;
    MenuItem* Ausdrucken1 = nullptr;   // "Print preview": the report of the mode

    // --- handlers ---------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_Graph_VertClick(QObject* Sender);
    void Rb_ObenClick(QObject* Sender);
    void Rb_UntenClick(QObject* Sender);
    void Ed_myKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void BeispielDichte1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);

protected:
    void FormCreate() override;
    bool FormCloseQuery() override;

private:
    void BuildMenus();
    void BuildTablePart();
    void BuildIndividualPart();
    void BuildBottomPanel();
    void BindHandlers();
    void SetStartValues();
    void AlignAllEdits();
    // The individual value analysis; the shares are written unless Sender is
    // the graph button. False when an input was refused.
    bool AnalyseIndividualValues(QObject* Sender);
    void ComputeTable();
    void ShowShares(bool shown);
};

inline constinit NormalDistributionWindow* gNormalDistributionWindow = nullptr;

}  // namespace kv
