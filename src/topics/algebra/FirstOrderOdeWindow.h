// "Differential equations first order" topic window: the initial value
// problem y' = f(x, y), y(x0) = y0 solved by the Runge-Kutta method at n + 1
// equally spaced points of a range, the points listed, their polyline drawn
// in the graph window, the formulas kept in "\Files\fordgl.fdd".
#pragma once
#include <QString>
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/OdeTopicForm.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {


// ProgramFolder + "/Files/fordgl.fdd": the saved formulas of this window.
QString FirstOrderFormulaFilePath();

// The group of the equation dy = f(x, y) across the top panel, `width`
// wide, and its formula edit "Ed_Formel".
Edit* BuildFirstOrderFormulaGroup(Panel* panel, GroupBox*& group, int width, PopupMenu* popup);

// Saves the formula `text` of dy = f(x, y) to that file, after the checks of
// the save command. `createFile`: a file that cannot be read is written
// anew; else nothing is saved then.
void SaveFirstOrderFormula(const QString& text, bool createFile);

class FirstOrderOdeWindow : public OdeTopicForm {
public:
    explicit FirstOrderOdeWindow(QWidget* parent);

    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Start = nullptr;     // the initial value y(x0)
    Image *Image1 = nullptr, *Image3 = nullptr;

    void Btn_BerechnenClick(QObject* Sender) override;
    void Btn_FertigClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Formelspeichern1Click(QObject* Sender) override;
    void Ed_FormelKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildTopPanel() override;
    void BindHandlers() override;
    std::vector<MaskEdit*> StartEdits() const override { return {Ed_Start}; }
    // The numeric example n (1, 2) with its inputs, then Calculate.
    void FillExample(int n) override;
    bool GraphInputGiven() override;
    void CompleteGraphHandOff(GraphHandOff& handOff) override;
    // The points from x0, with window messages pumped once a point; false
    // when the window went away meanwhile.
    bool RunPoints(long double a, long double y0, long double h, int n);
};

inline constinit FirstOrderOdeWindow* gFirstOrderOdeWindow = nullptr;

}  // namespace kv
