// "Differential equations second order" topic window: y'' = f(x, y, y') with
// y(x0) and y'(x0) solved by the Runge-Kutta method as the chain y' = y1,
// y1' = f, 20 steps between two of the n listed points; the points listed,
// y drawn in the graph window, the formulas kept in "\Files\fordgl2.fdd".
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/OdeTopicForm.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {


// The x, y and y' texts of the listed points, made with the window and freed
// when it closes.
inline constinit std::array<std::unique_ptr<QStringList>, 3> OdeSecondOrderLists{};

// ProgramFolder + "/Files/fordgl2.fdd": the saved formulas of this window.
QString SecondOrderFormulaFilePath();

class SecondOrderOdeWindow : public OdeTopicForm {
public:
    explicit SecondOrderOdeWindow(QWidget* parent);

    Edit* Ed_Formel1 = nullptr;
    MaskEdit* Ed_Start1 = nullptr;    // y(x0)
    MaskEdit* Ed_Start2 = nullptr;    // y'(x0)
    Image *Image1 = nullptr, *Image3 = nullptr;

    void Btn_BerechnenClick(QObject* Sender) override;
    void Formelspeichern1Click(QObject* Sender) override;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildTopPanel() override;
    void BindHandlers() override;
    std::vector<MaskEdit*> StartEdits() const override { return {Ed_Start2, Ed_Start1}; }
    void FillExample(int n) override;
    bool GraphInputGiven() override;
};

inline constinit SecondOrderOdeWindow* gSecondOrderOdeWindow = nullptr;

}  // namespace kv
