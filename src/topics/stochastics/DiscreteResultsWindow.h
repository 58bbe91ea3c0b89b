// Results of a discrete distribution: for every k the five probabilities that
// the event occurs at most, exactly, at least, more than and less than k
// times, each as a formula in the distribution function G and its value;
// "Print preview" prints the same table on a report page.
#pragma once
#include <QString>
#include <vector>

#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class DiscreteResultsWindow : public TopicForm {
public:
    explicit DiscreteResultsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr, *Panel1 = nullptr;
    GroupBox* GroupBox1 = nullptr;
    ListBox *Lb_Bis = nullptr, *Lb_Genau = nullptr, *Lb_Mindestens = nullptr, *Lb_Mehr = nullptr,
            *Lb_Weniger = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    MenuItem* Ausdrucken1 = nullptr;

    void Drucken1Click(QObject* Sender);
    // Fills the five lists from F_0 .. F_m.
    void Fill(const std::vector<long double>& F);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
};

inline constinit DiscreteResultsWindow* gDiscreteResultsWindow = nullptr;

// Opens the results window modally with the rows of F_0 .. F_m; a non-empty
// caption replaces the window's own.
void ShowDistributionResults(const QString& caption, const std::vector<long double>& F);

}  // namespace kv
