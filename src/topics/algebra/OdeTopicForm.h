// The frame the three differential equation windows (first order, second
// order, systems) share on the topic frame: the "&Formula" menu and the
// popup of the formula edits, the range group with its edits, the results
// list and the bottom buttons, the numeric and graphic examples and their
// handlers, the reading of the range, the run state of a calculation, the
// graph command, and the close box that stops a run.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/TopicFormFrame.h"

class QCloseEvent;

namespace kv {

class BitBtn;
class PopupMenu;
struct GraphHandOff;

// The height of the bottom button panel of the windows.
inline constexpr int kOdeBottomHeight = 48;
// The tab stops of the results lists, in dialog units.
inline constexpr int kOdeResultTabWidth = 100;

// The frame of the differential equation windows and of the direction
// fields: the "&Formula" menu and the popup of the formula edits with the
// same two items, and their commands.
class OdeFormulaForm : public TopicForm {
public:
    using TopicForm::TopicForm;

    MenuItem *Formel1 = nullptr, *Formelholen1 = nullptr, *Formelspeichern1 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;
    MenuItem *Getformula1 = nullptr, *Saveformula1 = nullptr;

    // "Formulae for differential equations", unless a run goes on.
    void Formelholen1Click(QObject* Sender);
    virtual void Formelspeichern1Click(QObject* Sender) = 0;

protected:
    // The standard menu with "&Formula" and the examples `addExamples` puts
    // into the examples menu, the two it returns marked as graphic examples;
    // then the popup.
    void BuildFormulaMenus(const std::function<std::array<MenuItem*, 2>(MenuItem* examples)>& addExamples);
    // "Get formula" and "Save formula" of the menu and of the popup.
    void BindFormulaCommands();
    // A formula edit: Enter moves on, typed letters become capitals and a
    // comma a point where numbers are written with one, and every text is
    // shown in capitals.
    void BindFormulaEdit(Edit* edit);
};

class OdeTopicForm : public OdeFormulaForm {
public:
    // `marksRange` says for the graphic examples 1 and 2 whether their
    // graph marks the range.
    OdeTopicForm(QWidget* parent, const TopicWindowValues& values, std::array<bool, 2> marksRange);

    MenuItem *Beispiel1numerisch1 = nullptr, *Beispiel2numerisch1 = nullptr, *N1 = nullptr,
             *Beispiel1graphisch1 = nullptr, *Beispiel2graphisch1 = nullptr;
    MenuItem* Ausdrucken1 = nullptr;
    CheckBox* Chb_Bereich = nullptr;   // "Mark range"

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr;
    MaskEdit* Ed_Von_Anz = nullptr;   // x0, the start of the range
    MaskEdit* Ed_Bis_Anz = nullptr;   // the end of the range
    MaskEdit* Ed_Anz = nullptr;       // the count of steps
    ListBox* Lb_Ausgabe = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // Set by the graph command before it calculates; cleared when the
    // calculation refuses its input.
    std::uint8_t GraphAllowed = 0;

    virtual void Btn_BerechnenClick(QObject* Sender) = 0;
    // Calculates (unless a graphic example has just done so) and hands the
    // curves of the range to the graph window.
    void Btn_GraphClick(QObject* Sender);
    // An empty or zero count of steps becomes 10.
    void Ed_AnzExit(QObject* Sender);
    void Beispiel1numerisch1Click(QObject* Sender);
    void Beispiel2numerisch1Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel2graphisch1Click(QObject* Sender);

protected:
    // The menus, the panels, the top panel by BuildTopPanel, the command
    // buttons with the help picture `picture`, the handlers by BindHandlers.
    // Called from the body of the window's constructor, where its overrides
    // are the ones called.
    void BuildOdeWindow(int clientWidth, int topHeight, Image*& picture);
    virtual void BuildTopPanel() = 0;
    virtual void BindHandlers() = 0;
    // The "Range" group at `left`, `top` of the top panel, `width` by `height`, with
    // its labels named "Label<firstLabel>" on: "Range from x =" and "to x ="
    // over Ed_Von_Anz and Ed_Bis_Anz, `stepsCaption` over Ed_Anz.
    void BuildRangeGroup(int left, int top, int width, int height, int firstLabel, const QString& stepsCaption);
    // Binds the edits of the range and the commands the windows share; the
    // close button and "&Close" are bound by each window.
    void BindOdeCommands();

    // The initial value edits, in the order of the window's number edits.
    virtual std::vector<MaskEdit*> StartEdits() const = 0;
    // The range mask on the range edits and the initial values.
    void SetNumberMasks();
    // The range `from` to `to` with `steps`, then the number edits aligned.
    void SetRangeTexts(const QString& from, const QString& to, const QString& steps);

    // Clears the run state; windows that override FormCreate call this.
    void FormCreate() override;

    // Reads the range edits and the count of steps, then the rest of the
    // inputs by `readStarts`; false, with GraphAllowed cleared, after message
    // 126 when the range is reversed or after the message of a value that is
    // no number.
    bool ReadRange(long double& from, long double& to, int& steps, const std::function<void()>& readStarts);
    // False, with GraphAllowed cleared, after message 96 when more points
    // are asked for than the integration keeps.
    bool PointCountAllowed(int steps);
    // False after message 74 naming `name` when `formula` is blank.
    static bool FormulaGiven(const QString& formula, const QString& name);
    // The run state of a calculation: the hour-glass, Busy, and "Cl&ose"
    // without modal result, so that it only stops the run.
    void BeginRun();
    void EndRun();

    // Fills the inputs of example n (1, 2) and calculates.
    virtual void FillExample(int n) = 0;
    // False when the graph command has to refuse its inputs (after its message).
    virtual bool GraphInputGiven() { return true; }
    // What the window adds to the hand-off of its curves.
    virtual void CompleteGraphHandOff(GraphHandOff& handOff) { (void)handOff; }
    // The window's close box during a run stops it, as the close commands do.
    void closeEvent(QCloseEvent* event) override;

    double rangeStart_ = 0, rangeEnd_ = 0;   // the range of the last calculation

private:
    // The standard menu with "&Formula" and the examples, then the popup.
    void BuildOdeMenus();
    void RunGraphicOdeExample(QObject* Sender, int n);

    std::array<bool, 2> marksRange_;
};

}  // namespace kv
