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

class QCloseEvent;

namespace kv {

class BitBtn;
class PopupMenu;

// The x, y and y' texts of the listed points, made with the window and freed
// when it closes.
inline constinit std::array<std::unique_ptr<QStringList>, 3> OdeSecondOrderLists{};

// ProgramFolder + "/Files/fordgl2.fdd": the saved formulas of this window.
QString SecondOrderFormulaFilePath();

class TForm132 : public OdeTopicForm {
public:
    explicit TForm132(QWidget* parent);


    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr;
    Edit* Ed_Formel1 = nullptr;
    MaskEdit* Ed_Start1 = nullptr;    // y(x0)
    MaskEdit* Ed_Start2 = nullptr;    // y'(x0)
    MaskEdit* Ed_Von_Anz = nullptr;   // x0, the start of the range
    MaskEdit* Ed_Bis_Anz = nullptr;   // the end of the range
    MaskEdit* Ed_Anz = nullptr;       // the count of listed points
    ListBox* Lb_Ausgabe = nullptr;
    Image *Image1 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // Set by the graph command before it calculates; cleared when the
    // calculation refuses its input.
    std::uint8_t GraphAllowed = 0;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender) override;
    void Formelholen1Click(QObject* Sender);
    void Formelspeichern1Click(QObject* Sender);
    void Ed_AnzExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildTopPanel();
    void BindHandlers();
    void SetNumberMasks();
    void FillExample(int n) override;

    double rangeStart_ = 0, rangeEnd_ = 0;   // the range of the last calculation
};

inline constinit TForm132* Form132 = nullptr;

}  // namespace kv
