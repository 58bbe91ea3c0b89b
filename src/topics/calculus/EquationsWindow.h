// "Equations": an equation left side = right side, both formulas in X,
// solved numerically over an analysis range; the solutions are listed and
// handed to the 2D graph window with the two sides (or their difference).
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "platform/ui/Controls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

// The results of the equation: x list and y list (number texts). Created
// with the window and freed when it closes; the graph painter reads them.
inline constinit std::array<std::unique_ptr<QStringList>, 2> EquationsResultLists{};

class EquationsWindow : public CalculusTopicForm {
public:
    explicit EquationsWindow(QWidget* parent = nullptr);

    // --- read from outside: painter, caption, report, formula library ---------------
    Edit *Ed_Gl_Links = nullptr, *Ed_Gl_Rechts = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    ListBox* Lb_Schnittpunkte = nullptr;
    CheckBox* Chb_Li = nullptr;
    CheckBox* Chb_Re = nullptr;
    CheckBox* Chb_Beide = nullptr;
    CheckBox* Chb_SP = nullptr;    // "Mark results"
    CheckBox* Chb_Pkt = nullptr;   // "Number results"
    CheckBox* Chb_0 = nullptr;     // "Mark analysis range"

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;   // pen samples of slots 1 to 3
    Image* Image4 = nullptr;                                         // help picture
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // Examples I: three numeric, three graphic.
    MenuItem *Beispiel1numerisch1 = nullptr, *Beispiel2numerisch1 = nullptr, *Beispiel3numerisch1 = nullptr,
             *N1 = nullptr, *Beispiel1graphisch1 = nullptr, *Beispiel2graphisch1 = nullptr,
             *Beispiel3graphisch1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr,
             *GraphLayout41 = nullptr;

    // --- state --------------------------------------------------------------------------
    bool FormulaChanged = false;

    // --- handlers -----------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void NumericExampleClick(QObject* Sender);
    void Beispiel3graphisch1Click(QObject* Sender);   // every graphic example, chosen by Sender
    void Chb_SPClick(QObject* Sender);
    void Chb_PktClick(QObject* Sender);
    void Ed_GlChange(QObject* Sender);

    // The accuracy choice's scan step.
    long double ScanStep() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildTopPanel();
    void BuildBottomPanel();
    // Fills empty sides with "0" when the other side is not empty.
    void FillEmptySide();
    // Message 76 or 74 for sides that cannot be used; true when both can.
    bool SidesUsable();
    void SetExample(int n);
};

inline constinit EquationsWindow* gEquationsWindow = nullptr;

}  // namespace kv
