// "Taylor Series": the Taylor polynomials of orders 1 to 6 of f(x) at a
// point, listed and drawn with the function in the graph window.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class Image;
class ListBox;
class MenuItem;

class TaylorSeriesWindow : public CalculusTopicForm {
public:
    explicit TaylorSeriesWindow(QWidget* parent = nullptr);

    // --- fields the graph window reads ---------------------------------------------------
    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Start = nullptr;   // initial position x
    Memo* Memo1 = nullptr;          // the Taylor polynomials, one a line

    // --- controls and menus ------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    CheckBox* Chb_Alles = nullptr;   // "Show Taylor functions"
    Memo* Memo_Druck = nullptr;
    ListBox *Lb_Variable = nullptr, *Lb_Variable2 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Abbruch = nullptr;
    Image* Image3 = nullptr;
    MenuItem *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    // False after a calculation that was refused.
    bool TaylorValid = false;

    // --- handlers ----------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    // The four examples of "&Example I", chosen by their item.
    void ExampleClick(QObject* Sender);
    // The example of the graph layouts.
    void RunTaylorExample(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void SetInputs(const QString& formula);
};

inline constinit TaylorSeriesWindow* gTaylorSeriesWindow = nullptr;

}  // namespace kv
