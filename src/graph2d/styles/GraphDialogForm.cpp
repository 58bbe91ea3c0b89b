/*
 * Gives small graph dialogs a common frame: the constructor sets up border, size and a one-item
 * menu, and a derived dialog adds its controls and puts its buttons on the panel from
 * BuildBottomPanel. The menu item and Esc both go through Close(), and FormClose answers with
 * Free, so no pointer to the dialog may be used after it has closed.
 */
#include "graph2d/styles/GraphDialogForm.h"

#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"

namespace kv {

GraphDialogForm::GraphDialogForm(QWidget* parent, const char* name, const QString& caption, int width, int height,
                                 const char* closeItemName)
    : Form(parent) {
    setObjectName(QString::fromLatin1(name));
    SetCaption(caption);
    SetUpTopicWindow(*this, 0);
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false, false, false);
    SetClientSize(width, height);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    closeItem_ = Make<MenuItem>(MainMenu1, closeItemName, {}, QStringLiteral("&Cancel"));
    closeItem_->OnClick = [this](QObject*) { Close(); };
}

Panel* GraphDialogForm::BuildBottomPanel(int top, int height) {
    // Takes the current client width, which the constructor has already set by the time a derived
    // dialog can call this.
    Panel* bottom = Make<Panel>(this, "Pan_Unten", {0, top, ClientWidth(), height});
    bottom->SetBevelOuter(BevelCut::None);
    bottom->SetAlign(Align::Bottom);
    return bottom;
}

void GraphDialogForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) Close();
}

void GraphDialogForm::FormClose(CloseAction& action) {
    action = CloseAction::Free;
}

}  // namespace kv
