// "Upper and lower sums": the oriented area under f by Simpson's rule, the
// upper and lower sums of n rectangles over a range, their mean and their
// difference, and the hand-off to the 2D graph window, which shades the
// rectangles (with "Variable" steps its panel changes their number).
#pragma once
#include <QStringList>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/SumRectangles.h"

namespace kv {

class BitBtn;
class Image;
class Label;
class MenuItem;
class ScrollBar;

// x1 and x2 of the numerical integration, written by "&Graph".
inline constinit double SumsIntegralFrom = 0;
inline constinit double SumsIntegralTo = 0;
// The lines of the sums' result list, written by "&Calculate"; the figure of
// the sums' graph mode writes them under its legend.
inline QStringList SumsResultLines;

class UpperLowerSumsWindow : public CalculusTopicForm {
public:
    explicit UpperLowerSumsWindow(QWidget* parent = nullptr);

    // --- fields the graph window, its panel and the reports read ---------------------
    Edit* Ed_Oben = nullptr;                              // f(x)
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;        // the numerical integration's limits
    MaskEdit *Ed_Darst_Von = nullptr, *Ed_Darst_Bis = nullptr;   // the range of the sums
    MaskEdit* Ed_Anzahl = nullptr;                        // the number of rectangles
    RadioButton *Rb_Oben = nullptr, *Rb_Unten = nullptr, *Rb_Beide = nullptr;   // which rectangles the graph draws
    RadioButton *Rb_Fix = nullptr, *Rb_Var = nullptr;     // steps fix, or variable in the graph's panel
    ScrollBar* Scr_Bar_Int = nullptr;                     // step count of the numerical integration
    Label* Lbl_Anz = nullptr;                             // its position
    ListBox* Lb_Ausgabe = nullptr;                        // "Results - Numerical integration"
    ListBox* Lb_Oben = nullptr;                           // "Results - Upper and lower sums"
    Label *Lbl_Osum = nullptr, *Lbl_Usum = nullptr, *Lbl_Intervall = nullptr;   // the graph's sums

    // --- controls and menus ------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr, *Groupbox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr,
             *GroupBox9 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Bsp_Numerisch = nullptr, *Bsp_Ober = nullptr, *Bsp_Unter = nullptr, *Bsp_Beide = nullptr,
             *Bsp_Variabel = nullptr;

    // --- handlers ----------------------------------------------------------------------
    // "&Calculate": also run by the graph window's panel and by its close.
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void Ed_AnzahlClick(QObject* Sender);
    void Ed_AnzahlExit(QObject* Sender);
    void Scr_Bar_IntaChange(QObject* Sender);
    // The examples; Sender is the clicked item, or a layout item, which runs
    // "Example Upper and lower sum graphically".
    void ExampleClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void BeforeGraphLayout() override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BindHandlers();
    // The graph with the current inputs; false when a check refused them.
    void ShowGraph();
    void SetRangeMasks();
};

inline constinit UpperLowerSumsWindow* gUpperLowerSumsWindow = nullptr;

// Which rectangles the window's display buttons choose.
SumKind DisplayedSumKind(const UpperLowerSumsWindow& form);
// The rectangles of `count` subintervals of the window's range under its
// function, filled with the colours of the items of GraphItemList in the
// sums' style record; not shown when the range is no number.
SumRectangles SumRectanglesOf(const UpperLowerSumsWindow& form, int count, SumKind kind, bool hatched);

}  // namespace kv
