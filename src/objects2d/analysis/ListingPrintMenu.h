// The "&Print" menu of the analysis windows that list an object's values:
// "Print preview" previews the listing as a report, then a separator,
// "Copy to clipboard" and "Print window" for the window itself.
#pragma once
#include "core/forms/PrintReport.h"

namespace kv {

class Form;
class MainMenu;
class MenuItem;

struct ListingPrintMenu {
    MenuItem *Print = nullptr, *Preview = nullptr, *Separator = nullptr, *Copy = nullptr, *PrintWindow = nullptr;
};

// Adds the menu to the window's menu bar and gives its items their commands;
// `report` is the listing the preview prints.
ListingPrintMenu AddListingPrintMenu(Form& form, MainMenu* menu, const ReportRequest& report);

}  // namespace kv
