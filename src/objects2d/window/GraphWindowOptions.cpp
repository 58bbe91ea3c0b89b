// Graph window: "Auxiliary lines" of the option menu, which opens the
// options of the construction's auxiliary lines, reflection lines and
// reference points and redraws the objects with them.
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptionsDialog.h"

namespace kv {

void GraphWindow::Button3Click(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ObjectDialogCancelled = 0;
    CreateFormIfNeeded(gConstructionOptionsDialog);
    ShowFormModal(gConstructionOptionsDialog, 1);
    if (ObjectDialogCancelled != 1) MausOperation(Pb_PaintBox1);
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
