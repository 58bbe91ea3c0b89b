// The frame the three differential equation windows (first order, second
// order, systems) share on the topic frame: the "&Formula" menu and the
// popup of the formula edits, the numeric and graphic examples and their
// handlers, and the close box that stops a run.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "topics/stochastics/TopicFormFrame.h"

class QCloseEvent;

namespace kv {

class PopupMenu;

class OdeTopicForm : public TopicForm {
public:
    // `marksRange` says for the graphic examples 1 and 2 whether their
    // graph marks the range.
    OdeTopicForm(QWidget* parent, const TopicWindowValues& values, std::array<bool, 2> marksRange);

    MenuItem *Formel1 = nullptr, *Formelholen1 = nullptr, *Formelspeichern1 = nullptr;
    MenuItem *Beispiel1numerisch1 = nullptr, *Beispiel2numerisch1 = nullptr, *N1 = nullptr,
             *Beispiel1graphisch1 = nullptr, *Beispiel2graphisch1 = nullptr;
    MenuItem* Ausdrucken1 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;
    MenuItem *Getformula1 = nullptr, *Saveformula1 = nullptr;
    CheckBox* Chb_Bereich = nullptr;   // "Mark range"

    virtual void Btn_GraphClick(QObject* Sender) = 0;
    void Beispiel1numerisch1Click(QObject* Sender);
    void Beispiel2numerisch1Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel2graphisch1Click(QObject* Sender);

protected:
    // The standard menu with "&Formula" and the examples, then the popup.
    void BuildOdeMenus();
    // Fills the inputs of example n (1, 2) and calculates.
    virtual void FillExample(int n) = 0;
    // The window's close box during a run stops it, as the close commands do.
    void closeEvent(QCloseEvent* event) override;

private:
    void RunGraphicOdeExample(QObject* Sender, int n);

    std::array<bool, 2> marksRange_;
};

}  // namespace kv
