// "Propositional logic": the truth table of a logic function of up to five
// variables, typed as one line (PropositionalLogic computes it), shown in a
// list box and kept in column lists for the listing report.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class PropositionalLogicWindow : public TopicWindow {
public:
    explicit PropositionalLogicWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr;
    MenuItem* Drucken1 = nullptr;   // "Print preview"
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    Edit* Ed_Formel = nullptr;     // the logical formula
    // The operator buttons: AND, OR, XOR, implication, equivalence, NAND, NOR, negation.
    Button *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
           *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
    Label *Lbl_A = nullptr, *Lbl_B = nullptr, *Lbl_C = nullptr, *Lbl_D = nullptr, *Lbl_E = nullptr,
          *Lbl_Erg = nullptr;
    ListBox* Lb_Logik = nullptr;   // the rows of the truth table, one an item
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // An operator button: appends its symbol to the trimmed formula.
    void OperatorButtonClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildControls();
    void PlaceHeadings();
    void RunExample(const QString& formula);
    void ClearTable();
};

inline constinit PropositionalLogicWindow* gPropositionalLogicWindow = nullptr;

// The truth-table columns in the order A, B, C, D, E and the result F, one
// entry per row of Lb_Logik; a variable beyond the highest letter of the
// formula has an empty list. Created with the window and filled by its
// calculation.
inline constinit std::unique_ptr<std::array<QStringList, 6>> LogicTableColumns{};

}  // namespace kv
