// The shared frame of the differential equation windows.
#include "topics/algebra/OdeTopicForm.h"

#include <QCloseEvent>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/OdeWindowSupport.h"

namespace kv {

OdeTopicForm::OdeTopicForm(QWidget* parent, const TopicWindowValues& values, std::array<bool, 2> marksRange)
    : TopicForm(parent, values), marksRange_(marksRange) {}

void OdeTopicForm::BuildOdeMenus() {
    TopicMenuOptions options;
    options.AddMenus = [this](MainMenu* bar) {
        const FormulaMenuItems formula = AddFormulaMenu(bar);
        Formel1 = formula.Menu;
        Formelholen1 = formula.Get;
        Formelspeichern1 = formula.Save;
    };
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        const std::array<MenuItem*, 5> items = AddNumericAndGraphicExamples(examples);
        Beispiel1numerisch1 = items[0];
        Beispiel2numerisch1 = items[1];
        N1 = items[2];
        Beispiel1graphisch1 = items[3];
        Beispiel2graphisch1 = items[4];
    };
    BuildStandardMenu(options);
    AddGraphicExampleItems({Beispiel1graphisch1, Beispiel2graphisch1});
    Ausdrucken1 = PrintItems.empty() ? nullptr : PrintItems.front();
    const FormulaMenuItems popup = AddFormulaPopup(this, Pop_Speichern);
    Getformula1 = popup.Get;
    Saveformula1 = popup.Save;
}

void OdeTopicForm::closeEvent(QCloseEvent* event) {
    if (Busy) {
        AbortRequested = true;
        SetScreenCursor(CursorShape::Default);
    }
    TopicForm::closeEvent(event);
}

void OdeTopicForm::Beispiel1numerisch1Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample([this] { FillExample(1); });
}

void OdeTopicForm::Beispiel2numerisch1Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample([this] { FillExample(2); });
}

void OdeTopicForm::Beispiel1graphisch1Click(QObject* Sender) { RunGraphicOdeExample(Sender, 1); }

void OdeTopicForm::Beispiel2graphisch1Click(QObject* Sender) { RunGraphicOdeExample(Sender, 2); }

void OdeTopicForm::RunGraphicOdeExample(QObject* Sender, int n) {
    RunGraphicExample(Sender, true, [this, Sender, n] {
        FillExample(n);
        if (Chb_Bereich) Chb_Bereich->SetChecked(marksRange_[static_cast<std::size_t>(n - 1)]);
        Btn_GraphClick(Sender);
    });
}

}  // namespace kv
