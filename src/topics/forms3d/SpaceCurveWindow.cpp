/*
 * Builds the formula fields and menus of the curve window and handles their events. The selection
 * of Rg_Param links the parts: entering a formula field selects its row, and double-clicking a
 * listed formula or saving one then works on that row. Construction has an order, because
 * BindCurveHandlers and AttachPiPopup dereference controls and menus that must have been created
 * before. Formulas are listed, saved and deleted through shared helpers working on the formula
 * store.
 */
#include "topics/forms3d/SpaceCurveWindow.h"

#include <algorithm>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/forms3d/SurfaceTopicRules.h"

namespace kv {

// `items` holds the addresses of the caller's pointers, which are filled in the order -2*Pi, -Pi,
// 0, Pi, 2*Pi. Names, captions and targets share the index k, so the three must stay in step.
PopupMenu* MakePiPopup(QWidget* owner, const std::array<MenuItem**, 5>& items) {
    auto* popup = new PopupMenu(owner);
    popup->setObjectName(QStringLiteral("PopupPi"));
    static const char* const kNames[5] = {"NPi1", "NPi2", "NPi3", "NPi4", "NPi5"};
    static const char* const kCaptions[5] = {"-2*Pi", "-Pi", "0", "Pi", "2*Pi"};
    for (std::size_t k = 0; k < 5; ++k)
        *items[k] = Make<MenuItem>(popup, kNames[k], {}, QString::fromLatin1(kCaptions[k]));
    return popup;
}

// Gives the position of the clicked item in GraphLayouts, or -1 when the sender is not one of
// them; test for -1 before using the result as an index.
int SpaceCurveWindow::LayoutIndexOf(const QObject* Sender) const {
    for (std::size_t k = 0; k < GraphLayouts.size(); ++k)
        if (Sender == GraphLayouts[k]) return static_cast<int>(k);
    return -1;
}

// Translates a curve layout into the look shared with the surface windows and runs the example
// under it. A layout that does not keep the second object's colour sets it to white, 0xFFFFFF.
void SpaceCurveWindow::RunCurveLayout(const SpaceCurveLayout& l, const std::function<void()>& example) {
    const SurfaceLayoutLook look{.Scaling = l.Scaling,
                                 .Term = l.Term ? 1 : -1,
                                 .BackHigh = l.BackHigh,
                                 .Object2 = l.KeepsObject2 ? kUnchangedColour : TColor{0xFFFFFF},
                                 .FillHigh = l.FillHigh,
                                 .FillLow = l.FillLow,
                                 .FrameColor = l.FrameColor,
                                 .FrameOn = l.FrameOn,
                                 .MainAxes = 0,
                                 .CoordAxes = l.CoordAxes,
                                 .FrameStyle = l.FrameStyle,
                                 .ClearScaling = false,
                                 .ClearTerm = l.Term};
    // `l` and `example` are captured by reference, so the callable must not outlive this call.
    // LayoutVariant holds the layout's variant just while the example runs and returns to 0
    // afterwards, so later drawing does not pick it up.
    ShowSurfaceLayout(look, [this, &l, &example] {
        LayoutVariant = l.Variant;
        example();
        LayoutVariant = 0;
    });
}

// The callbacks and layout names have to be in `menu` before BuildStandardMenu receives it. The
// save items and AlleFormeln1 get their pointers inside those callbacks, and BindCurveHandlers
// relies on them.
void SpaceCurveWindow::BuildCurveMenus(Topic3DMenuOptions menu) {
    menu.AddSaveItems = [this](MenuItem* save) {
        // The object names do not match the captions: M_normal1 offers the parametric form and
        // M_Param1 the normal form. Formelspeichern1Click goes by the object, so keep each caption
        // with its pointer.
        M_normal1 = Make<MenuItem>(save, "M_normal1", {}, QStringLiteral("in parametric form"));
        M_Param1 = Make<MenuItem>(save, "M_Param1", {}, QStringLiteral("in normal form"));
        M_Polar1 = Make<MenuItem>(save, "M_Polar1", {}, QStringLiteral("in polar form"));
    };
    menu.AddFormulaItems = [this](MenuItem* formulae) {
        AlleFormeln1 = Make<MenuItem>(formulae, "AlleFormeln1", {}, QStringLiteral("&All formulae"));
    };
    menu.LayoutNames = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                        "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
    BuildStandardMenu(menu);

    Pop_Speichern = new PopupMenu(this);
    Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
    M_normal2 = Make<MenuItem>(Pop_Speichern, "M_normal2", {}, QStringLiteral("in current form"));
    M_param2 = Make<MenuItem>(Pop_Speichern, "M_param2", {}, QStringLiteral("in normal form"));
    M_polar2 = Make<MenuItem>(Pop_Speichern, "M_polar2", {}, QStringLiteral("in polar form"));
    BuildFormulaListPopup();
    PopupPi = MakePiPopup(this, {&NPi1, &NPi2, &NPi3, &NPi4, &NPi5});
}

// The fields stand in the order of the radio group's rows: Ed_X is row 0, Ed_Y row 1 and Ed_z row
// 2. The handlers below depend on this mapping.
void SpaceCurveWindow::BuildFunctionsGroup() {
    Groupbox1 = Make<GroupBox>(Client(), "Groupbox1", {8, 4, 584, 100}, QStringLiteral("Functions"));
    Rg_Param = Make<RadioGroup>(Groupbox1, "Rg_Param", {8, 14, 112, 80});
    Ed_X = Make<Edit>(Groupbox1, "Ed_X", {126, 18, 450, 22});
    Ed_Y = Make<Edit>(Groupbox1, "Ed_Y", {126, 44, 450, 22});
    Ed_z = Make<Edit>(Groupbox1, "Ed_z", {126, 70, 450, 22});
}

// Needs PopupPi from BuildCurveMenus as well as both range fields. The two fields share one menu,
// so NPi2Click has to find out which of them opened it.
void SpaceCurveWindow::AttachPiPopup() {
    Ed_Von->SetPopupMenu(PopupPi);
    Ed_Bis->SetPopupMenu(PopupPi);
}

void SpaceCurveWindow::BindCurveHandlers() {
    BindStandardHandlers();
    for (MenuItem* item : {M_normal1, M_Param1, M_Polar1, M_normal2, M_param2, M_polar2})
        item->OnClick = [this](QObject* s) { Formelspeichern1Click(s); };
    AlleFormeln1->OnClick = [this](QObject* s) { AlleFormeln1Click(s); };
    for (MenuItem* item : {NPi1, NPi2, NPi3, NPi4, NPi5}) item->OnClick = [this](QObject* s) { NPi2Click(s); };
    for (Edit* e : {Ed_X, Ed_Y, Ed_z}) {
        e->OnKeyPress = [this](QObject* s, char16_t& k) { FormulaKeyPress(s, k); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
        e->OnClick = [this](QObject* s) { FormulaEditClick(s); };
        // Entering counts like a click, so reaching a field by keyboard also selects its row.
        e->OnEnter = [this](QObject* s) { FormulaEditClick(s); };
    }
}

// Sender is matched against the three fields first, which makes the cast to Edit valid further
// down. The save menu is withheld while the library is shown and given back on the next click or
// entry after that.
void SpaceCurveWindow::FormulaEditClick(QObject* Sender) {
    const int row = Sender == Ed_X ? 0 : Sender == Ed_Y ? 1 : Sender == Ed_z ? 2 : -1;
    if (row < 0) return;
    Rg_Param->SetItemIndex(row);
    static_cast<Edit*>(Sender)->SetPopupMenu(LibraryShown ? nullptr : Pop_Speichern);
}

void SpaceCurveWindow::NPi2Click(QObject* Sender) {
    // The bound whose context menu was opened; it also holds the focus.
    QObject* source = PopupPi->PopupComponent();
    for (MaskEdit* e : {Ed_Von, Ed_Bis}) {
        // Focus decides just when the menu reports no source. Sender is the chosen item and tells
        // SetPiRangeFromMenu which multiple of Pi was picked.
        if (e == source || (!source && e->hasFocus())) SetPiRangeFromMenu(e, Sender);
    }
}

// Lines are appended without clearing the list, so a second call on a filled list would show them
// twice. The scroll width is set last, once the new lines are in.
void SpaceCurveWindow::FillFormulaList() {
    for (const QString& line : ReadFormulaFileOrCreate(FormulaStorePath())) {
        if (ListsFormulaLine(line)) Lb_Formeln->Items().Add(line);
    }
    SetListScrollWidth();
}

void SpaceCurveWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // A double click with no item selected gives index -1 and changes nothing.
    if (index < 0 || index >= Lb_Formeln->Items().Count()) return;
    Edit* edits[3] = {Ed_X, Ed_Y, Ed_z};
    const int row = Rg_Param->ItemIndex();
    // Replaces the whole text of the field chosen in Rg_Param; with no row chosen, the fields stay
    // as they are.
    if (row >= 0 && row < 3) edits[row]->SetText(Lb_Formeln->Items()[index]);
}

void SpaceCurveWindow::Formelspeichern1Click(QObject* Sender) {
    // Both the main menu and the context menu end here. Anything other than the normal and polar
    // items counts as parametric, which includes M_normal2 with its caption "in current form".
    const CurveSaveKind kind = (Sender == M_Param1 || Sender == M_param2)   ? CurveSaveKind::Normal
                               : (Sender == M_Polar1 || Sender == M_polar2) ? CurveSaveKind::Polar
                                                                            : CurveSaveKind::Parametric;
    // With no row selected ItemIndex is -1, and the clamp turns that into row 0, so the formula is
    // taken from Ed_X.
    const int row = std::clamp(Rg_Param->ItemIndex(), 0, 2);
    const Edit* edits[3] = {Ed_X, Ed_Y, Ed_z};
    const QString formula = edits[row]->Text().trimmed();
    // The check is evaluated before the save starts, and its result is passed on with the same
    // trimmed text that was checked.
    SaveCurveFormula(formula, CheckFormulaToSave(formula, row), kind);
}

void SpaceCurveWindow::FormelLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteSelectedFormula(FormulaStorePath());
}

void SpaceCurveWindow::AlleFormeln1Click(QObject* Sender) {
    (void)Sender;
    // The form is created on first use; it has to exist before it can be shown modally.
    CreateFormIfNeeded(gFormulaListingWindow);
    ShowFormModal(gFormulaListingWindow, 1);
}

void SpaceCurveWindow::BibliothekSpeichern1Click(QObject* Sender) {
    (void)Sender;
    SaveLibraryAsFormulaList(FormulaStorePath(), ExampleLibraryPath());
}

}  // namespace kv
