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

class QCloseEvent;

namespace kv {

class BitBtn;
class PopupMenu;

// ProgramFolder + "/Files/fordgl.fdd": the saved formulas of this window.
QString FirstOrderFormulaFilePath();

class TForm116 : public OdeTopicForm {
public:
    explicit TForm116(QWidget* parent);


    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr;
    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Start = nullptr;     // the initial value y(x0)
    MaskEdit* Ed_Von_Anz = nullptr;   // x0, the start of the range
    MaskEdit* Ed_Bis_Anz = nullptr;   // the end of the range
    MaskEdit* Ed_Anz = nullptr;       // the count of steps
    ListBox* Lb_Ausgabe = nullptr;
    Image *Image1 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // Set by the graph command before it calculates; cleared when the
    // calculation refuses its input.
    std::uint8_t GraphAllowed = 0;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender) override;
    void Btn_FertigClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Formelholen1Click(QObject* Sender);
    void Formelspeichern1Click(QObject* Sender);
    void Ed_FormelKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Ed_FormelKeyPress(QObject* Sender, char16_t& key);
    void Ed_AnzExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildTopPanel();
    void BindHandlers();
    void SetRangeMasks();
    // The numeric example n (1, 2) with its inputs, then Calculate.
    void FillExample(int n) override;
    // The points from x0, with window messages pumped once a point; false
    // when the window went away meanwhile.
    bool RunPoints(long double a, long double y0, long double h, int n);

    long double rangeStart_ = 0, rangeEnd_ = 0;   // the range of the last calculation
};

inline constinit TForm116* Form116 = nullptr;

}  // namespace kv
