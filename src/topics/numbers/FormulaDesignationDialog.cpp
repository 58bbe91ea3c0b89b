// "Formula designation" dialog.
#include "topics/numbers/FormulaDesignationDialog.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/FormulaLibraryFiles.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"

namespace kv {

FormulaDesignationDialog::FormulaDesignationDialog(QWidget* parent)
    : FormulaLibraryDialog(parent, "Form127", QStringLiteral("Formula designation"), 432, 159, QStringLiteral("&OK")) {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 416, 88}, QStringLiteral("Formula designation"));
    Label1 = Make<Label>(GroupBox1, "Label1", {14, 40, 80, 16}, QStringLiteral("Designation:"));
    Ed_Text = Make<MaskEdit>(GroupBox1, "Ed_Text", {100, 36, 300, 22});
    Ed_Text->SetEditMask(QString(36, u'a') + QStringLiteral(";0; "));
    Ed_Text->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_OkClick(s); };
}

void FormulaDesignationDialog::FormCreate() {
    LayoutDialog({QStringLiteral("Groupbox1")});
    if (SelfDefinedLibraryWindow* library = gSelfDefinedLibraryWindow) {
        const int index = library->Lb_Formel->ItemIndex();
        if (index >= 0 && index < library->Lb_Formel_Text->Items().Count())
            Ed_Text->SetText(library->Lb_Formel_Text->Items()[index]);
    }
}

void FormulaDesignationDialog::Btn_OkClick(QObject*) {
    SelfDefinedLibraryWindow* library = gSelfDefinedLibraryWindow;
    const int index = library ? library->Lb_Formel->ItemIndex() : -1;
    if (index < 0) {
        Close();
        return;
    }
    // The field keeps its full width; a designation left blank is " ", the
    // designation of a formula that has none.
    QString text = TrimRight(Ed_Text->Text());
    if (text.isEmpty()) text = QStringLiteral(" ");
    ListFilePath = LibraryFilePaths(FormulaLibraryFile)[kLibFormulaTexts];
    if (index < library->Lb_Formel_Text->Items().Count()) library->Lb_Formel_Text->Items().Put(index, text);
    // A designation file shorter than the list is left to the window, which
    // writes the whole library next. One that is there but refused (told:
    // a line no window writes, or too large) is written neither here nor by
    // the window; the window keeps the designation in its list.
    QStringList lines;
    if (ReadLibraryFile(ListFilePath, lines)) {
        // A failed save is told; the window keeps the designation in its list.
        if (index < lines.size()) {
            lines[index] = text;
            if (!SaveListFileChecked(ListFilePath, lines)) library->DialogSaveFailed = true;
        }
    } else if (QFileInfo::exists(ExistingPath(ListFilePath))) {
        library->DialogSaveFailed = true;
    }
    library->Lbl_Text_Unten->SetCaption(QStringLiteral("Designation:  ") + DesignationText(Trim(text)));
    Accept();
}

}  // namespace kv
