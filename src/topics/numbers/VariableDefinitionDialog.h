// "Definition of variables": defines a new variable of the formula library
// (name, value, designation) or changes the value and designation of the
// selected one, straight in the library window's lists.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/FormulaLibraryDialog.h"

namespace kv {

class VariableDefinitionDialog : public FormulaLibraryDialog {
public:
    explicit VariableDefinitionDialog(QWidget* parent = nullptr);

    GroupBox* GroupBox1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    MaskEdit* Ed_Bez = nullptr;   // the name, up to eight letters
    MaskEdit* Ed_Wert = nullptr;  // the value
    Edit* Ed_Text = nullptr;      // the designation

    void Btn_UebernehmenClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void FieldKeyDown(QObject* Sender, std::uint16_t& key);
    void WriteVariableFiles();
};

inline constinit VariableDefinitionDialog* gVariableDefinitionDialog = nullptr;

}  // namespace kv
