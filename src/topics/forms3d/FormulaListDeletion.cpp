#include "topics/forms3d/FormulaListDeletion.h"

#include "core/files/ListFiles.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr int kMsgDeleteFormula = 10;   // "Formula:  %s " / "has to be deleted really ?"

}  // namespace

bool DeleteSelectedFormulaLine(ListBox* list, const QString& file) {
    const int index = list->ItemIndex();
    if (index < 0) return false;
    const QString line = list->Items()[index];
    if (AskCatalogueMessage(kMsgDeleteFormula, {QStringLiteral("[ ") + line + QStringLiteral(" ]")},
                            MsgDlgType::Confirmation, mbYes | mbNo) == mrYes) {
        // The list keeps a formula the file could not lose; a file that is
        // refused has been told.
        try {
            if (DeleteListedLine(file, line)) list->Items().Delete(index);
        } catch (const Error& error) {
            ShowErrorMessage(error.Message());
        }
    }
    return true;
}

}  // namespace kv
