// "Results annual interest calculation": the report of the annual interest
// calculation in a read-only memo, with its print preview.
#pragma once
#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class AnnualInterestResultsWindow : public TopicFrame {
public:
    explicit AnnualInterestResultsWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox1 = nullptr;
    Memo* Memo1 = nullptr;
    Button* Btn_Fertig = nullptr;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
};

inline constinit AnnualInterestResultsWindow* gAnnualInterestResultsWindow = nullptr;

}  // namespace kv
