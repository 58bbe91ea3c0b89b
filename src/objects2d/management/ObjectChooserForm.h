// What the graph window's two choosers share, the objects' "Listing of all
// visible objects" (VisibleObjectsChooser) and the groups' "Listing of all created object
// groups" (ObjectGroupsChooser): the topic window's set-up, the menu bar ("&Cancel";
// "&Print" with "Copy to clipboard" and "Print window"; "&Help"), the
// snapshot of the construction a chooser may put back, and Esc, which closes
// the chooser and tells the graph window to skip its follow-up without
// putting anything back.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "objects2d/management/ListingRules.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class ObjectChooserForm : public Form {
public:
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;

    ListingSnapshot Snapshot;

protected:
    // The chooser binds "&Cancel" and "&Help" itself.
    ObjectChooserForm(QWidget* parent, const QString& name, const QString& caption, int helpContext);

    // The snapshot's names go; the chooser is freed.
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

    // Shown modally the chooser ends with `result`, otherwise it closes.
    void Finish(int result);
    // The entries of `names` whose rows of `list` are ticked, in list order.
    static QStringList TickedEntries(CheckListBox& list, ListBox& names);
};

}  // namespace kv
