// "Formula designation": the designation of the formula selected in the
// formula library window.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/FormulaLibraryDialog.h"

namespace kv {

class FormulaDesignationDialog : public FormulaLibraryDialog {
public:
    explicit FormulaDesignationDialog(QWidget* parent = nullptr);

    GroupBox* GroupBox1 = nullptr;
    Label* Label1 = nullptr;
    MaskEdit* Ed_Text = nullptr;   // up to 36 letters or digits

    void Btn_OkClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit FormulaDesignationDialog* gFormulaDesignationDialog = nullptr;

}  // namespace kv
