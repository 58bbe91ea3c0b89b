// Step window of the Gaussian algorithm: the step listing of the last
// calculation in columns under x1 ... xn, and its print preview.
#pragma once
#include <array>

#include "topics/calculus/CalculusTopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class GaussianStepsWindow : public CalculusTopicForm {
public:
    explicit GaussianStepsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox2 = nullptr;
    // Label1 .. Label7 and Label9 stand over x1, x2, x3, x4, x6, x7, x8 and x5.
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
          *Label6 = nullptr, *Label7 = nullptr, *Label9 = nullptr;
    ListBox* ListBox1 = nullptr;
    BitBtn* Btn_Ok = nullptr;

    void Drucken1Click(QObject* Sender);

    // The labels over x1 .. x8, in the order of the unknowns.
    std::array<Label*, 8> UnknownLabels() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
};

inline constinit GaussianStepsWindow* gGaussianStepsWindow = nullptr;

}  // namespace kv
