/*
 * Builds the window that the choosers derive from, with the menu, and handles its closing. The
 * derived constructor adds its lists and buttons and later ends through Finish, while Esc goes
 * straight to Close. FormClose then empties the saved names and has the form freed, so nothing may
 * use it afterwards.
 */
#include "objects2d/management/ObjectChooserForm.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/Controls.h"

namespace kv {

ObjectChooserForm::ObjectChooserForm(QWidget* parent, const QString& name, const QString& caption, int helpContext)
    : Form(parent) {
    setObjectName(name);
    SetCaption(caption);
    SetUpTopicWindow(*this, helpContext);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
}

void ObjectChooserForm::FormClose(CloseAction& action) {
    Snapshot.Names.clear();
    action = CloseAction::Free;
}

void ObjectChooserForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // Clearing the key marks it as handled, so it has no further effect.
    key = 0;
    ObjectDialogCancelled = 1;
    Close();
}

void ObjectChooserForm::Finish(int result) {
    if (Modal()) SetModalResult(result);
    else Close();
}

QStringList ObjectChooserForm::TickedEntries(CheckListBox& list, ListBox& names) {
    QStringList ticked;
    // Rows of the two lists belong together by position; the shorter list sets the limit.
    for (int i = 0; i < list.Items().Count() && i < names.Items().Count(); ++i)
        if (list.Checked(i)) ticked.append(names.Items()[i]);
    return ticked;
}

}  // namespace kv
