// "Non-linear equation system" topic window: one, two or three equations in
// u, v and w, each "= 0", solved by Broyden's method from 21 starting points;
// every distinct solution is listed. The equations are kept one a line in
// "\Files\forglsy.fgs".
#pragma once
#include <QString>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;
class PopupMenu;

// ProgramFolder + "/Files/forglsy.fgs": the saved equations of this window.
QString EquationSystemFormulaFilePath();

class NonLinearSystemWindow : public TopicForm {
public:
    explicit NonLinearSystemWindow(QWidget* parent);

    MenuItem *Abbrechen1 = nullptr, *Formel1 = nullptr, *Formelholen1 = nullptr, *Formelspeichern1 = nullptr,
             *Beispiele2 = nullptr, *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Ausdrucken1 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;
    MenuItem *Getformula1 = nullptr, *Saveformula1 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr;
    Edit *Ed_Formel1 = nullptr, *Ed_Formel2 = nullptr, *Ed_Formel3 = nullptr;
    // Hidden: the one checked marks the equation edit entered last.
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    ListBox* Lb_Ausgabe = nullptr;
    Image* Image3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // The equation edit whose marker is checked (the one "Get formula" and
    // "Save formula" work on).
    Edit* MarkedFormulaEdit() const;

    void Btn_BerechnenClick(QObject* Sender);
    void Formelholen1Click(QObject* Sender);
    void Formelspeichern1Click(QObject* Sender);
    void Ed_Formel1Enter(QObject* Sender);
    void Lb_AusgabeEnter(QObject* Sender);
    void Beispiel1Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);

protected:
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BindHandlers();
    void FillExample(const char16_t* const (&equations)[3]);
};

inline constinit NonLinearSystemWindow* gNonLinearSystemWindow = nullptr;

}  // namespace kv
