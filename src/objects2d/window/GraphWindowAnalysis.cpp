// Graph window: "Property analysis", which opens the property analysis
// window, and the binding of the options item "Auxiliary lines".
#include <QKeySequence>

#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/analysis/PropertyAnalysisWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Controls.h"

namespace kv {

void GraphWindow::BindAnalysisCommand() {
    Btn_Analyse->OnClick = [this](QObject* s) { M_AnalyseClick(s); };
    M_Analyse->OnClick = [this](QObject* s) { M_AnalyseClick(s); };
    M_Hilfslinien_Option->OnClick = [this](QObject* s) { Button3Click(s); };
    M_Hilfslinien_Option->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F1));
}

void GraphWindow::M_AnalyseClick(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ObjectDialogCancelled = 0;
    CreateFormIfNeeded(gPropertyAnalysisWindow);
    ShowFormModal(gPropertyAnalysisWindow, 1);
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
