// "Set of differential equations" topic window: up to three coupled
// equations y1' = f1(x, y1, y2, y3), ... solved by the Runge-Kutta method for
// systems, 20 steps between two of the n listed points; the points listed,
// one curve per equation drawn in the graph window, single equations kept in
// "\Files\fordgl3.fdd".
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


// The x texts and the y1, y2, y3 texts of the listed points, made with the
// window and freed when it closes.
inline constinit std::array<std::unique_ptr<QStringList>, 4> OdeSystemLists{};

// ProgramFolder + "/Files/fordgl3.fdd": the saved equations of this window.
QString SystemFormulaFilePath();

class OdeSystemWindow : public OdeTopicForm {
public:
    explicit OdeSystemWindow(QWidget* parent);

    Edit *Ed_Formel1 = nullptr, *Ed_Formel2 = nullptr, *Ed_Formel3 = nullptr;   // dy1, dy2, dy3
    MaskEdit *Ed_Start1 = nullptr, *Ed_Start2 = nullptr, *Ed_Start3 = nullptr;  // y1(x0), y2(x0), y3(x0)
    // Hidden: the one checked marks the equation edit entered last.
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;

    // The equation edit whose marker is checked.
    Edit* MarkedFormulaEdit() const;

    void Btn_BerechnenClick(QObject* Sender) override;
    void Formelspeichern1Click(QObject* Sender) override;
    void Ed_Formel1Enter(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildTopPanel() override;
    void BindHandlers() override;
    std::vector<MaskEdit*> StartEdits() const override { return {Ed_Start1, Ed_Start2, Ed_Start3}; }
    void FillExample(int n) override;
    void CompleteGraphHandOff(GraphHandOff& handOff) override;
    // The checks of Calculate in their order; false after the refusal's message.
    bool CheckEquations(const std::array<QString, 3>& formulas);
    void RunSystem(const std::array<QString, 3>& formulas, double a, double b, const std::array<double, 3>& start,
                   int n);
};

inline constinit OdeSystemWindow* gOdeSystemWindow = nullptr;

}  // namespace kv
