/*
 * Carries out the commands that act on one construction object, given by its kind code and index:
 * delete, hide, edit, analyse, create and transform. The code is cut to three characters and
 * turned into a kind number, which selects the arrays in the object store or a row of the creation
 * table. Deleting and hiding change the store directly, while editing, analysing and transforming
 * hand the object to a dialog through shared variables. Those variables must be set before the
 * dialog opens, and the temporary ones are put back once it has closed.
 */
#include "objects2d/editing/SingleObjectCommands.h"

#include <algorithm>

#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectCommandState.h"
#include "objects2d/editing/ObjectNameShift.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/TranslationDialog.h"
#include "objects2d/transform/RotationDialog.h"
#include "objects2d/transform/PointReflectionDialog.h"
#include "objects2d/transform/LineReflectionDialog.h"
#include "objects2d/transform/StretchingDialog.h"
#include "objects2d/transform/SimilarityDialog.h"
#include "objects2d/transform/ShearXDialog.h"
#include "objects2d/transform/ShearYDialog.h"

namespace kv {

namespace {

// The kind of a command's code, compared on its first three characters.
int KindOf(const QString& Kind) { return ObjectKindOfCode(QStringView(Kind).left(3)); }

// ObjectNames decides whether an object exists, not the array length, which also counts the spare
// record. A list not yet created means that no object exists.
bool HasEntry(int kind, std::int32_t index) {
    return ObjectNames && ObjectNames->contains(ObjectEntry(kind, index));
}

// The kinds whose hiding leaves the auxiliary lines of their parents alone.
bool KeepsAuxLinesWhenHidden(int kind) {
    // GHE, GVE and GTE share the record type TGerade with GPE and GSE, so the field test in
    // HideObject cannot tell them apart and the kind has to be asked.
    return kind == kKindGHE || kind == kKindGVE || kind == kKindGTE || kind == kKindBHO || kind == kKindBVE ||
           kind == kKindTEE || kind == kKindTME;
}

// The object must exist, since LastIndex is lowered without a check; DeleteObject makes sure of it
// with HasEntry. Every later record moves down one place, so indices held elsewhere for this kind
// go stale.
void RemoveFromStore(int kind, std::int32_t index) {
    DropObjectName(kind, index);
    WithObjectKind(kind, [index](auto store) {
        // The loop runs up to LastIndex itself so that the spare record moves down too. Deleting
        // index 1 with LastIndex 3 and five records copies 2 to 1, 3 to 2 and the spare 4 to 3;
        // LastIndex becomes 2 and the array keeps four records.
        for (std::int32_t i = index; i <= store.LastIndex; ++i) {
            if (static_cast<std::size_t>(i) + 1 < store.Live.size()) store.Live[i] = store.Live[i + 1];
        }
        // The store is passed by value but holds references, so this lowers the kind's real
        // LastIndex. It must come before the resize, which relies on the new value: after the last
        // object goes, LastIndex is -1 and one spare record stays.
        --store.LastIndex;
        store.Live.resize(static_cast<std::size_t>(store.LastIndex + 2));
    });
}

using CreationHandler = void (GraphWindow::*)(QObject*);

// Handler and Item are pointers to members, so the table is independent of a particular form and
// is applied to the one passed to CreateObjectOfKind.
struct CreationRow {
    int Kind;
    CreationHandler Handler;
    MenuItem* GraphWindow::* Item;
};

// The creation command of each kind that has one, with its menu item as sender.
const CreationRow kCreationRows[] = {
    {kKindKRE, &GraphWindow::M15Click, &GraphWindow::M15},          {kKindKDP, &GraphWindow::M14Click, &GraphWindow::M14},
    {kKindKRV, &GraphWindow::M13Click, &GraphWindow::M13},          {kKindKRB, &GraphWindow::M20Click, &GraphWindow::M20},
    {kKindKRS, &GraphWindow::M19Click, &GraphWindow::M19},          {kKindELL, &GraphWindow::M22Click, &GraphWindow::M22},
    {kKindPKT, &GraphWindow::M23Click, &GraphWindow::M23},          {kKindPFE, &GraphWindow::M25Click, &GraphWindow::M25},
    {kKindPFD, &GraphWindow::M26Click, &GraphWindow::M26},          {kKindSTR, &GraphWindow::M7Click, &GraphWindow::M7},
    {kKindLFO, &GraphWindow::Linienfolge1Click, &GraphWindow::Linienfolge1},
    {kKindPOL, &GraphWindow::Polylinie2Click, &GraphWindow::Polylinie2},
    {kKindPLY, &GraphWindow::Polygon3Click, &GraphWindow::Polygon3}, {kKindGPE, &GraphWindow::M1Click, &GraphWindow::M1},
    {kKindGHE, &GraphWindow::M3Click, &GraphWindow::M3},            {kKindGVE, &GraphWindow::M4Click, &GraphWindow::M4},
    {kKindGSE, &GraphWindow::M6Click, &GraphWindow::M6},            {kKindREC, &GraphWindow::M9Click, &GraphWindow::M9},
    {kKindDRE, &GraphWindow::M10Click, &GraphWindow::M10},          {kKindTEE, &GraphWindow::Textzeile2Click, &GraphWindow::Textzeile2},
    {kKindTME, &GraphWindow::Textfeld2Click, &GraphWindow::Textfeld2},
};

}  // namespace

void DeleteObject(GraphWindow& form, const QString& Kind, std::int32_t Index) {
    ObjectsModified = 1;
    const int kind = KindOf(Kind);
    // The test for a negative kind matters because WithObjectKind sends every number it does not
    // know to KRB, so an unknown code would otherwise work on that kind's objects.
    if (kind >= 0 && HasEntry(kind, Index)) RemoveFromStore(kind, Index);
    // UndoOperationInStore brings back whole arrays but adds no names. With an undo mark of 3 and
    // object 1 deleted, four objects' records would return while only three names remain, so the
    // last operation is no longer offered.
    form.Btn_letzte_OP->SetEnabled(false);
    form.M_Letzte_OP->SetEnabled(false);
    form.ObjektHolenDeaktivieren();
    if (!ObjectNames || ObjectNames->isEmpty()) {
        form.DisableObjectCommands();
    } else {
        // The argument is the position of the last entry in ObjectNames, which exists because the
        // empty list took the other branch.
        form.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        // Their commands are not part of the program yet: they are only ever switched off here.
        if (!AnyAuxiliaryLineObject()) {
            form.Btn_Hilfslinien->SetEnabled(false);
            form.M_Hilfslinien->SetEnabled(false);
        }
        if (!AnyReferencePointObject()) {
            form.Btn_Referenz->SetEnabled(false);
            form.M_Referenz->SetEnabled(false);
        }
    }
    ChooseForDelete = 0;
    ResetPickerIndices();
    form.MausOperation(form.Pb_PaintBox2);
}

// Hiding only marks the record: it keeps its place and its name, so no index shifts, unlike in
// DeleteObject.
void HideObject(GraphWindow& form, const QString& Kind, std::int32_t Index) {
    ChooseForHide = 1;
    ObjectDialogCancelled = 0;
    const int kind = KindOf(Kind);
    if (kind >= 0 && HasEntry(kind, Index)) {
        WithObjectKind(kind, [&](auto store) {
            if (Index < 0 || static_cast<std::size_t>(Index) >= store.Live.size()) return;
            auto& r = store.Live[Index];
            r.Hidden = 1;
            // Decided at compile time for each record type. Types without these fields skip the
            // block, which could not be compiled for them.
            if constexpr (requires { r.HasAuxLines; r.ParentIndex; }) {
                if (AuxObjectsMode && !KeepsAuxLinesWhenHidden(kind)) {
                    r.HasAuxLines = 0;
                    const auto n = std::min<std::size_t>(
                        store.Live.size(), static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
                    // Objects of the same kind that name the hidden one as their parent lose their
                    // auxiliary lines as well. Hiding index 2 with LastIndex 4 looks at records 0
                    // to 4 and leaves out the spare one.
                    for (std::size_t j = 0; j < n; ++j)
                        if (store.Live[j].ParentIndex == Index) store.Live[j].HasAuxLines = 0;
                }
            }
        });
    }
    // The argument is -1 both for a missing list and for an empty one.
    form.UpdateObjectCommands(ObjectNames ? static_cast<int>(ObjectNames->size()) - 1 : -1);
    ChooseForHide = 0;
    ResetPickerIndices();
    form.MausOperation(form.Pb_PaintBox2);
}

// Opens the kind's own dialog in edit mode. Index is not checked here, so the caller must pass an
// existing object.
void EditObjectProperties(GraphWindow& form, const QString& Kind, std::int32_t Index) {
    const bool topicFormHidden = ToggleTopicForm(false) == 1;
    ObjectDataChanged = 0;
    ChooseForProperties = 1;
    ObjectDialogCancelled = 0;
    ObjectEditMode = 1;
    const int kind = KindOf(Kind);
    if (kind >= 0) {
        WithObjectKind(kind, [&](auto store) {
            EditSavedLastIndex = store.LastIndex;
            // The dialog is pointed at the object by making it look like the last one of its kind.
            // With LastIndex 6 and Index 2, LastIndex is 2 while the dialog is open and returns to
            // 6 afterwards; without that step objects 3 to 6 would drop out of every loop that
            // ends at LastIndex. The arrays keep their length throughout.
            store.LastIndex = Index;
            ShowObjectDialog(QString::fromLatin1(kObjectKinds[kind].Code));
            store.LastIndex = EditSavedLastIndex;
        });
    }
    ObjectEditMode = 0;
    ChooseForProperties = 0;
    if (!ObjectDialogCancelled) {
        // An edit that leaves the defining values alone keeps the last operation available.
        if (ObjectDataChanged) {
            form.Btn_letzte_OP->SetEnabled(false);
            form.M_Letzte_OP->SetEnabled(false);
        }
        UpdatePickerPositions();
        form.MausOperation(form.Pb_PaintBox1);
    }
    // The topic form comes back after a cancel too, but only if this call was the one that hid it.
    if (topicFormHidden) ToggleTopicForm(true);
}

void AnalyseObject(GraphWindow& form, const QString& Kind, std::int32_t Index) {
    (void)form;
    // The window takes no arguments, so its object is put into these variables before it is
    // created and shown. They keep their values after it closes.
    AnalysisDetailed = 1;
    AnalysisObjectKind = Kind;
    AnalysisObjectIndex = Index;
    CreateFormIfNeeded(gObjectAnalysisWindow);
    ShowFormModal(gObjectAnalysisWindow, 1);
}

void CreateObjectOfKind(GraphWindow& form, const QString& Kind) {
    const int kind = KindOf(Kind);
    // A kind without a row, such as VIE or KKO, and an unknown code (-1) match nothing, and the
    // command does nothing.
    for (const CreationRow& row : kCreationRows)
        if (row.Kind == kind) (form.*row.Handler)(form.*row.Item);
}

// Runs one transformation on a selection made of just this object. An Operation that matches none
// of the tests opens no dialog but still repaints.
void TransformObject(GraphWindow& form, const QString& Kind, std::int32_t Index, int Operation) {
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    SelectedObjectKind = Kind.left(3);
    SelectedObjectIndex = Index;
    ObjectSelectionKinds.append(Kind);
    ObjectSelectionIndices.append(QString::number(Index));
    // The selection must be complete before this call. If it fails, no dialog opens and nothing is
    // repainted, but the selection lists are still emptied below.
    const bool ready = InitNewObjectIndex();
    if (ready && Operation == kTransformTranslation) {
        CreateFormIfNeeded(gTranslationDialog);
        ShowFormModal(gTranslationDialog, 1);
    }
    if (ready && Operation == kTransformRotation) {
        CreateFormIfNeeded(gRotationDialog);
        ShowFormModal(gRotationDialog, 1);
    }
    if (ready && Operation == kTransformPointReflection) {
        CreateFormIfNeeded(gPointReflectionDialog);
        ShowFormModal(gPointReflectionDialog, 1);
    }
    if (ready && Operation == kTransformLineReflection) {
        CreateFormIfNeeded(gLineReflectionDialog);
        ShowFormModal(gLineReflectionDialog, 1);
    }
    if (ready && Operation == kTransformStretching) {
        CreateFormIfNeeded(gStretchingDialog);
        ShowFormModal(gStretchingDialog, 1);
    }
    if (ready && Operation == kTransformSimilarity) {
        CreateFormIfNeeded(gSimilarityDialog);
        ShowFormModal(gSimilarityDialog, 1);
    }
    if (ready && Operation == kTransformShearingX) {
        CreateFormIfNeeded(gShearXDialog);
        ShowFormModal(gShearXDialog, 1);
    }
    if (ready && Operation == kTransformShearingY) {
        CreateFormIfNeeded(gShearYDialog);
        ShowFormModal(gShearYDialog, 1);
    }
    // Emptied only now, because the modal dialog has returned and no longer needs the selection.
    // SelectedObjectKind and SelectedObjectIndex keep their values.
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    if (!ready) return;
    if (ParametricCurveMode) form.PaintCurveGraph(form.Pb_PaintBox1);
    else form.PaintGraph(form.Pb_PaintBox1);
}

}  // namespace kv
