// "Mathematical functions I": the formula store and the example formula
// library shown in the list of available functions.
#include <QFileInfo>
#include <QStringList>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaCheck.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "topics/calculus/CalculusMessages.h"

namespace kv {

void FunctionsIWindow::LoadFormulaStore() {
    QStringList lines;
    if (!ReadFormulaFile(FormulaStorePath(), lines)) {
        // A missing store is created empty; a store that exists but cannot be
        // read is left as it is.
        if (!QFileInfo::exists(FormulaStorePath())) SaveListFile(FormulaStorePath(), Lb_Formeln->Items().ToStringList());
        return;
    }
    Lb_Formeln->Items().AddStrings(ExplicitFunctionLines(lines));
}

void FunctionsIWindow::Btn_Form_SpeichernClick(QObject* Sender) {
    Edit* edit = FormulaEdit(Rg_Auswahl->ItemIndex());
    const QString text = edit ? Trim(edit->Text()) : QString();
    if (text.isEmpty() || !CheckFormula({QStringLiteral("X")}, text)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect,
                             {QStringLiteral("Function"), QStringLiteral(". This formula cannot be saved")},
                             MsgDlgType::Error);
        return;
    }
    QStringList store;
    // A store that cannot be read has been told; nothing is added to a file
    // whose formulas are unknown.
    if (!ReadFormulaFile(FormulaStorePath(), store)) return;
    const auto* item = qobject_cast<const MenuItem*>(Sender);
    const QString saved = FormulaForSaving(text, static_cast<SaveForm>(item ? item->Tag() : 0));
    if (store.contains(saved)) {
        ShowCatalogueMessage(kMessageFormulaAlreadySaved, {}, MsgDlgType::Information);
        return;
    }
    try {
        AppendLinesToFile(FormulaStorePath(), {saved});
    } catch (const InOutError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    if (!saved.contains(u'K') && !saved.contains(u'W')) Lb_Formeln->Items().Add(saved);
    Lb_Formeln->SetItemIndex(Lb_Formeln->Items().Count() - 1);
}

void FunctionsIWindow::Btn_Form_LoeschenClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    if (index < 0 || index >= Lb_Formeln->Items().Count()) return;
    const QString entry = Lb_Formeln->Items()[index];
    if (AskCatalogueMessage(kMessageDeleteFormula, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")},
                            MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // The list keeps a formula that the store could not lose: a store that
    // is refused, or whose rewrite fails, is told and stays as it was.
    try {
        if (!DeleteListedLine(FormulaStorePath(), entry)) return;
    } catch (const InOutError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    Lb_Formeln->Items().Delete(index);
}

void FunctionsIWindow::LoadExampleLibraryList() {
    Lb_Formeln->Clear();
    QStringList lines;
    if (!ReadFormulaFile(ExampleLibraryPath(), lines)) {
        if (!QFileInfo::exists(ExampleLibraryPath()))
            SaveListFile(ExampleLibraryPath(), Lb_Formeln->Items().ToStringList());
    } else {
        Lb_Formeln->Items().AddStrings(ExplicitFunctionLines(lines));
    }
    SelectFirstEntry();
}

void FunctionsIWindow::BspBib_LadenClick(QObject* Sender) {
    const bool entries = Lb_Formeln->Items().Count() > 0;
    if (Sender == BspBib_LadenSpeichern) {
        if (entries && AskCatalogueMessage(kMessageOverwriteStore, {}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
            return;
        // The list shows the library only once it is the store: a library
        // that cannot be read, or a store that cannot be written, leaves
        // the window as it was.
        if (!CopyExampleLibraryToStore()) return;
        LoadExampleLibraryList();
        exampleLibraryShown_ = false;
        M_Formel->SetEnabled(true);
    } else {
        if (entries && AskCatalogueMessage(kMessageLoadLibrary, {}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
            return;
        exampleLibraryShown_ = true;
        M_Formel->SetEnabled(false);
        BspBib_Laden->SetEnabled(false);
        LoadExampleLibraryList();
    }
    UpdateEditPopups();
}

}  // namespace kv
