// The menu bar the dialogs of the spatial construction share.
#pragma once
#include "platform/ui/ControlClasses.h"

namespace kv {

// The menu of the construction's dialogs: "&Cancel", "&Print" (with "Copy to
// clipboard" and "Print window") and "&Help".
struct DialogMenu3D {
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Abbrechen1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
};
// Gives the dialog its face and builds its menu; "Copy to clipboard" and
// "Print window" get their commands, "&Cancel" and "&Help" are the dialog's.
void BuildDialogMenu3D(Form& form, DialogMenu3D& menu);

}  // namespace kv
