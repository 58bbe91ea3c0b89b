// "Mathematical functions II": the list of stored explicit formulas, "Save
// formula", "Delete formula" and the example formula library.
#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/CalculusMessages.h"

namespace kv {

// Fills the formula list from the formula store or the example library, taking only explicit
// formulas, and handles saving and deleting. A save is first worked out as a plan and then run,
// and the list follows only when the run succeeds. The two library commands differ in effect: one
// merely displays the library and switches saving off, the other first copies it over the store
// and switches saving on. exampleLibraryShown_ records which of the two the list shows.
void FunctionsIIWindow::FillFromStore() {
    Lb_Formeln->Clear();
    Lb_Formeln->Items().AddStrings(LinesOfClass(ReadFormulaFileOrCreate(FormulaStorePath()), FormulaLineClass::Explicit));
}

void FunctionsIIWindow::FillFromExampleLibrary() {
    Lb_Formeln->Clear();
    Lb_Formeln->Items().AddStrings(
        LinesOfClass(ReadFormulaFileOrCreate(ExampleLibraryPath()), FormulaLineClass::Explicit));
    SelectFirstEntry();
}

void FunctionsIIWindow::Btn_Form_SpeichernClick(QObject* Sender) {
    // Stays in force for any sender other than the four parametric and polar menu items.
    SaveItem item = SaveItem::Current;
    if (Sender == M_Param1 || Sender == M_Param2) item = SaveItem::Parametric;
    if (Sender == M_Polar1 || Sender == M_Polar2) item = SaveItem::Polar;
    // Only index 1 means the second edit; any other index, including no selection, takes Ed_1.
    const bool second = Rg_Auswahl->ItemIndex() == 1;
    const StoreReader store = ReadFormulaStore;
    const SavePlan plan =
        PlanSaveSingle((second ? Ed_2 : Ed_1)->Text(), {QStringLiteral("X")},
                       second ? QStringLiteral("Function f2(x)") : QStringLiteral("Function f1(x)"), SingleTarget(item),
                       store);
    // On false nothing below runs, so the list keeps its entries and its selection.
    if (!RunSavePlan(plan)) return;
    // The list holds explicit formulas only, so a line saved in parametric or polar form goes to
    // the store without appearing here.
    if (item == SaveItem::Current) {
        for (const SaveStep& step : plan) {
            // The line is taken from the plan rather than the edit, so the list shows the text
            // that was appended.
            if (step.What == SaveStep::Kind::Append) Lb_Formeln->Items().Add(step.Line);
        }
    }
    // After an addition the last entry is the new formula; an empty list is left without a
    // selection.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(Lb_Formeln->Items().Count() - 1);
}

void FunctionsIIWindow::Btn_Form_LoeschenClick(QObject* Sender) {
    (void)Sender;
    DeleteStoredFormula(*Lb_Formeln);
}

void FunctionsIIWindow::BspBib_LadenClick(QObject* Sender) {
    (void)Sender;
    // An empty list has nothing to lose, so the question is skipped; any answer other than Yes
    // leaves everything unchanged.
    if (Lb_Formeln->Items().Count() > 0 &&
        AskCatalogueMessage(kMessageLoadLibrary, {}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    FillFromExampleLibrary();
    exampleLibraryShown_ = 1;
    // While the library is shown the list no longer mirrors the store, so the formula menu is
    // disabled until BspBib_SpeichernClick makes the two agree again.
    Formel1->SetEnabled(false);
    BspBib_Laden->SetEnabled(false);
    // The formula edits offer no "Save formula" while the library is shown.
    for (Edit* edit : {Ed_1, Ed_2}) edit->SetPopupMenu(nullptr);
}

void FunctionsIIWindow::BspBib_SpeichernClick(QObject* Sender) {
    (void)Sender;
    if (Lb_Formeln->Items().Count() > 0 &&
        AskCatalogueMessage(kMessageOverwriteStore, {}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    // The list shows the library only once it is the store.
    if (!CopyExampleLibraryToStore()) return;
    FillFromExampleLibrary();
    // From here the list is the store again, so the formula menu and the edits' save menus, taken
    // away by BspBib_LadenClick, are given back.
    exampleLibraryShown_ = 0;
    Formel1->SetEnabled(true);
    for (Edit* edit : {Ed_1, Ed_2}) edit->SetPopupMenu(Pop_Speichern);
}

}  // namespace kv
