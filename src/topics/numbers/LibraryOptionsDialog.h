// "Options formula library": which lists the formula library window shows.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/FormulaLibraryDialog.h"

namespace kv {

class LibraryOptionsDialog : public FormulaLibraryDialog {
public:
    explicit LibraryOptionsDialog(QWidget* parent = nullptr);

    Label* StaticText1 = nullptr;
    RadioGroup* Rg_Einstellung = nullptr;   // option n is layout n of the window

    void Btn_OkClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit LibraryOptionsDialog* gLibraryOptionsDialog = nullptr;

}  // namespace kv
